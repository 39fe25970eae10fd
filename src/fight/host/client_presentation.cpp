/*
 * Carries out what the fight asks of its surroundings: settings, controls, camera, effects, sound,
 * stage events, clocks and analytics. The classes keep almost no state and forward each call to a
 * singleton, a UI module or the engine, looked up at the moment of the call because the UI may
 * come and go during a fight. Where a service is reached through `Instance`, its absence is tested
 * and the call is dropped or answered with a neutral value; where it is reached through
 * `CreateInstance`, the result is used without a test. `InstallClientPresentation` has to run
 * before the fight can reach these implementations.
 */
#include "fight/host/client_presentation.h"

#include "core/time/time_event_mgr.h"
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
#include "platform/engine/clock.h"
#include "platform/engine/node.h"
#include "platform/tween/shortcuts.h"
#include "ui/controls/grid/cell_grid.h"

namespace kavo {
namespace {

constexpr float kMaskFadeSeconds = 1;
/// The level editor's cell grid, cells a side.
constexpr int32_t kEditorCells = 128;

// Looks the module up afresh at each call, so a rebuilt UI is picked up. The result is null
// without a layout, and callers must test it.
template <class Module>
std::shared_ptr<Module> ModuleAt(LogicModuleIndex index) {
    const LayoutMgr* layout = LayoutMgr::Instance();
    return layout ? layout->GetLogicModule<Module>(index) : nullptr;
}

/// Whichever of the host's entries runs first installs; an implementation installed already stays.
template <class Implementation>
void InstallUnlessInstalled() {
    if (!Implementation::Installed())
        Implementation::Install(std::make_unique<Implementation>());
}

}  // namespace

// Without a host the answer is false, so cooldowns count as off until the node can be found.
bool ClientHost::CooldownsOn() const {
    const Ref<Client> host = Client::Inst();
    return host && host->m_cd;
}

bool ClientHost::CameraUsesAnimator() const {
    const Ref<Client> host = Client::Inst();
    return host && host->CameraUseAnimator;
}

// Reads the stored host instead of searching for it, unlike its neighbours: until `Client::Inst`
// has found the node, the answer is false.
bool ClientHost::FreeMode() const {
    return Client::m_client && Client::m_client->isFreeMode();
}

// The mere presence of the editor's host decides; its current procedure plays no part.
bool ClientHost::Editing() const {
    return static_cast<bool>(EditClient::Instance());
}

void ClientHost::ShowEditorCells() {
    if (const Ref<EditClient> editor = EditClient::Instance(); editor && editor->showCell)
        CityCellMgr::Instatnce().Init(kEditorCells, kEditorCells);
}

// Follows the `Loaded` procedure that the loading sequence sets when it finds an editor.
void ClientHost::EditorCombatStarted() {
    if (const Ref<EditClient> editor = EditClient::Instance())
        editor->Procedure = ProcedureType::Combat;
}

// The same figure that `ClientInit::Update` eases its own bar toward, here without easing.
float ClientStage::MapLoadProgress() const {
    return SceneMgr::CreateInstance(true)->GetMapLoadProcess().fPercent;
}

// The module is fetched by its base type and cast, so a missing layout, a missing module and one
// of another type all end in no update.
void ClientStage::LoadingProgress(float progress) {
    if (const LayoutMgr* layout = LayoutMgr::Instance())
        if (const auto loading =
                std::dynamic_pointer_cast<LoadingMoudle>(layout->GetLogicModule(LogicModuleIndex::eLM_PanelLoading)))
            loading->SetSilderProcess(0, progress);
}

// Runs when the player gains control. The layout hears of it first; then a tutorial only reports
// the end of loading, while any other fight fades out the mask and turns the music on. The test
// mode and editor steps follow in both cases.
void ClientStage::ControlStarted(bool tutorial) {
    if (LayoutMgr* layout = LayoutMgr::Instance())
        layout->OnStartGame();
    if (tutorial) {
        KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::LOADING_END);
    } else {
        // The callback fetches the mask manager again when it runs instead of keeping the pointer
        // held now.
        if (MaskMgr* mask = MaskMgr::Instance())
            mask->ShowFadeOutEffect([] { MaskMgr::CreateInstance(false)->HideMask(); }, kMaskFadeSeconds);
        CViewScene::SetBgm(true);
    }
    const Ref<Client> host = Client::Inst();
    GameArchiveMgr* archive = GameArchiveMgr::Instance();
    // Only a count of zero is raised, so in test mode the archive counts as loaded at least once
    // and an existing count is left alone.
    if (host && host->isTestMode && archive && archive->LoadCount == 0)
        archive->AddLoadCount();
    if (const Ref<EditClient> editor = EditClient::Instance())
        editor->OnMapLoaded();
}

