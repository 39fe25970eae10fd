/*
 * Plays one cut-scene at a time, from loading to handing the fight back. PlayTimeLine pauses the
 * logic and requests the timeline and its actors; CountLoad tallies the answers and the last one
 * leads to OnResAllLoadFinish, which binds the actors, adds the cameras and starts the director.
 * The end timer raises TimelineEnd, whose listener ReleaseTimeline undoes the whole in a fixed
 * order; a load timer covers a start that does not complete. Callbacks carry m_playSerial so that
 * a late answer cannot touch a later cut-scene.
 */
#include "fight/view/stage/timeline_manager.h"

#include <cmath>

#include "base/arithmetic.h"
#include "base/logic/custom_math.h"
#include "base/scope_exit.h"
#include "fight/ai/brains/c_ai_monster.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/config/tables/map_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/host/client.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "fight/ui/dialogue/chat_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/frame/scene_switch.h"
#include "fight/ui/hud/head_module.h"
#include "fight/ui/hud/rotate_tip_module.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/stage/mask_mgr.h"
#include "fight/view/views/c_view_object.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/timeline.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/shader.h"
#include "ui/framework/windows/urp_base_camera.h"

namespace kavo {
namespace {

/// Plays while the logic runs on.
constexpr int32_t kUnpausedTimeline = 1101;
/// Ends the prologue: the game goes on in the city.
constexpr int32_t kCityTimeline = 1017;
constexpr std::string_view kCityNotice = "170";
/// Where the models of acting monsters are hidden outside the cut-scene.
constexpr int32_t kHiddenActorsScene = 3;
constexpr int32_t kSlgCameraDepth = 4998;
constexpr float kFadeSeconds = 1;
constexpr float kBornSize = 2.0f;

int32_t SceneId() {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    // Without a map the id is 0, which is not the scene where models are hidden.
    return map ? map->GetSceneId() : 0;
}

void SetAiPaused(CMonster& monster, bool paused) {
    if (const std::shared_ptr<CAiMonster>& brain = monster.GetAiMonster())
        brain->IsPause = paused;
}

void ShowLeaveButton(bool shown) {
    if (const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get(); controls && controls->m_ui)
        controls->m_ui->ShowLeaveBtn(shown);
}

void ShowHeads(bool shown) {
    if (const LayoutMgr* layout = LayoutMgr::Instance())
        if (const auto heads = layout->GetLogicModule<HeadModule>(LogicModuleIndex::eLM_PanelHead))
            heads->SetPanelActive(shown);
}

bool ShowsBossHealthInCutScenes() {
    const auto* maps = KavoGame::CsvMgr::Find<KavoGame::CsvMapCfg>(KavoGame::eAC_CsvMapCfg);
    const KavoGame::MapListCsvInfo* row = maps ? maps->GetMapInfoCSV(SceneId()) : nullptr;
    return row && row->ShowBossHPByTL;
}

// Null until the view's first entity exists and has its object, so callers have to test the
// result.
Ref<Node> ModelOf(const CMonster& monster) {
    const std::shared_ptr<CViewObject> view = ClientView(monster.GetMtBase());
    const NewEntityPtr entity = view ? view->GetEnt(0) : nullptr;
    return entity ? entity->GetObject() : nullptr;
}

MaskMgr& Mask() {
    return *MaskMgr::CreateInstance(false);
}

}  // namespace

TimelineManager::TimelineManager() = default;

void TimelineManager::Init() {
    BaseSingleton::Init();
    SLGTLList.Clear();
    SLGTLPosition.Clear();
    LoadBindEntities.clear();
    bindMonsters.clear();
    LoadBindGos.clear();
    BGMDic.Clear();
    tlEndEventTimer = {};
    tlLoadErrTimer = {};
    FG_EventSystemMgr& bus = *FG_EventSystemMgr::Instance();
    // PlayTimeLine has two overloads; the cast picks the one that takes an event argument.
    bus.AddListener(FG_GameEvent::PlayTimeline,
                    {this, static_cast<void (TimelineManager::*)(const FGEventArg&)>(&TimelineManager::PlayTimeLine)});
    bus.AddListener(FG_GameEvent::TimelineEnd, {this, &TimelineManager::ReleaseTimeline});
    bus.AddListener(FG_GameEvent::TimelineEvent, {this, &TimelineManager::OnTimelineEvent});
}

const KavoGame::TimelineCsvData* TimelineManager::FindRow(int32_t id) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvTimelineCfg>(KavoGame::eAC_CsvTimelineCfg);
    const KavoGame::TimelineCsvData* row = table ? table->GetData(id) : nullptr;
    if (!row)
        KavoGame::Debuger::LogError("TimelineManager", "Timeline表中不存在:{0}", {id});
    return row;
}

