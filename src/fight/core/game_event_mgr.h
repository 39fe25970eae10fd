#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "fight/config/tables/event_tables.h"

namespace kavo {

/// Hears the completion of one event with its batch's serial number.
using GameEventComplete = std::function<void(int32_t)>;

class IGameEventHelper {
public:
    virtual ~IGameEventHelper() = default;
    /// `id` is the batch's serial number, `eventId` the row's id; `onComplete` may be empty and is called exactly
    /// once, now or later.
    virtual void SendEvent(int32_t id, int32_t shotId, int32_t eventType, int32_t eventId,
                           const std::vector<std::string>& eventPara, const GameEventComplete& onComplete) = 0;
};

class GameEventHelperBase : public IGameEventHelper {};

/// Carries out the stage's events: monsters, cut-scenes, map areas, monster AI by shot, scene objects, tips and
/// captions. Every event completes, a failed one too; only a monster group completes later, when it has spawned.
class DefaultGameEventHelper final : public GameEventHelperBase {
public:
    void SendEvent(int32_t id, int32_t shotId, int32_t eventType, int32_t eventId,
                   const std::vector<std::string>& eventPara, const GameEventComplete& onComplete) override;
};

/// Finds the current stage's event rows and hands each to its helper. Runs inside the logic frame.
class GameEventMgr final : public ServerSingleton<GameEventMgr> {
public:
    /// Runs at every stage start and replaces the helper.
    void Init() override;

    /// Returns the number of events sent; with no ids the completion comes at once and the count is 1.
    int32_t TriggerGameEvents(int32_t serialId, int32_t shotId, const std::vector<int32_t>& eventIds,
                              const GameEventComplete& onComplete);
    /// Ids separated by ";".
    int32_t TriggerGameEvents(int32_t serialId, int32_t shotId, std::string_view eventsString,
                              const GameEventComplete& onComplete);
    int32_t TriggerGameEvents(int32_t serialId, int32_t shotId, const std::vector<std::string>& eventArray,
                              const GameEventComplete& onComplete);
    /// Event 0 completes at once and gives false; an id without a row is logged and gives false.
    bool TriggerGameEvent(int32_t serialId, int32_t shotId, int32_t eventId, const GameEventComplete& onComplete);
    bool TriggerGameEvent(int32_t serialId, int32_t shotId, std::string_view eventPara,
                          const GameEventComplete& onComplete);
    void ClearData() {}

    /// The next serial number of a batch.
    static int32_t GenerateEventIndex() { return s_EventIndex++; }
    /// 0 for a text that is no number.
    static int32_t CameraEventConvert(std::string_view input);

    std::shared_ptr<GameEventHelperBase> m_CustomGameEventHelper;
    /// Keeps counting across stages, so that a late completion of one stage never meets a batch of the next.
    static inline int32_t s_EventIndex = 0;

private:
    /// The current map's row of the id; logged when missing.
    static const KavoGame::GameEventCSV* FindRow(int32_t eventId);
    void Send(int32_t serialId, int32_t shotId, const KavoGame::GameEventCSV& row, const GameEventComplete& onComplete);
};

}  // namespace kavo
