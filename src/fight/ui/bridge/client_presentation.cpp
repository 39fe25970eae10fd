#include "fight/ui/bridge/client_presentation.h"

#include "app/time/time_event_mgr.h"
#include "fight/client.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/brain_view.h"
#include "fight/view/stage/game_shot_mgr.h"
#include "fight/view/views/c_view_creature.h"

namespace kavo {

bool ClientPresentation::CooldownsOn() const {
    const Ref<Client> host = Client::Inst();
    return host && host->m_cd;
}

bool ClientPresentation::CameraUsesAnimator() const {
    const Ref<Client> host = Client::Inst();
    return host && host->CameraUseAnimator;
}

bool ClientPresentation::FreeMode() const {
    return Client::m_client && Client::m_client->isFreeMode();
}

bool ClientPresentation::ShootHeld() const {
    return BattleControlModule::isPressShooting;
}

void ClientPresentation::ShootStance(bool entering) {
    BattleControlModule::isPressShooting = entering;
    CameraMgr* camera = CameraMgr::Instance();
    if (!camera)
        return;
    if (entering)
        camera->PlayEnterShoot(false);
    else
        camera->PlayExitShoot(false);
}

void ClientPresentation::MasterCasts(const CCreature* target) {
    const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get();
    if (!controls)
        return;
    controls->m_isFirstJoyStick = true;
    if (controls->m_ui)
        controls->m_ui->SetCrossHairPos(target);
}

void ClientPresentation::GaugeChanged(const CCreature& hero, PlayerGauge gauge) {
    const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get();
    if (!controls)
        return;
    switch (gauge) {
        case PlayerGauge::Health:
            controls->RefreshPlayerHP(&hero);
            return;
        case PlayerGauge::Energy:
            controls->RefreshPlayerEnergy(&hero);
            return;
        case PlayerGauge::Bullets:
            controls->RefreshBulletNum(&hero);
            return;
    }
}

void ClientPresentation::MasterViewCreated(const std::shared_ptr<CViewCreature>& view) {
    CameraMgr::CreateInstance(true)->InitCamera(view);
    if (const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get()) {
        controls->SetVisible(true);
        controls->SetMaster(view->GetEnt());
    }
}

void ClientPresentation::ShowShootCollect(bool active) {
    const std::shared_ptr<BattleControlModule> module = BattleControlModule::Get();
    if (module && module->m_ui)
        module->m_ui->SetShootCollectBtnActive(active);
}

void ClientPresentation::PlaySound(int32_t soundCsvId) {
    BrainView::PlaySound(soundCsvId);
}

void ClientPresentation::PlayAnima(const CObject& thing, int32_t animaId) {
    BrainView::PlayAnima(thing, animaId);
}

void ClientPresentation::SetModelFlag(const CObject& thing, std::string_view name, bool value) {
    if (const std::shared_ptr<BattleEntity> entity = BrainView::MainBattleEntity(thing))
        entity->SetBool(std::string(name), value);
}

int32_t ClientPresentation::CurrentShot() const {
    const GameShotMgr* shots = GameShotMgr::Instance();
    return shots ? shots->GetCurShotID() : -1;
}

void InstallClientPresentation() {
    if (!FightPresentation::Installed())
        FightPresentation::Install(std::make_unique<ClientPresentation>());
}

int64_t ClientPresentation::ServerTickMs() const {
    const CTimeEventMgr* clock = CTimeEventMgr::Instance();
    return clock ? clock->GetServerTickCountTime() : 0;
}

}  // namespace kavo