void ClientEffects::SetFightMusic(bool on) {
    CViewScene::SetBgm(on);
}

// The result module is looked up when it is due, since the fight UI may be rebuilt meanwhile.
void ClientStage::ShowResult() {
    const LayoutMgr* layout = LayoutMgr::Instance();
    if (const LayoutMgr::WidgetPtr result =
            layout ? layout->GetLogicModule(LogicModuleIndex::eLM_PanelResult) : nullptr)
        result->SetVisible(true);
}

// Does nothing unless the room module exists at this moment; the id is not kept for a panel that
// opens later.
void ClientStage::ShowRoomId(int32_t roomId) {
    if (const LayoutMgr* layout = LayoutMgr::Instance())
        if (const auto room =
                std::dynamic_pointer_cast<RoomModule>(layout->GetLogicModule(LogicModuleIndex::eLM_PanelRoom)))
            room->SetRoomId(std::to_string(roomId));
}

void ClientControls::FightBegins() {
    FightViewSession::Begin();
}

void ClientControls::FightEnds() {
    FightViewSession::End();
}

// Reads the same shared flag that `ShootStance` writes, so a stance entered from the logic also
// reads as held.
bool ClientControls::ShootHeld() const {
    return BattleControlModule::isPressShooting();
}

void ClientControls::ShootStance(bool entering) {
    // The accessor returns a reference, and this assigns the shared flag. It comes before the
    // camera test so that the stance is recorded even while no camera exists.
    BattleControlModule::isPressShooting() = entering;
    CameraMgr* camera = CameraMgr::Instance();
    if (!camera)
        return;
    if (entering)
        camera->PlayEnterShoot(false);
    else
        camera->PlayExitShoot(false);
}

// The joystick flag is set whenever the control module exists; the crosshair also needs the
// module's view, which may be absent. The target is passed on unchecked, null included.
void ClientControls::MasterCasts(const CCreature* target) {
    const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get();
    if (!controls)
        return;
    controls->m_isFirstJoyStick = true;
    if (controls->m_ui)
        controls->m_ui->SetCrossHairPos(target);
}

// Sets the same flag as a cast does, but leaves the crosshair where it is.
void ClientControls::MasterHit() {
    if (const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get())
        controls->m_isFirstJoyStick = true;
}

void ClientControls::ShowHitWarning() {
    if (const std::shared_ptr<RotateTipModule> tips = ModuleAt<RotateTipModule>(LogicModuleIndex::eLM_PanelRotateTip))
        tips->ShowWarning(true);
}

