/*
 * Drives the stage's shots as a state machine that moves at most one step per update: start
 * events, a short transition, the completion check, end events, then the next shot. Its state
 * lives in the fight session's run, not in the manager. Event batches are tied to their shot by
 * serial number and counted until the last event has reported. Init comes first, then the shot
 * list, then the first shot, because Init empties the list.
 */
#include "fight/core/game_shot_mgr.h"

#include <algorithm>

#include "base/text.h"
#include "fight/core/c_player.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_session.h"
#include "fight/core/game_event_mgr.h"
#include "fight/core/logic_view.h"

namespace kavo {
namespace {

/// Stages whose later shots give the master's first skill its late animation, from this shot index on.
struct LateAnimationStage {
    int32_t stageId;
    // Zero-based and inclusive. It is compared with the index of the shot being left, since
    // PlayNext checks before it advances: for stage 3 the change first happens when index 2 hands
    // over.
    int32_t fromIndex;
};
constexpr LateAnimationStage kLateAnimationStages[] = {{3, 2}, {4, 10}};
constexpr int32_t kLateSkillAnimation = 107;

constexpr int32_t kStartEvents = 0;
constexpr int32_t kEndEvents = 1;
/// Start events that complete at once still leave the transition a few milliseconds.
constexpr int32_t kTransitionMs = 5;

}  // namespace

// The argument text is split at '|' and empty pieces are dropped, so "8||2" gives two arguments.
// The condition is made together with the shot, before its start events, so a time limit also
// covers the frames those events take.
GameShot::GameShot(KavoGame::GameShotCSV row, std::shared_ptr<GameConditionalHelperBase> helper)
    : drGameShot(std::move(row)), contionalHelper(std::move(helper)) {
    // From here on only the members may be read, as both parameters have been moved out.
    if (!contionalHelper)
        return;
    const std::vector<std::string> args = SplitNonEmpty(drGameShot.CompleteArg, '|');
    CompleteComdition = contionalHelper->CreateCondtion(drGameShot.WaveId, drGameShot.CompleteContionalId, args);
}

bool GameShot::DetectionCompleteConditions() const {
    return !CompleteComdition || CompleteComdition->IsMathConditional();
}

void GameShot::Destroy() {
    // Detached before the helper sees it, so a nested call finds nothing to release. A shot
    // without its condition counts as complete from then on.
    if (const GameConditionalPtr condition = std::exchange(CompleteComdition, nullptr); condition && contionalHelper)
        contionalHelper->DestroyCondition(condition);
}

GameShotRun::~GameShotRun() {
    // The handler goes first, so releasing the shot cannot reach it any more.
    allShotOVer = nullptr;
    if (const GameShotPtr shot = std::exchange(curShot, nullptr))
        shot->Destroy();
}

GameShotRun& GameShotMgr::Run() {
    return FightSession::Current().m_shots;
}

void GameShotMgr::Init(int32_t stageId) {
    Run().curStageId = stageId;
    InitData();
    Run().IsPlaying = true;
    Run().IsCheckCondition = true;
}

// Empties the run but keeps the stage id, the all-shots-over handler and the playing flags. With
// the waiting batches dropped, a late report finds no entry and cannot complete a shot of the new
// list.
void GameShotMgr::InitData() {
    Run().m_CurShotIndex = 0;
    ClearCurShot();
    GameShotRun& run = Run();
    run.preShot = nullptr;
    run.CurGameShots.clear();
    run.m_durationTime = 0;
    run.waitCompleteDic.Clear();
}

// Reads the stage id that Init stored. If the stage has no rows, the shot list stays as it was;
// null rows are skipped.
void GameShotMgr::SetDefaultShots() {
    const int32_t stageId = Run().curStageId;
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvGameShotCfg>(KavoGame::eAC_CsvGameShotCfg);
    const auto* rows = table ? table->m_Data.Find(stageId) : nullptr;
    if (!rows || rows->empty()) {
        KavoGame::Debuger::LogError("GameShot", "Stage {0} is Not Exist", {stageId});
        return;
    }
    std::vector<KavoGame::GameShotCSV> shots;
    for (const std::shared_ptr<KavoGame::GameShotCSV>& row : *rows)
        if (row)
            shots.push_back(*row);
    SetShots(std::move(shots));
}

void GameShotMgr::SetShots(std::vector<KavoGame::GameShotCSV> shots) {
    std::vector<KavoGame::GameShotCSV>& rows = Run().CurGameShots;
    rows = std::move(shots);
    // Shot indices refer to this sorted order: WaveIds 30, 10, 20 become 10, 20, 30, so index 0 is
    // shot 10. Of rows with equal ids, PlayShot finds the first.
    std::ranges::stable_sort(rows, {}, &KavoGame::GameShotCSV::WaveId);
}

bool GameShotMgr::PlayShotWithIndex(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(Run().CurGameShots.size()))
        return false;
    StartShot(index);
    return true;
}

