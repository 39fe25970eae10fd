#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/singleton.h"
#include "fight/config/tables/event_tables.h"
#include "fight/core/game_conditionals.h"
#include "fight/core/game_shot_run.h"

namespace kavo {

/// The steps of a running shot, one per logic frame.
enum class GameShotState : int32_t {
    None = 0,
    StartEventBegin = 1,
    GameShotTransition = 2,
    GameShotCheck = 3,
    EndEventCheck = 4,
    Idle = 5,
};

/// One running shot of the stage: its row, its step, the time spent in it and its completion condition.
class GameShot {
public:
    /// Without a helper the shot has no condition and counts as complete.
    GameShot(KavoGame::GameShotCSV drGameShot, std::shared_ptr<GameConditionalHelperBase> contionalHelper);

    int32_t Id() const { return drGameShot.WaveId; }
    const std::optional<std::vector<int32_t>>& StartEvents() const { return drGameShot.StartEvents; }
    const std::optional<std::vector<int32_t>>& EndEvents() const { return drGameShot.EndEvents; }

    /// True without a condition.
    bool DetectionCompleteConditions() const;
    /// Releases the condition through its helper; a second call does nothing.
    void Destroy();

    void Play() {
        DurationTime = 0;
        State = GameShotState::StartEventBegin;
    }
    void StartEventTransition() { State = GameShotState::GameShotTransition; }
    void StartTransitionOver() { State = GameShotState::GameShotCheck; }
    void EndEventBegin() { State = GameShotState::EndEventCheck; }
    void ChangeIdle() { State = GameShotState::Idle; }
    void Update(int32_t interval) { DurationTime += interval; }
    void StartEventTriggerComplete() { IsStartTriggered = true; }
    void EndEventTriggerComplete() { IsEndTriggered = true; }

    KavoGame::GameShotCSV drGameShot;
    GameShotState State = GameShotState::None;
    std::shared_ptr<GameConditionalHelperBase> contionalHelper;
    /// Milliseconds.
    int32_t DurationTime = 0;
    bool IsStartTriggered = false;
    /// Recorded only; nothing waits for it.
    bool IsEndTriggered = false;
    GameConditionalPtr CompleteComdition;
};

using GameShotPtr = std::shared_ptr<GameShot>;

/// Runs a stage's shots (waves) in ascending `WaveId`: each fires its start events, waits for them and for its
/// completion condition, fires its end events and hands over to the next; after the last, the all-shots-over handler
/// hears the last shot's id. Everything runs inside the logic frame: the main scene ticks it after its things and
/// before the spawner. The shots belong to the current fight's session (`GameShotRun`).
class GameShotMgr final : public ServerSingleton<GameShotMgr> {
public:
    static constexpr int32_t kTickMs = 32;

    using BaseSingleton::Init;
    void Init(int32_t stageId);
    void InitData();
    /// The stage's rows of the shot table; a stage without rows is logged and plays nothing.
    void SetDefaultShots();
    /// Sorted stably by `WaveId`.
    void SetShots(std::vector<KavoGame::GameShotCSV> shots);
    void SetAllShotOverHandler(std::function<void(int32_t)> callback) { Run().allShotOVer = std::move(callback); }
    void SetIsCheckCondition(bool check) { Run().IsCheckCondition = check; }
    void Play() { Run().IsPlaying = true; }
    void Stop() { Run().IsPlaying = false; }
    void SetWaitTrigger(bool active) { Run().WaitTrigger = active; }

    void BeginShot() { PlayShotWithIndex(0); }
    bool PlayShotWithIndex(int32_t index);
    bool PlayShot(int32_t shotId);
    bool PlayNext();
    void Tick(int32_t frame);
    void UpdateShot(int32_t interval);
    void TriggerGameShot(const GameShotPtr& gameShot, int32_t type);
    void OnGameShotStart(const GameShotPtr& gameShot) { TriggerGameShot(gameShot, 0); }
    void OnGameShotComplete(const GameShotPtr& gameShot) { TriggerGameShot(gameShot, 1); }

    /// Ends the sequence at once; the handler hears -1.
    void JumpToEnd();
    void ClearShot(int32_t shotId);
    void ClearAllShot() { ClearCurShot(); }
    void Destroy() override { ClearCurShot(); }

    /// The completion handler of every event of a batch; a completion may come before its batch is registered.
    void OnInnerEventComplete(int32_t index);
    void SetWaitCompleteInfo(int32_t index, int32_t shotId, int32_t type, int32_t count,
                             std::function<void(int32_t)> action);
    /// Dropped unless the shot is the current one.
    void OnShotEventTriggerComplete(int32_t shotId, int32_t type);

    int32_t GetCurShotID() const { return CurShot() ? CurShot()->Id() : -1; }
    int32_t GetPreShotID() const { return Run().preShot ? Run().preShot->Id() : -1; }
    int32_t GetShotIdByIndex() const;
    bool CurShotsOver() const { return !CurShot(); }
    int32_t DurationTime() const { return Run().m_durationTime; }
    const GameShotPtr& CurShot() const { return Run().curShot; }

    /// The current fight's shots.
    static GameShotRun& Run();

private:
    void ClearCurShot();
    void StartShot(int32_t index);
    /// The master's first skill takes the late animation from a stage's later shots on.
    void ReplaceMasterSkillAnimation() const;
};

}  // namespace kavo