int32_t TimelineManager::Frame2MilliSecond(int32_t frameDuration) {
    // The cast keeps the division in floating point, and the floor comes last. At a rate of 30,
    // for example, 45 frames would give 1500 milliseconds.
    return FloorToInt(static_cast<float>(frameDuration) / TimelineFrameRate * 1000.0f);
}

void TimelineManager::PlayTimeLine(const FGEventArg& obj) {
    PlayTimeLine(Truncate<int32_t>(obj.To<double>()), {}, false);
}

void TimelineManager::PlayTimeLine(int32_t obj, Action endCallback, bool isSLG) {
    // A request made during a cut-scene is dropped together with its callback, not queued.
    if (isPlaying)
        return;
    const KavoGame::TimelineCsvData* row = FindRow(obj);
    if (!row)
        return;
    // The timeline's load starts first: a resource that cannot be loaded raises before the fight pauses or anything
    // counts as playing. Its answer comes in a later frame, when the cut-scene below has started.
    const int32_t serial = m_playSerial + 1;
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_resID = row->TimelineResId;
    info->m_ilayer = row->Layer;
    const int32_t timelineEntity =
        EntityMgr::CreateInstance(true)->CreateEntity(eEntityType::eNone, info, [serial](const NewEntityPtr& entity) {
            TimelineManager* self = Instance();
            if (self && self->isPlaying && self->m_playSerial == serial)
                self->OnEntityTimelineLoad(entity);
        });
    _endCallback = std::move(endCallback);
    isPlaying = true;
    // The former value is kept for TakeBackStart, which restores it if the start fails.
    const bool wasSLG = std::exchange(isSLGTimeline, isSLG);
    ShowLeaveButton(false);
    curTimelineID = obj;
    m_playSerial = serial;
    // The exempt timeline leaves the logic as it is; TakeBackStart tests the same id, so that it
    // resumes just what was paused here.
    if (obj != kUnpausedTimeline)
        GameServerManager::Instance()->PauseOrResume(true, false);
    curCsvData = *row;
    // The loop below walks this copy, so it does not depend on curCsvData, which a release resets.
    const KavoGame::TimelineCsvData data = *row;
    if (data.EnterBlackMask)
        Mask().ShowBlackMask();

    const auto binds = static_cast<int32_t>(data.BindList.size());
    // One load for the timeline and one for each bound actor: two binds need three answers. An
    // actor that cannot be had gives no answer, the count stays short, and the load timer then
    // releases the cut-scene.
    NeedLoadResCount = binds + 1;
    LoadedResCount = 0;
    LoadBindEntities.assign(static_cast<size_t>(binds), nullptr);
    LoadBindGos.assign(static_cast<size_t>(binds), nullptr);
    bindMonsters.clear();
    myTLEntityId = timelineEntity;

    // Created monsters report through this callback when their view is ready. It holds the serial,
    // not a pointer to the manager, so a view that arrives after the release or during a later
    // cut-scene is ignored.
    const auto viewLoaded = [serial](CMonster& monster) {
        TimelineManager* self = Instance();
        if (self && self->isPlaying && self->m_playSerial == serial)
            self->OnMonsterViewLoad(monster);
    };
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    try {
        for (const KavoGame::TLBindData& bind : data.BindList) {
            std::shared_ptr<CMonster> monster;
            // With 0 new monsters are created at the row's birth position. Otherwise BindResId
            // names a monster already in the fight, which is looked up instead.
            if (data.FreshMonster == 0) {
                if (map)
                    monster =
                        map->CreateMonster(bind.BindResId, data.BornPos, 0, kBornSize, kBornSize, 0, viewLoaded, {});
            } else {
                monster = CMonsterMgr::GetMonster(bind.BindResId);
            }
            if (!monster)
                continue;
            // The brain stands still while the timeline moves the model; GiveBackMonsters, which
            // walks bindMonsters, lets it run again.
            SetAiPaused(*monster, true);
            bindMonsters.push_back(monster);
            // A monster already in the fight is not created here and gets no viewLoaded callback,
            // so it is counted directly.
            if (data.FreshMonster != 0)
                OnMonsterViewLoad(*monster);
        }
    } catch (...) {
        // Monsters paused before the failure are in bindMonsters by now, so the undo reaches them
        // too. The error still goes on to the caller.
        TakeBackStart(wasSLG);
        throw;
    }
    if (ShowsBossHealthInCutScenes())
        if (const LayoutMgr* layout = LayoutMgr::Instance())
            if (const auto tips = layout->GetLogicModule<RotateTipModule>(LogicModuleIndex::eLM_PanelRotateTip))
                tips->ShowBossHP();
    if (data.EnterHideHead)
        ShowHeads(false);
    // Not before the loads above: a cut-scene that is ready at once must not wait for the timer it would remove.
    if (isPlaying && m_playSerial == serial && !director)
        SetLoadErrTimer();
}

