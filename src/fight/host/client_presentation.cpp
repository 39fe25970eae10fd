#include "fight/host/client_presentation.h"

#include "app/time/time_event_mgr.h"
#include "fight/core/fight_presentation.h"
#include "fight/core/game_event_mgr.h"
#include "fight/core/game_shot_mgr.h"
#include "fight/host/client.h"
#include "fight/host/edit_client.h"
#include "fight/troops/c_slg_creature_mgr.h"
#include "fight/ui/bridge/fight_view_session.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "fight/ui/frame/gui_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/guide/game_archive_mgr.h"
#include "fight/ui/guide/stat.h"
#include "fight/ui/hud/rotate_tip_module.h"
#include "fight/ui/panels/room_module.h"
#include "fight/view/c_effect_mgr.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/brain_view.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/resources/loading_moudle.h"
#include "fight/view/resources/res_infos_resource.h"
#include "fight/view/scene_mgr.h"
#include "fight/view/stage/mask_mgr.h"
#include "fight/view/stage/scene_event_manager.h"
#include "fight/view/stage/time_scale_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "fight/view/views/c_view_creature.h"
#include "fight/view/views/c_view_scene.h"
#include "fight/view/views/client_views.h"
#include "map/placement/cell_grid.h"
#include "platform/engine/clock.h"
#include "platform/engine/node.h"
#include "platform/tween/shortcuts.h"