void ClientControls::GaugeChanged(const CCreature& hero, PlayerGauge gauge) {
    const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get();
    if (!controls)
        return;
    // Each gauge refreshes only its own display. There is no default branch, so a gauge added to
    // the enumeration needs a case here or its changes go unshown.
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

// Ties the camera and the controls to the player's creature. A view of another type is ignored.
// The camera is set up even when there is no control module; the controls are made visible before
// they receive the entity.
void ClientControls::MasterViewCreated(const std::shared_ptr<LogicView>& logicView) {
    const auto view = std::dynamic_pointer_cast<CViewCreature>(logicView);
    if (!view)
        return;
    CameraMgr::CreateInstance(true)->InitCamera(view);
    if (const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get()) {
        controls->SetVisible(true);
        controls->SetMaster(view->GetEnt());
    }
}

void ClientControls::ShowSkillCooldown(int32_t heroId, int32_t skillId, float seconds) {
    if (const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get())
        controls->UpdateSkillCd(heroId, skillId, seconds);
}

// The button belongs to the module's view, so both the module and the view must exist; otherwise
// the request is dropped.
void ClientControls::ShowShootCollect(bool active) {
    const std::shared_ptr<BattleControlModule> module = BattleControlModule::Get();
    if (module && module->m_ui)
        module->m_ui->SetShootCollectBtnActive(active);
}

// Reads the state from the view itself, so auto play counts as off while the module or its view is
// missing.
bool ClientControls::AutoPlayOn() const {
    const std::shared_ptr<BattleControlModule> controls =
        ModuleAt<BattleControlModule>(LogicModuleIndex::eLM_PanelJoyStick);
    return controls && controls->m_ui && controls->m_ui->isAutoPlay;
}

void ClientControls::UpdateMasterBattle() {
    if (const auto controls = ModuleAt<BattleControlModule>(LogicModuleIndex::eLM_PanelJoyStick))
        controls->UpdateMasterBattle(true);
}

void ClientEffects::SetCameraPerspective(bool perspective) {
    CameraMgr::CreateInstance(true)->SetPerspective(perspective);
}

void ClientStage::ShowEnemyWarning() {
    if (const std::shared_ptr<RotateTipModule> tip = ModuleAt<RotateTipModule>(LogicModuleIndex::eLM_PanelRotateTip))
        tip->ShowEnemyWarning();
}

// Shows the warning and returns the action that dismisses it. The result is empty when there is no
// tip module, and calling an empty function throws, so the caller must test it first.
std::function<void()> ClientStage::ShowBossWarning() {
    const std::shared_ptr<RotateTipModule> tip = ModuleAt<RotateTipModule>(LogicModuleIndex::eLM_PanelRotateTip);
    if (!tip)
        return {};
    tip->ShowBossWarning();
    // The weak reference keeps the returned action from holding the module alive. If the module or
    // its view has gone by the time it is called, nothing happens.
    return [weak = std::weak_ptr<RotateTipModule>(tip)] {
        if (const std::shared_ptr<RotateTipModule> module = weak.lock())
            if (module->m_ui)
                module->m_ui->OnClickBossWarning();
    };
}

void ClientStage::ReleaseShotWait() {
    if (GameShotMgr* shots = GameShotMgr::Instance())
        shots->SetWaitTrigger(false);
}

// Sounds are dropped when no sound manager exists; none is created for them.
void ClientEffects::PlaySound(int32_t soundCsvId) {
    if (SoundMgr* sounds = SoundMgr::Instance())
        sounds->PlaySound(soundCsvId, nullptr);
}

void ClientEffects::PlaySoundAt(int32_t soundCsvId, Vector3 at) {
    if (SoundMgr* sounds = SoundMgr::Instance())
        sounds->PlaySound(soundCsvId, at, nullptr);
}

// The returned handle is what `PlaceEffect` and `DestroyEffect` take to find the effect again.
int32_t ClientEffects::CreateEffect(int32_t effectId, Vector3 at, Vector3 dir) {
    return CEffectMgr::CreateInstance(true)->Create(effectId, at, dir);
}

void ClientEffects::DestroyEffect(int32_t handle) {
    CEffectMgr::CreateInstance(true)->Destroy(handle);
}

// The caller's callback may be empty, so it is tested when the effect arrives. It gets no entity;
// the caller works with the returned handle.
int32_t ClientEffects::CreateEffectLoaded(int32_t effectId, Vector3 at, Vector3 dir, std::function<void()> loaded) {
    return CEffectMgr::CreateInstance(true)->Create(effectId, at, dir,
                                                    [loaded = std::move(loaded)](const NewEntityPtr& /*effect*/) {
                                                        if (loaded)
                                                            loaded();
                                                    });
}

int32_t ClientEffects::CreateTimedEffect(int32_t effectId, Vector3 at, Vector3 dir, float lifeSeconds, float radius) {
    return CEffectMgr::CreateInstance(true)->Create(effectId, at, dir, lifeSeconds, radius, nullptr);
}

// Scale and rotation are applied in the callback, since they need the effect's node. The size's y
// and z change places: a size of (4, 1, 6) becomes a scale of (4, 6, 1). The angle is a turn about
// the vertical axis and replaces the node's whole local rotation.
int32_t ClientEffects::CreateAreaEffect(int32_t effectId, Vector3 at, Vector3 dir, Vector3 size, float degrees) {
    return CEffectMgr::CreateInstance(true)->Create(effectId, at, dir, [size, degrees](const NewEntityPtr& effect) {
        if (const Ref<Node> node = effect->GetObject()) {
            node->SetLocalScale(Vector3(size.x, size.z, size.y));
            node->SetLocalEulerAngles(Vector3(0.0f, degrees, 0.0f));
        }
    });
}

// Moves an effect that is ready. An unknown handle, a missing entity or one not yet initialised
// makes the call a no-op, and the position is not remembered, so a caller that needs it must call
// again.
void ClientEffects::PlaceEffect(int32_t handle, Vector3 at, Vector3 forward) {
    const CEffect* effect = CEffectMgr::CreateInstance(true)->GetEffect(handle);
    const NewEntityPtr entity = effect ? effect->GetEntity() : nullptr;
    if (!entity || !entity->IsInited())
        return;
    entity->SetRot(LookRotation(forward));
    entity->SetPos(at);
}

void ClientStage::ReleaseTimelines() {
    // The end of a cut-scene may leave the fight, which cleans up again: that inner clean-up leaves the release
    // alone.
    static bool releasing = false;
    if (TimelineManager* timelines = TimelineManager::Instance(); timelines && !releasing) {
        releasing = true;
        // The guard's destructor clears the flag however the block is left, an exception included;
        // a flag left set would block every later release.
        struct Reset {
            ~Reset() { releasing = false; }
        } reset;
        timelines->CleanUp();
    }
}

// Without an effect manager there is nothing to destroy, so unlike `DestroyEffect` this does not
// create one.
void ClientEffects::DestroySceneEffects(const std::vector<int32_t>& handles) {
    if (CEffectMgr* effects = CEffectMgr::Instance())
        for (const int32_t handle : handles)
            effects->Destroy(handle);
}

// Slows the clock at once and then returns it evenly to normal speed. With 0.2, 0.5 and 1 the
// scale drops to 0.2, waits for the delay of 1 and climbs back to 1 over 0.5. The scale must be
// set before the tween is started, or the later assignment would interfere with it.
void ClientEffects::SlowMotion(float scale, float returnSeconds, float delaySeconds) {
    TimeScaleMgr& clock = *TimeScaleMgr::CreateInstance(false);
    clock.SetTimeScale(scale);
    clock.TweenTimeScale(1, returnSeconds, delaySeconds, tween::Ease::Linear);
}

// Without a scene event manager the event is dropped, not queued.
void ClientStage::TriggerSceneEvent(std::string_view gameName, int32_t type, std::string_view para) {
    if (const Ref<SceneEventManager> scene = SceneEventManager::Instance())
        scene->TriggerSceneEvent(gameName, type, para);
}

void ClientStage::ShowCaption(const std::string& text, int32_t ms) {
    GUIMgr::CreateInstance(true)->ShowCaption(text, ms);
}

void ClientStage::TriggerStageEvent(int32_t shotId, int32_t eventId) {
    GameEventMgr::CreateInstance(true)->TriggerGameEvent(-1, shotId, eventId, nullptr);
}

// Returns -1 while no shot manager exists, so callers must not take the result for a valid shot
// without checking.
int32_t ClientStage::CurrentShot() const {
    const GameShotMgr* shots = GameShotMgr::Instance();
    return shots ? shots->GetCurShotID() : -1;
}

void ClientAnalytics::Track(KavoGame::StatEvent step) {
    KavoGame::Stat::TrackFacebookEvent(step);
}

// May be called from several entries. The six implementations are installed only where none is
// present, so one put in earlier, such as a replacement, survives. The last two calls run each
// time and therefore have to tolerate repetition.
void InstallClientPresentation() {
    InstallUnlessInstalled<ClientHost>();
    InstallUnlessInstalled<ClientControls>();
    InstallUnlessInstalled<ClientEffects>();
    InstallUnlessInstalled<ClientStage>();
    InstallUnlessInstalled<ClientAnalytics>();
    InstallUnlessInstalled<ClientServices>();
    InstallClientViews();
    InstallTroopLink();
}

// Fetches both services through `CreateInstance`, so the list holds the instances themselves, each
// beside its name.
std::vector<std::pair<std::string_view, BaseSingleton*>> ClientServices::LogicServices() {
    return {{"TimeScaleMgr", TimeScaleMgr::CreateInstance(false)},
            {"GameArchiveMgr", GameArchiveMgr::CreateInstance(false)}};
}

int64_t ClientHost::WallClockMs() const {
    return engine::Time::UnixMilliseconds();
}

void ClientHost::SetFixedStep(float seconds) {
    engine::Time::SetFixedDeltaTime(seconds);
}

// Writes the engine's scale directly, whereas `SlowMotion` goes through `TimeScaleMgr` and its
// tween.
void ClientHost::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
}

// Gives 0 while the time manager does not exist, which a caller cannot tell from a real count of
// 0.
int64_t ClientHost::ServerTickMs() const {
    const CTimeEventMgr* clock = CTimeEventMgr::Instance();
    return clock ? clock->GetServerTickCountTime() : 0;
}

// A static call, so it needs no time manager instance, unlike the server tick.
int32_t ClientHost::WallClockSeconds() const {
    return CTimeEventMgr::GetCurTime();
}

// An unknown name gives an empty result instead of a number, so no id value has to be reserved to
// mean "not found".
std::optional<int32_t> ClientServices::ResourceIdOf(std::string_view name) const {
    const KavoGame::ResInfoPtr entry = KavoGame::ResInfosResource::GetResInfo(name);
    return entry ? std::optional<int32_t>(entry->nResID) : std::nullopt;
}

}  // namespace kavo