// Undoes a start that failed half way. The end callback is dropped without being called, since the
// cut-scene never ran. m_playSerial stays raised, so answers still on their way do not match the
// next start.
void TimelineManager::TakeBackStart(bool wasSLG) {
    EntityMgr::CreateInstance(true)->RemoveEntity(std::exchange(myTLEntityId, 0), false);
    GiveBackMonsters();
    LoadBindEntities.clear();
    LoadBindGos.clear();
    NeedLoadResCount = 0;
    LoadedResCount = 0;
    if (curTimelineID != kUnpausedTimeline)
        GameServerManager::Instance()->PauseOrResume(false, false);
    if (curCsvData && curCsvData->EnterBlackMask)
        Mask().HideMask();
    curCsvData.reset();
    _endCallback = {};
    curTimelineID = 0;
    isSLGTimeline = wasSLG;
    isPlaying = false;
    ShowLeaveButton(true);
}

void TimelineManager::OnEntityTimelineLoad(const NewEntityPtr& entity) {
    // An entity other than the one requested for this cut-scene is not counted.
    if (!entity || entity->GetHandle() != myTLEntityId)
        return;
    entity->SetPos(Vector3(0));
    entity->SetScale(Vector3(1));
    timeLineGo = entity->GetObject();
    // Hidden until the actors are bound; OnResAllLoadFinish shows it.
    if (timeLineGo)
        timeLineGo->SetActive(false);
    CountLoad();
}

void TimelineManager::OnMonsterViewLoad(CMonster& monster) {
    if (!isPlaying || !curCsvData)
        return;
    const Ref<Node> model = ModelOf(monster);
    if (model && SceneId() == kHiddenActorsScene)
        model->SetActive(false);
    const std::vector<KavoGame::TLBindData>& binds = curCsvData->BindList;
    // A model takes the first free slot with its monster id. With binds 7, 7 and 9, the first
    // monster 7 fills slot 0 and the second fills slot 1. Slot numbers match BindList, which
    // BindTracks relies on.
    for (size_t i = 0; model && i < binds.size() && i < LoadBindGos.size(); ++i) {
        if (!LoadBindGos[i] && binds[i].BindResId == monster.GetMonsterID()) {
            LoadBindGos[i] = model;
            break;
        }
    }
    // Counted even without a model, so a missing one does not hold up the cut-scene; its track
    // then keeps the binding it had.
    CountLoad();
}

