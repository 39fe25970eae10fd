#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "fight/config/tables/event_tables.h"

namespace kavo {

class GameShot;

/// One batch of a shot's events still waiting for completions.
struct EventCompleteInfo {
    int32_t ShotId = 0;
    /// 0 start events, 1 end events.
    int32_t Type = 0;
    /// Completions still awaited; negative while completions came before the batch was registered.
    int32_t Count = 0;
    std::function<void(int32_t)> complete;
};

/// The shots of one fight's stage, a part of its session (`FightSession::m_shots`): the rows, the current and the
/// previous shot, the flags and the batches awaited. A start begins with none playing, and the leaving drops them
/// with the session.
struct GameShotRun {
    GameShotRun() = default;
    GameShotRun(const GameShotRun&) = delete;
    GameShotRun& operator=(const GameShotRun&) = delete;
    /// Lets go of the all-shots-over handler before anything else goes, so that it never hears a fight that is
    /// ending, then releases the current shot's condition.
    ~GameShotRun();

    std::vector<KavoGame::GameShotCSV> CurGameShots;
    int32_t m_CurShotIndex = 0;
    int32_t curStageId = -1;
    std::shared_ptr<GameShot> preShot;
    std::shared_ptr<GameShot> curShot;
    int32_t m_durationTime = 0;
    bool IsPlaying = false;
    bool IsCheckCondition = false;
    bool WaitTrigger = false;
    std::function<void(int32_t)> allShotOVer;
    OrderedMap<int32_t, EventCompleteInfo> waitCompleteDic;
};

}  // namespace kavo
