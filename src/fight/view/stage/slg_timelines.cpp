/*
 * Runs the timelines that scripts place in the home city, beside the single cut-scene that
 * PlayTimeLine handles. PlayTimeLineByLua files the placement and the entity handle by timeline
 * id, OnSLGTimelineLoad finds the id again from the handle and places the entity, and
 * ReleaseSLGTimeline drops both entries with the entity. Timeline 1027 is also a guided sequence:
 * OnGuideInfo picks the delay factor, then HandleTL1027 resumes the director and schedules the
 * pause and the notice that end the step.
 */
#include "base/console.h"
#include "fight/core/debuger.h"
#include "fight/sync/game_server_manager.h"
#include "fight/troops/c_slg_map.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "fight/ui/guide/game_archive_mgr.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "platform/engine/animation/timeline.h"

namespace kavo {
namespace {

/// The guided sequence of the home city, stepped by the tutorial scripts.
constexpr int32_t kGuidedTimeline = 1027;
constexpr int32_t kGuidedStartMs = 1000;
constexpr float kSlgTimelineScale = 0.001f;

CFrameTimeMgr& Timers() {
    return *CFrameTimeMgr::CreateInstance(true);
}

/// The frame timers gain a second advance in each logic frame that runs, so they go twice as fast then.
bool LogicFramesRun() {
    const GameServerManager& logic = *GameServerManager::Instance();
    const std::shared_ptr<GameServerContext>& context = logic.Context();
    return logic.IsRunning() && context && context->isBeignControl && logic.GetFSPManager() && !logic.IsPause();
}

void Notify(const std::string& text) {
    UtilFGNotifyLua::NotifyLua(EnumFGNotifyLuaKey::user, EnumFGNotifyLuaAction::action_guidetolua, text);
}

}  // namespace

void TimelineManager::PlayTimeLineByLua(int32_t obj, Vector3 position, Vector3 rotation, Action /*endCallback*/) {
    // A listed id is loading or loaded already, so a second request changes nothing, not even the
    // placement.
    if (SLGTLList.Find(obj))
        return;
    const KavoGame::TimelineCsvData* row = FindRow(obj);
    if (!row)
        return;
    SLGTLPosition.Set(obj, {position, rotation});
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_resID = row->TimelineResId;
    info->m_ilayer = row->Layer;
    const int32_t handle =
        EntityMgr::CreateInstance(true)->CreateEntity(eEntityType::eNone, info, [](const NewEntityPtr& entity) {
            if (TimelineManager* self = Instance())
                self->OnSLGTimelineLoad(entity);
        });
    SLGTLList.Set(obj, handle);
}

void TimelineManager::OnSLGTimelineLoad(const NewEntityPtr& entity) {
    if (!entity)
        return;
    const int32_t handle = entity->GetHandle();
    const int32_t* id = nullptr;
    // The list is keyed by timeline id, so the handle is searched for among its values. A timeline
    // released while it was loading is gone from the list, and its entity is then left untouched.
    for (const auto& [timeline, entityId] : SLGTLList)
        if (entityId == handle)
            id = &timeline;
    const std::array<Vector3, 2>* placement = id ? SLGTLPosition.Find(*id) : nullptr;
    if (!placement)
        return;
    const int32_t timeline = *id;
    // The stored position is local to the home city, whose axis the troop map knows; without that map it stands as a
    // world position.
    const auto map = std::dynamic_pointer_cast<CSLGMap>(CMapMgr::GetSlgScene());
    entity->SetScale(Vector3(kSlgTimelineScale));
    entity->SetPos(map ? map->LocalPosToVec3((*placement)[0]) : (*placement)[0]);
    entity->SetDirection((*placement)[1]);
    // The sequence starts from the load because its first step pauses the director, which cannot
    // be reached before the entity has its object.
    if (timeline == kGuidedTimeline)
        Timers().RegisterEvent(kGuidedStartMs, [] {
            if (TimelineManager* self = Instance())
                self->OnGuideInfo(1000);
        });
    if (const Ref<Node>& object = entity->GetObject())
        object->SetActive(true);
}

// Answers null while the timeline is not listed or its entity has no object yet.
Ref<Node> TimelineManager::ShowSLGTimeline(int32_t id) {
    const int32_t* handle = SLGTLList.Find(id);
    const NewEntityPtr entity = handle ? EntityMgr::CreateInstance(true)->GetEnity(*handle) : nullptr;
    const Ref<Node> object = entity ? entity->GetObject() : nullptr;
    if (object)
        object->SetActive(true);
    return object;
}

void TimelineManager::ReleaseSLGTimeline(int32_t timelineId) {
    const int32_t* handle = SLGTLList.Find(timelineId);
    if (!handle) {
        console::LogError("需要释放的SLGTimeline不存在");
        return;
    }
    // Copied out first: the pointer leads into SLGTLList, whose entry is removed next.
    const int32_t entity = *handle;
    SLGTLList.Remove(timelineId);
    SLGTLPosition.Remove(timelineId);
    EntityMgr::CreateInstance(true)->RemoveEntity(entity, false);
}

void TimelineManager::CloseAllLuaTimeline() {
    for (const int32_t id : SLGTLList.Keys())
        ReleaseSLGTimeline(id);
}

void TimelineManager::OnGuideInfo(int32_t guideId) {
    // The delays of the sequence are meant in seconds of play, whichever speed the timers run at.
    timeScale = LogicFramesRun() ? 2 : 1;
    HandleTL1027(guideId);
}

// Ends one step of the guided sequence: the picture stands still before the scripts hear of it.
// Outside test mode nothing moves on until OnGuideInfo brings the next id; with isTest the step in
// next starts at once, with the delay factor already in use.
void TimelineManager::StopGuidedStep(const Ref<engine::PlayableDirector>& guided, const std::string& notice,
                                     int32_t next) {
    if (guided)
        guided->Pause();
    Notify(notice);
    if (isTest)
        HandleTL1027(next);
}

// The sequence has to be listed, loaded and hold a director, or the step is dropped. A step that
// plays sets the director going and leaves its end to a timer.
void TimelineManager::HandleTL1027(int32_t id) {
    const int32_t* handle = SLGTLList.Find(kGuidedTimeline);
    if (!handle)
        return;
    const NewEntityPtr entity = EntityMgr::CreateInstance(true)->GetEnity(*handle);
    const Ref<Node> object = entity ? entity->GetObject() : nullptr;
    if (!object) {
        KavoGame::Debuger::LogError("load ResEntity failed:", "1027");
        return;
    }
    const Ref<engine::PlayableDirector> guided =
        object->GetComponentInChildren<engine::PlayableDirector>(Search::WithInactive);
    if (!guided)
        return;
    // Taken once per step, so that the notice and the pause of one step are stretched alike. A
    // delay of 3500 at factor 2 is registered as 7000, which timers that advance twice in a logic
    // frame pass in 3.5 seconds.
    const int32_t scale = timeScale;
    // Each delayed step finds the director again: the timeline may have been closed meanwhile.
    const auto after = [scale](int32_t ms,
                               std::function<void(TimelineManager&, const Ref<engine::PlayableDirector>&)> step) {
        Timers().RegisterEvent(ms * scale, [step = std::move(step)] {
            TimelineManager* self = Instance();
            const int32_t* live = self ? self->SLGTLList.Find(kGuidedTimeline) : nullptr;
            const NewEntityPtr timeline = live ? EntityMgr::CreateInstance(true)->GetEnity(*live) : nullptr;
            const Ref<Node> node = timeline ? timeline->GetObject() : nullptr;
            // The object may be there without a director; StopGuidedStep allows for a null one.
            if (node)
                step(*self, node->GetComponentInChildren<engine::PlayableDirector>(Search::WithInactive));
        });
    };
    const auto stop = [after](int32_t ms, std::string notice, int32_t next) {
        after(ms, [notice = std::move(notice), next](TimelineManager& self, const Ref<engine::PlayableDirector>& d) {
            self.StopGuidedStep(d, notice, next);
        });
    };
    // Each step goes on, then jumps to where it begins.
    const auto resumeAt = [&guided](std::optional<double> seconds) {
        // The reference to guided holds because resumeAt is called within this method and not from
        // a timer. Without a time the director goes on from where the last step paused it.
        guided->Play();
        if (seconds)
            guided->SetTime(*seconds);
    };
    switch (id) {
        case 1000:
            guided->Pause();
            break;
        // From 2.9 seconds the director runs about 3.5 more and is paused near 6.4. Notice 1002
        // goes out on the way, near 4.9, without a stop. Step 1005 then jumps ahead to 8.
        case 1001:
            resumeAt(2.9);
            after(2000, [](TimelineManager&, const Ref<engine::PlayableDirector>&) { Notify("1002"); });
            stop(3500, "1004", 1005);
            break;
        case 1005:
            resumeAt(8);
            stop(3000, "1006", 1007);
            break;
        case 1007:
            object->SetActive(true);
            resumeAt(OffsetTL);
            stop(11000, "1008", 1009);
            break;
        case 1009:
            resumeAt(OffsetTL + 16);
            stop(1600, "1010", 1011);
            break;
        // Goes on from where step 1009 stopped, near OffsetTL + 17.6, and pauses near OffsetTL +
        // 19.6.
        case 1011:
            resumeAt(std::nullopt);
            stop(2000, "1012", 1013);
            break;
        // The last step closes the timeline instead of pausing it, so there is no following id for
        // test mode to start.
        case 1013:
            resumeAt(OffsetTL + 23);
            after(3600, [](TimelineManager& self, const Ref<engine::PlayableDirector>&) {
                Notify("1014");
                self.CloseTimelineByLua(kGuidedTimeline);
                GameArchiveMgr::CreateInstance(false)->SetArchiveNode(GameArchiveNode::FightWithABTEnd);
            });
            break;
        default:
            break;
    }
}

}  // namespace kavo