void TimelineManager::OnEntityBindLoad(const NewEntityPtr& entity) {
    if (!isPlaying || !curCsvData || !entity)
        return;
    const std::vector<KavoGame::TLBindData>& binds = curCsvData->BindList;
    for (size_t i = 0; i < binds.size() && i < LoadBindEntities.size(); ++i)
        if (!LoadBindEntities[i] && binds[i].BindResId == entity->GetEntityBaseInfo()->m_resID)
            LoadBindEntities[i] = entity;
    CountLoad();
}

void TimelineManager::OnResLoad() {
    CountLoad();
}

void TimelineManager::CountLoad() {
    if (!isPlaying)
        return;
    // Equal, not at least: the finish runs when the count is reached, and a surplus answer does
    // not start the director a second time.
    if (++LoadedResCount == NeedLoadResCount)
        OnResAllLoadFinish();
}

// Gives up on a cut-scene whose loads do not all arrive within kLoadErrMs. The release it calls is
// the ordinary one, so the logic resumes, the actors are given back and the end callback runs.
void TimelineManager::SetLoadErrTimer() {
    ResetLoadErrTimer();
    const int32_t serial = m_playSerial;
    tlLoadErrTimer = CFrameTimeMgr::CreateInstance(true)->RegisterEvent(kLoadErrMs, [serial] {
        TimelineManager* self = Instance();
        if (self && self->m_playSerial == serial)
            self->ReleaseTimeline({});
    });
}

void TimelineManager::ResetLoadErrTimer() {
    if (tlLoadErrTimer.IsValid())
        CFrameTimeMgr::CreateInstance(true)->UnRegisterEvent(tlLoadErrTimer);
    tlLoadErrTimer = {};
}

void TimelineManager::OnResAllLoadFinish() {
    director =
        timeLineGo ? timeLineGo->GetComponentInChildren<engine::PlayableDirector>(Search::WithInactive) : nullptr;
    // Without a director nothing can play. ReleaseTimeline also removes the load timer, so it need
    // not be reset before this return.
    if (!director || !curCsvData) {
        ReleaseTimeline({});
        return;
    }
    ResetLoadErrTimer();
    // The end goes through the event bus instead of a direct call, so other listeners of
    // TimelineEnd hear of it too. The duration counts from now, whatever the start frame.
    tlEndEventTimer = CFrameTimeMgr::CreateInstance(true)->RegisterEvent(Frame2MilliSecond(curCsvData->Duration), [] {
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::TimelineEnd);
    });
    AddTLCameras(true);
    timelineAsset = director->Asset();
    // The actors are bound and parented before the timeline is shown and played, so that its first
    // pose already moves them.
    BindTracks();
    timeLineGo->SetActive(true);
    // StartTime is in frames and the director wants seconds; dividing as a double keeps the
    // fraction.
    director->SetTime(curCsvData->StartTime / static_cast<double>(TimelineFrameRate));
    director->Play();
    if (curCsvData->EnterBlackMask)
        Mask().ShowFadeOutEffect(nullptr, kFadeSeconds);
    // The reset has to come before the flag is set, because it clears StartHandleEvent and puts
    // the event index back before the first event.
    ResetTimelineEvent();
    StartHandleEvent = true;
    HandleTimelineEvent();
    StartShowSubTitle(curTimelineID);
    HandleTimelineBGM(curCsvData->BGMParam, true);
}

void TimelineManager::BindTracks() {
    const std::vector<KavoGame::TLBindData>& binds = curCsvData->BindList;
    for (const engine::TimelineOutput& output : director->Outputs()) {
        for (size_t i = 0; i < binds.size(); ++i) {
            // Tracks and actors meet by name. The first bind with the output's name decides and
            // the search ends there, even when its model is missing.
            if (binds[i].BindingTrack != output.m_stream_name)
                continue;
            const Ref<Node> model = i < LoadBindGos.size() ? LoadBindGos[i] : nullptr;
            if (model) {
                const Ref<Node> parent = timeLineGo->Find(binds[i].ParentPath);
                // Without the named parent the model hangs directly under the timeline. Its local
                // position is zeroed next, so the parent decides where the actor stands.
                model->SetParent(parent ? parent : timeLineGo, Keep::Local);
                model->SetLocalPosition(Vector3(0));
                model->SetLocalRotation(Quaternion(1, 0, 0, 0));
                // The track is bound to the node that carries the animator, which may lie below
                // the model's root.
                if (const Ref<engine::Animator> animator =
                        model->GetComponentInChildren<engine::Animator>(Search::WithInactive))
                    director->SetGenericBinding(output.m_source, animator->GetNode());
            }
            break;
        }
    }
}

