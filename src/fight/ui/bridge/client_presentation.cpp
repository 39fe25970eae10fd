/*
 * Passes each question and event of the fight's logic to the singleton, module or static class
 * that deals with it, and keeps no state of its own. Targets are looked up at every call instead
 * of being stored, so they may come and go between calls. Where a lookup is tested and finds
 * nothing, events are dropped and queries give false, -1 or 0; calls through `CreateInstance` go
 * on without such a test. `InstallClientPresentation` hands one object to `FightPresentation`,
 * through whose interface the logic then calls.
 */
#include "fight/ui/bridge/client_presentation.h"

#include "app/time/time_event_mgr.h"
#include "fight/client.h"
#include "fight/config/guide/game_archive_mgr.h"
#include "fight/config/resources/loading_moudle.h"
#include "fight/config/scene_mgr.h"
#include "fight/core/fight_presentation.h"
#include "fight/edit_client.h"
#include "fight/sync/stat.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/panels/room_module.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/brain_view.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/stage/game_shot_mgr.h"
#include "fight/view/stage/mask_mgr.h"
#include "fight/view/views/c_view_creature.h"
#include "fight/view/views/c_view_scene.h"

namespace kavo {
namespace {

constexpr float kMaskFadeSeconds = 1;

}  // namespace

bool ClientPresentation::CooldownsOn() const {
    const Ref<Client> host = Client::Inst();
    return host && host->m_cd;
}

bool ClientPresentation::CameraUsesAnimator() const {
    const Ref<Client> host = Client::Inst();
    return host && host->CameraUseAnimator;
}

// Reads the static `m_client` directly, while the two queries above go through `Inst()`; without a
// client the answer is false.
bool ClientPresentation::FreeMode() const {
    return Client::m_client && Client::m_client->isFreeMode();
}

bool ClientPresentation::Editing() const {
    return static_cast<bool>(EditClient::Instance());
}

float ClientPresentation::MapLoadProgress() const {
    return SceneMgr::CreateInstance(true)->GetMapLoadProcess().fPercent;
}

// The cast gives null both for a missing module and for one of another type, so progress reported
// while the loading panel is absent is dropped and not kept for later.
void ClientPresentation::LoadingProgress(float progress) {
    if (const LayoutMgr* layout = LayoutMgr::Instance())
        if (const auto loading =
                std::dynamic_pointer_cast<LoadingMoudle>(layout->GetLogicModule(LogicModuleIndex::eLM_PanelLoading)))
            loading->SetSilderProcess(0, progress);
}

// The layout is told first, whatever the mode. A tutorial start then only reports its event, with
// no mask fade and no music from here; any other start gets both. The archive and editor steps at
// the end apply to both kinds.
void ClientPresentation::ControlStarted(bool tutorial) {
    if (LayoutMgr* layout = LayoutMgr::Instance())
        layout->OnStartGame();
    if (tutorial) {
        KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::LOADING_END);
    } else {
        // The callback asks for the manager again instead of capturing `mask`, so it does not rely
        // on that pointer staying valid for the length of the fade.
        if (MaskMgr* mask = MaskMgr::Instance())
            mask->ShowFadeOutEffect([] { MaskMgr::CreateInstance(false)->HideMask(); }, kMaskFadeSeconds);
        CViewScene::SetBgm(true);
    }
    const Ref<Client> host = Client::Inst();
    GameArchiveMgr* archive = GameArchiveMgr::Instance();
    // Acts only while the count is 0: a test-mode host whose archive has already counted a load is
    // left as it is.
    if (host && host->isTestMode && archive && archive->LoadCount == 0)
        archive->AddLoadCount();
    if (const Ref<EditClient> editor = EditClient::Instance())
        editor->OnMapLoaded();
}

void ClientPresentation::SetFightMusic(bool on) {
    CViewScene::SetBgm(on);
}

// The result module is looked up when it is due, since the fight UI may be rebuilt meanwhile.
void ClientPresentation::ShowResult() {
    const LayoutMgr* layout = LayoutMgr::Instance();
    if (const LayoutMgr::WidgetPtr result =
            layout ? layout->GetLogicModule(LogicModuleIndex::eLM_PanelResult) : nullptr)
        result->SetVisible(true);
}

void ClientPresentation::ShowRoomId(int32_t roomId) {
    if (const LayoutMgr* layout = LayoutMgr::Instance())
        if (const auto room =
                std::dynamic_pointer_cast<RoomModule>(layout->GetLogicModule(LogicModuleIndex::eLM_PanelRoom)))
            room->SetRoomId(std::to_string(roomId));
}

bool ClientPresentation::ShootHeld() const {
    return BattleControlModule::isPressShooting;
}

// The flag is written before the camera is looked up, so `ShootHeld` reports the new stance even
// when there is no camera to play the move.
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
    // Set even when the controls have no panel yet; only the crosshair depends on `m_ui`. The
    // target is handed on untested, null included.
    controls->m_isFirstJoyStick = true;
    if (controls->m_ui)
        controls->m_ui->SetCrossHairPos(target);
}

void ClientPresentation::GaugeChanged(const CCreature& hero, PlayerGauge gauge) {
    const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get();
    if (!controls)
        return;
    // There is no default branch, so a new `PlayerGauge` value refreshes nothing until it gets a
    // case of its own.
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

// The view must not be null: `GetEnt` is called on it as soon as the controls exist. The camera is
// set up in either case, the controls only when present.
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

// Unlike `PlaySound`, which goes through `BrainView`, this asks the sound manager itself and
// passes the position along; without a manager the sound is skipped.
void ClientPresentation::PlaySoundAt(int32_t soundCsvId, Vector3 at) {
    if (SoundMgr* sounds = SoundMgr::Instance())
        sounds->PlaySound(soundCsvId, at, nullptr);
}

void ClientPresentation::PlayAnima(const CObject& thing, int32_t animaId) {
    BrainView::PlayAnima(thing, animaId);
}

// A thing for which `MainBattleEntity` finds nothing is passed over, and the flag is not
// remembered for an entity created later.
void ClientPresentation::SetModelFlag(const CObject& thing, std::string_view name, bool value) {
    if (const std::shared_ptr<BattleEntity> entity = BrainView::MainBattleEntity(thing))
        entity->SetBool(std::string(name), value);
}

int32_t ClientPresentation::CurrentShot() const {
    const GameShotMgr* shots = GameShotMgr::Instance();
    return shots ? shots->GetCurShotID() : -1;
}

// The test makes repeated calls harmless and lets a presentation installed earlier stay in place;
// ownership of the new object moves to `FightPresentation`.
void InstallClientPresentation() {
    if (!FightPresentation::Installed())
        FightPresentation::Install(std::make_unique<ClientPresentation>());
}

// Without the clock the answer is 0, so a difference between a reading taken before the clock
// exists and one taken after it is no real duration.
int64_t ClientPresentation::ServerTickMs() const {
    const CTimeEventMgr* clock = CTimeEventMgr::Instance();
    return clock ? clock->GetServerTickCountTime() : 0;
}

}  // namespace kavo