namespace kavo {
namespace {

constexpr float kMaskFadeSeconds = 1;
/// The level editor's cell grid, cells a side.
constexpr int32_t kEditorCells = 128;

template <class Module>
std::shared_ptr<Module> ModuleAt(LogicModuleIndex index) {
    const LayoutMgr* layout = LayoutMgr::Instance();
    return layout ? layout->GetLogicModule<Module>(index) : nullptr;
}

}  // namespace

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

bool ClientPresentation::Editing() const {
    return static_cast<bool>(EditClient::Instance());
}

void ClientPresentation::ShowEditorCells() {
    if (const Ref<EditClient> editor = EditClient::Instance(); editor && editor->showCell)
        CityCellMgr::Instatnce().Init(kEditorCells, kEditorCells);
}

void ClientPresentation::EditorCombatStarted() {
    if (const Ref<EditClient> editor = EditClient::Instance())
        editor->Procedure = ProcedureType::Combat;
}

float ClientPresentation::MapLoadProgress() const {
    return SceneMgr::CreateInstance(true)->GetMapLoadProcess().fPercent;
}

void ClientPresentation::LoadingProgress(float progress) {
    if (const LayoutMgr* layout = LayoutMgr::Instance())
        if (const auto loading =
                std::dynamic_pointer_cast<LoadingMoudle>(layout->GetLogicModule(LogicModuleIndex::eLM_PanelLoading)))
            loading->SetSilderProcess(0, progress);
}

void ClientPresentation::ControlStarted(bool tutorial) {
    if (LayoutMgr* layout = LayoutMgr::Instance())
        layout->OnStartGame();
    if (tutorial) {
        KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::LOADING_END);
    } else {
        if (MaskMgr* mask = MaskMgr::Instance())
            mask->ShowFadeOutEffect([] { MaskMgr::CreateInstance(false)->HideMask(); }, kMaskFadeSeconds);
        CViewScene::SetBgm(true);
    }
    const Ref<Client> host = Client::Inst();
    GameArchiveMgr* archive = GameArchiveMgr::Instance();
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

void ClientPresentation::FightBegins() {
    FightViewSession::Begin();
}

void ClientPresentation::FightEnds() {
    FightViewSession::End();
}

bool ClientPresentation::ShootHeld() const {
    return BattleControlModule::isPressShooting();
}

void ClientPresentation::ShootStance(bool entering) {
    BattleControlModule::isPressShooting() = entering;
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

void ClientPresentation::MasterHit() {
    if (const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get())
        controls->m_isFirstJoyStick = true;
}

void ClientPresentation::ShowHitWarning() {
    if (const std::shared_ptr<RotateTipModule> tips = ModuleAt<RotateTipModule>(LogicModuleIndex::eLM_PanelRotateTip))
        tips->ShowWarning(true);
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

void ClientPresentation::MasterViewCreated(const std::shared_ptr<LogicView>& logicView) {
    const auto view = std::dynamic_pointer_cast<CViewCreature>(logicView);
    if (!view)
        return;
    CameraMgr::CreateInstance(true)->InitCamera(view);
    if (const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get()) {
        controls->SetVisible(true);
        controls->SetMaster(view->GetEnt());
    }
}

void ClientPresentation::ShowSkillCooldown(int32_t heroId, int32_t skillId, float seconds) {
    if (const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get())
        controls->UpdateSkillCd(heroId, skillId, seconds);
}

void ClientPresentation::ShowShootCollect(bool active) {
    const std::shared_ptr<BattleControlModule> module = BattleControlModule::Get();
    if (module && module->m_ui)
        module->m_ui->SetShootCollectBtnActive(active);
}

bool ClientPresentation::AutoPlayOn() const {
    const std::shared_ptr<BattleControlModule> controls =
        ModuleAt<BattleControlModule>(LogicModuleIndex::eLM_PanelJoyStick);
    return controls && controls->m_ui && controls->m_ui->isAutoPlay;
}

void ClientPresentation::UpdateMasterBattle() {
    if (const auto controls = ModuleAt<BattleControlModule>(LogicModuleIndex::eLM_PanelJoyStick))
        controls->UpdateMasterBattle(true);
}

void ClientPresentation::SetCameraPerspective(bool perspective) {
    CameraMgr::CreateInstance(true)->SetPerspective(perspective);
}

void ClientPresentation::ShowEnemyWarning() {
    if (const std::shared_ptr<RotateTipModule> tip = ModuleAt<RotateTipModule>(LogicModuleIndex::eLM_PanelRotateTip))
        tip->ShowEnemyWarning();
}

std::function<void()> ClientPresentation::ShowBossWarning() {
    const std::shared_ptr<RotateTipModule> tip = ModuleAt<RotateTipModule>(LogicModuleIndex::eLM_PanelRotateTip);
    if (!tip)
        return {};
    tip->ShowBossWarning();
    return [weak = std::weak_ptr<RotateTipModule>(tip)] {
        if (const std::shared_ptr<RotateTipModule> module = weak.lock())
            if (module->m_ui)
                module->m_ui->OnClickBossWarning();
    };
}

void ClientPresentation::ReleaseShotWait() {
    if (GameShotMgr* shots = GameShotMgr::Instance())
        shots->SetWaitTrigger(false);
}

bool ClientPresentation::HasModel(const CObject& thing) const {
    return BrainView::MainBattleEntity(thing) != nullptr;
}

void ClientPresentation::ModelTrigger(const CObject& thing, std::string_view name) {
    if (const std::shared_ptr<BattleEntity> entity = BrainView::MainBattleEntity(thing))
        entity->SetTrigger(std::string(name));
}

void ClientPresentation::ReplaceSkillAnim(const CObject& thing, int32_t skillId, int32_t animId) {
    if (const std::shared_ptr<BattleEntity> entity = BrainView::MainBattleEntity(thing))
        entity->ReplaceSkillAnimId(skillId, animId);
}

void ClientPresentation::PlaySound(int32_t soundCsvId) {
    BrainView::PlaySound(soundCsvId);
}

void ClientPresentation::PlaySoundAt(int32_t soundCsvId, Vector3 at) {
    if (SoundMgr* sounds = SoundMgr::Instance())
        sounds->PlaySound(soundCsvId, at, nullptr);
}

void ClientPresentation::PlayAnima(const CObject& thing, int32_t animaId) {
    BrainView::PlayAnima(thing, animaId);
}

void ClientPresentation::SetModelFlag(const CObject& thing, std::string_view name, bool value) {
    if (const std::shared_ptr<BattleEntity> entity = BrainView::MainBattleEntity(thing))
        entity->SetBool(std::string(name), value);
}

int32_t ClientPresentation::CreateEffect(int32_t effectId, Vector3 at, Vector3 dir) {
    return CEffectMgr::CreateInstance(true)->Create(effectId, at, dir);
}

void ClientPresentation::DestroyEffect(int32_t handle) {
    CEffectMgr::CreateInstance(true)->Destroy(handle);
}

int32_t ClientPresentation::CreateEffectLoaded(int32_t effectId, Vector3 at, Vector3 dir,
                                               std::function<void()> loaded) {
    return CEffectMgr::CreateInstance(true)->Create(effectId, at, dir,
                                                    [loaded = std::move(loaded)](const NewEntityPtr& /*effect*/) {
                                                        if (loaded)
                                                            loaded();
                                                    });
}

int32_t ClientPresentation::CreateTimedEffect(int32_t effectId, Vector3 at, Vector3 dir, float lifeSeconds,
                                              float radius) {
    return CEffectMgr::CreateInstance(true)->Create(effectId, at, dir, lifeSeconds, radius, nullptr);
}

int32_t ClientPresentation::CreateAreaEffect(int32_t effectId, Vector3 at, Vector3 dir, Vector3 size, float degrees) {
    return CEffectMgr::CreateInstance(true)->Create(effectId, at, dir, [size, degrees](const NewEntityPtr& effect) {
        if (const Ref<Node> node = effect->GetObject()) {
            node->SetLocalScale(Vector3(size.x, size.z, size.y));
            node->SetLocalEulerAngles(Vector3(0.0f, degrees, 0.0f));
        }
    });
}

void ClientPresentation::CreateBoneEffect(const CObject& thing, int32_t effectId, std::string_view bone) {
    const std::shared_ptr<CViewObject> view = ClientView(thing.GetMtBase());
    if (const NewEntityPtr model = view ? view->GetEnt(0) : nullptr)
        CEffectMgr::CreateInstance(true)->Create(effectId, model, std::string(bone), nullptr, 1.0f);
}

void ClientPresentation::PlaceEffect(int32_t handle, Vector3 at, Vector3 forward) {
    const CEffect* effect = CEffectMgr::CreateInstance(true)->GetEffect(handle);
    const NewEntityPtr entity = effect ? effect->GetEntity() : nullptr;
    if (!entity || !entity->IsInited())
        return;
    entity->SetRot(LookRotation(forward));
    entity->SetPos(at);
}

void ClientPresentation::RageLooks(const CObject& thing, int32_t hitAnima, float scale, float seconds) {
    if (const std::shared_ptr<BattleEntity> entity = BrainView::MainBattleEntity(thing)) {
        entity->SetSupportedHitAnims({hitAnima});
        if (const Ref<Node>& node = entity->GetObject())
            tween::Scale(node, Vector3(scale), seconds).SetEase(tween::Ease::Linear);
    }
}

void ClientPresentation::ReleaseTimelines() {
    // The end of a cut-scene may leave the fight, which cleans up again: that inner clean-up leaves the release
    // alone.
    static bool releasing = false;
    if (TimelineManager* timelines = TimelineManager::Instance(); timelines && !releasing) {
        releasing = true;
        struct Reset {
            ~Reset() { releasing = false; }
        } reset;
        timelines->CleanUp();
    }
}

void ClientPresentation::DestroySceneEffects(const std::vector<int32_t>& handles) {
    if (CEffectMgr* effects = CEffectMgr::Instance())
        for (const int32_t handle : handles)
            effects->Destroy(handle);
}

void ClientPresentation::SlowMotion(float scale, float returnSeconds, float delaySeconds) {
    TimeScaleMgr& clock = *TimeScaleMgr::CreateInstance(false);
    clock.SetTimeScale(scale);
    clock.TweenTimeScale(1, returnSeconds, delaySeconds, tween::Ease::Linear);
}

void ClientPresentation::TriggerSceneEvent(std::string_view gameName, int32_t type, std::string_view para) {
    if (const Ref<SceneEventManager> scene = SceneEventManager::Instance())
        scene->TriggerSceneEvent(gameName, type, para);
}

void ClientPresentation::ShowCaption(const std::string& text, int32_t ms) {
    GUIMgr::CreateInstance(true)->ShowCaption(text, ms);
}

void ClientPresentation::TriggerStageEvent(int32_t shotId, int32_t eventId) {
    GameEventMgr::CreateInstance(true)->TriggerGameEvent(-1, shotId, eventId, nullptr);
}

int32_t ClientPresentation::CurrentShot() const {
    const GameShotMgr* shots = GameShotMgr::Instance();
    return shots ? shots->GetCurShotID() : -1;
}

void ClientPresentation::Track(KavoGame::StatEvent step) {
    KavoGame::Stat::TrackFacebookEvent(step);
}

void InstallClientPresentation() {
    if (!FightPresentation::Installed())
        FightPresentation::Install(std::make_unique<ClientPresentation>());
    InstallClientViews();
    InstallTroopLink();
}

std::vector<std::pair<std::string_view, BaseSingleton*>> ClientPresentation::LogicServices() {
    return {{"TimeScaleMgr", TimeScaleMgr::CreateInstance(false)},
            {"GameArchiveMgr", GameArchiveMgr::CreateInstance(false)}};
}

int64_t ClientPresentation::WallClockMs() const {
    return engine::Time::UnixMilliseconds();
}

void ClientPresentation::SetFixedStep(float seconds) {
    engine::Time::SetFixedDeltaTime(seconds);
}

void ClientPresentation::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
}

int64_t ClientPresentation::ServerTickMs() const {
    const CTimeEventMgr* clock = CTimeEventMgr::Instance();
    return clock ? clock->GetServerTickCountTime() : 0;
}

int32_t ClientPresentation::WallClockSeconds() const {
    return CTimeEventMgr::GetCurTime();
}

std::optional<int32_t> ClientPresentation::ResourceIdOf(std::string_view name) const {
    const KavoGame::ResInfoPtr entry = KavoGame::ResInfosResource::GetResInfo(name);
    return entry ? std::optional<int32_t>(entry->nResID) : std::nullopt;
}

}  // namespace kavo