std::vector<Ref<engine::Camera>> TimelineManager::TimelineCameras() const {
    return timeLineGo ? timeLineGo->GetComponentsInChildren<engine::Camera>(Search::WithInactive)
                      : std::vector<Ref<engine::Camera>>{};
}

void TimelineManager::AddTLCameras(bool isAdd) {
    if (!timeLineGo)
        return;
    const std::vector<Ref<engine::Camera>> cameras = TimelineCameras();
    if (isAdd && curCsvData)
        for (const Ref<engine::Camera>& camera : cameras)
            camera->m_culling_mask = engine::LayerMask(curCsvData->Layer % 32);
    // Adding and removing have to take the same branch, so isSLGTimeline must not change between
    // them. PlayTimeLine keeps to this by returning before it sets the flag while a cut-scene
    // plays.
    if (!isSLGTimeline) {
        if (isAdd)
            CameraMgr::AddOverlayCamera(OverlayCameraType::Timeline, cameras);
        else
            CameraMgr::RemoveOverlayCamera(OverlayCameraType::Timeline, cameras);
        return;
    }
    if (!URPBaseCamera::GetInstance())
        return;
    for (const Ref<engine::Camera>& camera : cameras) {
        if (isAdd) {
            camera->m_depth = kSlgCameraDepth;
            URPBaseCamera::AddOverlayCamera(camera);
        } else {
            URPBaseCamera::RemoveOverlayCamera(camera);
        }
    }
}

void TimelineManager::ReleaseTimeline(const FGEventArg& /*obj*/) {
    // The second test stops a release raised from within this one, for example by a listener or a
    // dialogue, from running the steps twice.
    if (!isPlaying || m_releasing)
        return;
    m_releasing = true;
    // Lowers the flag even when a step below throws; otherwise later releases would be refused.
    const ScopeExit released([this] { m_releasing = false; });
    GameServerManager::Instance()->PauseOrResume(false, false);
    CFrameTimeMgr& timers = *CFrameTimeMgr::CreateInstance(true);
    if (tlEndEventTimer.IsValid())
        timers.UnRegisterEvent(tlEndEventTimer);
    tlEndEventTimer = {};
    ResetLoadErrTimer();
    // Has to run while timeLineGo is still set, because the cameras are found through it.
    AddTLCameras(false);

    EntityMgr& entities = *EntityMgr::CreateInstance(true);
    if (myTLEntityId != 0)
        entities.RemoveEntity(myTLEntityId, false);
    for (const NewEntityPtr& entity : std::exchange(LoadBindEntities, {}))
        if (entity)
            entities.RemoveEntity(entity->GetHandle(), false);
    // The timeline object dies at the end of the frame; the actors leave it first, where the scene left them. Its
    // director would go on posing them there until then, from wherever they stand now.
    if (director)
        director->Pause();
    const Ref<Client> host = Client::m_client;
    const Ref<Node> home = host ? host->GetNode()->Parent() : nullptr;
    // Leaving the timeline with the world placement kept lets the actors stay where the last pose
    // put them. GiveBackMonsters reads that placement next, so it must follow.
    for (const Ref<Node>& model : std::exchange(LoadBindGos, {}))
        if (model)
            model->SetParent(home, Keep::World);
    GiveBackMonsters();
    // Tests timeLineGo and curTimelineID, so it has to run before both are cleared below.
    OnTimelineEnd();
    // The row is moved out of the member first, so the steps in this block work on their own copy.
    if (const std::optional<KavoGame::TimelineCsvData> row = std::exchange(curCsvData, std::nullopt)) {
        HandleTimelineBGM(row->BGMParam, false);
        if (row->EnterHideHead)
            ShowHeads(true);
        // The dialogue pauses the logic again; its close hands the fight back.
        if (row->EndChatIndex != 0)
            ChatMgr::CreateInstance(true)->ShowChat(row->EndChatIndex,
                                                    [] { GameServerManager::Instance()->PauseOrResume(false, false); });
    }

    // Up to here PlayTimeLine refuses a new start, so nothing can begin on state that is half
    // cleared.
    isPlaying = false;
    director = nullptr;
    timeLineGo = nullptr;
    timelineAsset = nullptr;
    curTLEventData.reset();
    NeedLoadResCount = 0;
    LoadedResCount = 0;
    myTLEntityId = 0;
    curTimelineID = 0;
    StopShowSubTitle();
    // Also drops a pending event timer, which would otherwise outlast the cut-scene.
    ResetTimelineEvent();
    ShowLeaveButton(true);
    Mask().HideMask();
    // The callback may start the next cut-scene, whose own release must run.
    m_releasing = false;
    // Taken out of the member before the call, so it runs once and a callback stored by a
    // cut-scene it starts is kept.
    if (const Action callback = std::exchange(_endCallback, {}))
        callback();
}