bool GameShotMgr::PlayShot(int32_t shotId) {
    const std::vector<KavoGame::GameShotCSV>& rows = Run().CurGameShots;
    const auto found = std::ranges::find(rows, shotId, &KavoGame::GameShotCSV::WaveId);
    if (found == rows.end())
        return false;
    StartShot(static_cast<int32_t>(found - rows.begin()));
    return true;
}

// Callers have checked the index. The shot only becomes current here; its start events fire in a
// later update. The displaced shot stays as preShot so that its id can still be asked, and the
// next start releases its condition if it was replaced before it ended.
void GameShotMgr::StartShot(int32_t index) {
    GameShotRun& run = Run();
    if (run.preShot)
        run.preShot->Destroy();
    run.preShot = run.curShot;
    run.curShot = std::make_shared<GameShot>(run.CurGameShots[static_cast<size_t>(index)],
                                             std::make_shared<DefaultContionalHelper>());
    run.m_CurShotIndex = index;
}

// With three rows, index 1 moves on to 2; at index 2 the sum 3 is not below 3, so the handler
// hears the last shot's id. That shot is still current when the handler is called.
bool GameShotMgr::PlayNext() {
    ReplaceMasterSkillAnimation();
    if (const GameShotRun& run = Run(); run.m_CurShotIndex + 1 < static_cast<int32_t>(run.CurGameShots.size()))
        return PlayShotWithIndex(run.m_CurShotIndex + 1);
    const int32_t lastId = GetCurShotID();
    // Moved out first: the handler may start a new stage or clear the handler.
    if (const std::function<void(int32_t)> handler = Run().allShotOVer)
        handler(lastId);
    ClearCurShot();
    Run().m_CurShotIndex = 0;
    return false;
}

void GameShotMgr::ReplaceMasterSkillAnimation() const {
    const GameShotRun& run = Run();
    const bool late = std::ranges::any_of(kLateAnimationStages, [&run](const LateAnimationStage& stage) {
        return run.curStageId == stage.stageId && run.m_CurShotIndex >= stage.fromIndex;
    });
    if (!late)
        return;
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    if (master && master->GetMtBase())
        master->GetMtBase()->ReplaceSkillAnim(master->GetSkillIdByIndex(0), kLateSkillAnimation);
}

void GameShotMgr::Tick(int32_t /*frame*/) {
    GameShotRun& run = Run();
    if (!run.IsPlaying)
        return;
    // The time of the whole sequence, not of one shot; while stopped, neither this time nor the
    // steps advance.
    run.m_durationTime += kTickMs;
    UpdateShot(kTickMs);
}

void GameShotMgr::UpdateShot(int32_t interval) {
    // A strong local: the events and the handler may replace or clear the current shot.
    const GameShotPtr shot = CurShot();
    if (!shot)
        return;
    // With 32 ms ticks, call 1 fires the start events, call 3 reaches the check, call 4 first asks
    // the condition, call 5 releases it and call 6 runs PlayNext. A shot therefore takes at least
    // six calls.
    switch (shot->State) {
        case GameShotState::None:
            // A shot started by PlayNext was already credited one interval at the end of that
            // call, so its time starts over here.
            shot->DurationTime = 0;
            // The step advances before the events go out, so an update reached from inside them
            // cannot fire them a second time.
            shot->State = GameShotState::StartEventBegin;
            TriggerGameShot(shot, kStartEvents);
            break;
        case GameShotState::StartEventBegin:
            shot->State = GameShotState::GameShotTransition;
            break;
        case GameShotState::GameShotTransition:
            // With 32 ms ticks the first test sees 64 and passes. With an interval of 2 it would
            // see 4 and fail, and the next would see 6 and pass.
            if (shot->DurationTime > kTransitionMs)
                shot->State = GameShotState::GameShotCheck;
            break;
        case GameShotState::GameShotCheck:
            // The order matters: the condition is not asked until the start events have reported,
            // monster groups included. While checking is switched off, the shot stays in this
            // step.
            if (Run().IsCheckCondition && shot->IsStartTriggered && shot->DetectionCompleteConditions()) {
                shot->State = GameShotState::EndEventCheck;
                TriggerGameShot(shot, kEndEvents);
            }
            break;
        case GameShotState::EndEventCheck:
            shot->Destroy();
            shot->State = GameShotState::Idle;
            break;
        case GameShotState::Idle:
            PlayNext();
            break;
    }
    // Read again because the step may have changed the current shot; the interval goes to the new
    // one.
    if (const GameShotPtr& current = CurShot())
        current->Update(interval);
}