// Brings the logic in line with the picture: each monster takes over the place and facing of its
// model and its brain runs again. The list is emptied first, so a second call finds nothing to do.
void TimelineManager::GiveBackMonsters() {
    const int32_t sceneId = SceneId();
    for (const std::shared_ptr<CMonster>& monster : std::exchange(bindMonsters, {})) {
        if (!monster)
            continue;
        // Comes before the model is tested, so a monster without a model gets its brain back as
        // well.
        SetAiPaused(*monster, false);
        const Ref<Node> model = ModelOf(*monster);
        if (!model)
            continue;
        const Vector3 world = model->Position();
        // Logic positions are twice the world's and have no height: a model at x 3, z 5 puts its
        // monster at (6, 10).
        const KavoGame::Vector2d pos = KavoGame::Vector2d::FromDoubles(world.x * 2.0, world.z * 2.0);
        monster->SetPos(pos);
        // The default position moves too, so it does not keep pointing to the place before the
        // cut-scene.
        monster->SetDefaultPos(pos);
        // The fraction of the angle is cut off, 89.7 becoming 89. Sine goes to the first part and
        // cosine to the second, so an angle of 0 faces along world z.
        const int32_t yaw = Truncate<int32_t>(model->LocalEulerAngles().y);
        monster->SetFacing(KavoGame::Vector2d(KavoGame::CustomMath::GetSin(yaw), KavoGame::CustomMath::GetCos(yaw)));
        if (sceneId == kHiddenActorsScene)
            model->SetActive(true);
    }
}

void TimelineManager::OnTimelineEnd() {
    // A city timeline whose object never arrived does not switch the scene.
    if (!timeLineGo || curTimelineID != kCityTimeline)
        return;
    CGlobalCommonMgr::SwitchGameScene(true, -1);
    UtilFGNotifyLua::NotifyLua(EnumFGNotifyLuaKey::user, EnumFGNotifyLuaAction::action_guidetolua, kCityNotice);
}

void TimelineManager::CleanUp() {
    // Does nothing when no cut-scene plays; otherwise the end callback runs here as well.
    ReleaseTimeline({});
    CloseAllLuaTimeline();
}

void TimelineManager::ReplaceShader(const Ref<Node>& go) {
    if (!go)
        return;
    for (const Ref<engine::Renderer>& renderer : go->GetComponentsInChildren<engine::Renderer>(Search::WithInactive))
        for (const Ref<engine::Material>& material : renderer->GetMaterials())
            if (material && material->GetShader())
                if (const Ref<engine::Shader> shader = engine::Shader::Find(material->GetShader()->Name()))
                    material->SetShader(shader);
}

}  // namespace kavo