void GameShotMgr::TriggerGameShot(const GameShotPtr& gameShot, int32_t type) {
    if (!gameShot || (type != kStartEvents && type != kEndEvents))
        return;
    const std::optional<std::vector<int32_t>>& events =
        type == kStartEvents ? gameShot->StartEvents() : gameShot->EndEvents();
    const int32_t shotId = gameShot->Id();
    // No event would ever report, so the completion is given here; otherwise the shot could not
    // pass its check.
    if (!events || events->empty()) {
        OnShotEventTriggerComplete(shotId, type);
        return;
    }
    const int32_t serial = GameEventMgr::GenerateEventIndex();
    // Captures nothing and looks the manager up when called, since a monster group may report
    // after this method has returned.
    const auto complete = [](int32_t index) {
        if (GameShotMgr* shots = GameShotMgr::Instance())
            shots->OnInnerEventComplete(index);
    };
    // A copy: the events may replace the shot and its row.
    const std::vector<int32_t> ids = *events;
    const int32_t sent = GameEventMgr::CreateInstance(false)->TriggerGameEvents(serial, shotId, ids, complete);
    // The count is known only after sending, so reports that arrive during the send are held under
    // the serial number until this call settles them.
    SetWaitCompleteInfo(serial, shotId, type, sent, complete);
}

// Reports ahead of the registration count below zero: the first stores -1, the second makes it -2.
// After the registration the count falls towards 1, and the report that finds 1 is the last.
void GameShotMgr::OnInnerEventComplete(int32_t index) {
    OrderedMap<int32_t, EventCompleteInfo>& waiting = Run().waitCompleteDic;
    EventCompleteInfo* entry = waiting.Find(index);
    if (!entry) {
        waiting.Set(index, {0, 0, -1, nullptr});
        return;
    }
    if (entry->Count == 1) {
        // Copied before the removal, which ends the entry the pointer refers to.
        const EventCompleteInfo done = *entry;
        waiting.Remove(index);
        OnShotEventTriggerComplete(done.ShotId, done.Type);
        return;
    }
    --entry->Count;
}

void GameShotMgr::SetWaitCompleteInfo(int32_t index, int32_t shotId, int32_t type, int32_t count,
                                      std::function<void(int32_t)> action) {
    OrderedMap<int32_t, EventCompleteInfo>& waiting = Run().waitCompleteDic;
    if (const EventCompleteInfo* entry = waiting.Find(index)) {
        // Early reports are stored as a negative count: 3 sent with 2 already reported leaves 3 +
        // (-2) = 1 to wait for, while 2 sent with 2 reported leaves 0 and completes at once.
        const int32_t left = count + entry->Count;
        if (left <= 0) {
            waiting.Remove(index);
            OnShotEventTriggerComplete(shotId, type);
            return;
        }
        waiting.Set(index, {shotId, type, left, std::move(action)});
        return;
    }
    // Nothing was sent, for instance because no id had a row, so no report will come.
    if (count == 0) {
        OnShotEventTriggerComplete(shotId, type);
        return;
    }
    waiting.Set(index, {shotId, type, count, std::move(action)});
}

void GameShotMgr::OnShotEventTriggerComplete(int32_t shotId, int32_t type) {
    const GameShotPtr& shot = CurShot();
    // A monster group of an earlier shot may report late; without this test it would mark the
    // current shot's events as done.
    if (!shot || shot->Id() != shotId)
        return;
    if (type == kStartEvents)
        shot->StartEventTriggerComplete();
    else if (type == kEndEvents)
        shot->EndEventTriggerComplete();
}

// The shot is cleared first, so the handler finds none, and nothing is cleared afterwards, so a
// shot the handler starts stays current. The handler is copied because it may replace itself while
// running.
void GameShotMgr::JumpToEnd() {
    ClearCurShot();
    if (const std::function<void(int32_t)> handler = Run().allShotOVer)
        handler(-1);
}

// Neither the handler nor the next shot follows; updates do nothing until another shot is started.
void GameShotMgr::ClearShot(int32_t shotId) {
    if (const GameShotPtr& shot = CurShot(); shot && shot->Id() == shotId)
        ClearCurShot();
}

// Goes by the stored index, not by the current shot: after ClearShot it still gives the id at that
// index, where GetCurShotID gives -1. An empty list gives -1.
int32_t GameShotMgr::GetShotIdByIndex() const {
    const GameShotRun& run = Run();
    if (run.m_CurShotIndex < 0 || run.m_CurShotIndex >= static_cast<int32_t>(run.CurGameShots.size()))
        return -1;
    return run.CurGameShots[static_cast<size_t>(run.m_CurShotIndex)].WaveId;
}

// The previous shot is left alone, so GetPreShotID still answers after a clear.
void GameShotMgr::ClearCurShot() {
    if (const GameShotPtr shot = std::exchange(Run().curShot, nullptr))
        shot->Destroy();
}

}  // namespace kavo
