/*
 * Turns the stage's event rows into actions: ids are looked up one by one for the current map, and
 * the helper carries out each row by its type. The text overloads parse down to the id overloads,
 * which share one lookup and one send step. A batch's serial number travels with its events and
 * comes back through the completion callback, so the caller can count reports against the number
 * of events sent. The event's own id goes to the event bus instead.
 */
#include "fight/core/game_event_mgr.h"

#include "base/parse.h"
#include "base/text.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/config/tables/map_tables.h"
#include "fight/config/tables/spawn_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_map_area_obj.h"
#include "fight/core/c_map_area_obj_mgr.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_stage.h"
#include "fight/sync/fg_event_system_mgr.h"

namespace kavo {
namespace {

using KavoGame::GameEventType;

constexpr int32_t kCaptionMs = 4000;

// Gives 0 while there is no map; the table lookups then run with stage 0, and a miss there takes
// the usual missing-row path.
int32_t CurrentStage() {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    return map ? map->GetSceneId() : 0;
}

// A missing parameter reads as an empty string, so a row with too few parameters behaves like one
// with a blank parameter.
std::string Parameter(const std::vector<std::string>& para, size_t index) {
    return index < para.size() ? para[index] : std::string();
}

/// The event's completion: the batch hears it, then the bus.
void Complete(int32_t id, int32_t eventId, const GameEventComplete& onComplete) {
    // The two receivers hear different numbers: the callback gets the batch's serial number, the
    // bus the event's row id.
    if (onComplete)
        onComplete(id);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::EventID, FGEventArg(eventId));
}

// Each path reports to the callback once: from here for a missing row, a single monster or a
// refused group, otherwise from the group itself. A path without a report would leave a shot
// waiting for its start events.
void SpawnMonster(int32_t id, int32_t shotId, int32_t eventId, const std::vector<std::string>& para,
                  const GameEventComplete& onComplete) {
    const int32_t stageId = CurrentStage();
    const int32_t spawnerId = TryParseInt(Parameter(para, 0)).value_or(0);
    const auto* spawners = KavoGame::CsvMgr::Find<KavoGame::CsvMonsterSpawnerCfg>(KavoGame::eAC_CsvMonsterSpawnerCfg);
    const KavoGame::MonsterSpawnerCSV* row = spawners ? spawners->GetCSVData(stageId, spawnerId) : nullptr;
    SpawnMgr* spawner = SpawnMgr::CreateInstance(false);
    if (!row) {
        // Nothing can spawn, so nothing would ever report: the shot must not wait for it.
        KavoGame::Debuger::LogError("GameEvent", "刷怪点不存在 stage={0} id={1}", {stageId, spawnerId});
        Complete(id, eventId, onComplete);
        return;
    }
    // Only a count of exactly 1 takes this path; other numbers, 0 included, go through the group.
    if (row->MonsterNumber == 1) {
        const SpawnMonsterInfo info = SpawnMgr::CreateSpawnInfo(row->Id, shotId, stageId, row->IsPauseAi, false, false);
        spawner->SpawnMonster(info, row->SpawnType, Vector3(0), 0);
        Complete(id, eventId, onComplete);
        return;
    }
    const SpawnMonsterGroupInfo info = SpawnMgr::CreateSpawnGroupInfo(row->Id, shotId, stageId, id, false, false);
    if (!spawner->SpawnGroup(info, onComplete)) {
        // A group that was never made never reports either.
        Complete(id, eventId, onComplete);
        return;
    }
    // Only the bus is told here: calling Complete as well would count the group twice, now and
    // again when it has spawned. Bus listeners therefore hear of the event before the batch does.
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::EventID, FGEventArg(eventId));
}

// Parameter 0 is the area's data type, the optional parameter 1 whether to show it. A bad value is
// logged and leaves the area as it was; the caller completes the event regardless.
void ShowMapArea(const std::vector<std::string>& para) {
    const std::optional<int32_t> dataType = TryParseInt(Parameter(para, 0));
    if (!dataType) {
        KavoGame::Debuger::LogError("GameEvent", "事件参数错误 不是整数");
        return;
    }
    const std::shared_ptr<CMapAreaObj> area = CMapAreaObjMgr::GetByDataType(*dataType);
    if (!area) {
        KavoGame::Debuger::LogError("GameEvent", "不存在对应的区域Id{0}", {*dataType});
        return;
    }
    // With one parameter the area is shown. A second one that does not parse stops the event
    // rather than falling back to showing.
    bool show = true;
    if (para.size() > 1) {
        const std::optional<bool> flag = TryParseBool(para[1]);
        if (!flag) {
            KavoGame::Debuger::LogError("GameEvent", "展示区域参数错误{0}", {para[1]});
            return;
        }
        show = *flag;
    }
    area->SetShow(show);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::MapAreaGuard, FGEventArg::List{show, area});
}

// The scene event table is searched with the game event's own id, so both rows must share it; the
// event's parameters play no part.
void TriggerSceneEvent(int32_t eventId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvSceneEventCfg>(KavoGame::eAC_CsvSceneEventCfg);
    const KavoGame::SceneEventCSV* row = table ? table->GetCSV(eventId) : nullptr;
    if (!row) {
        KavoGame::Debuger::LogError("GameEvent", "场景事件不存在{0}", {eventId});
        return;
    }
    FightStage::Current().TriggerSceneEvent(row->GameName, row->Type, row->Para);
}

}  // namespace

// Cases that break share the completion at the end; a case that reports by itself must return, or
// the batch would count it twice. A type without a case does nothing yet still completes, so it
// cannot hold up its shot.
void DefaultGameEventHelper::SendEvent(int32_t id, int32_t shotId, int32_t eventType, int32_t eventId,
                                       const std::vector<std::string>& eventPara, const GameEventComplete& onComplete) {
    switch (static_cast<GameEventType>(eventType)) {
        case GameEventType::TestEvent:
            KavoGame::Debuger::LogError("TestEvent", "触发了测试事件 事件id={0}  {1}",
                                        {eventId, Parameter(eventPara, 0)});
            break;
        case GameEventType::SpawnMonster:
            SpawnMonster(id, shotId, eventId, eventPara, onComplete);
            return;
        case GameEventType::PlayTimeline:
            FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::PlayTimeline,
                                                         FGEventArg(TryParseInt(Parameter(eventPara, 0)).value_or(0)));
            CPlayerMgr::StopPlayerAction();
            break;
        case GameEventType::ShowMapAreaObj:
            ShowMapArea(eventPara);
            break;
        case GameEventType::MonsterAiActive: {
            // Parameter 0 is handed on as the pause flag, parameter 1 as the shot concerned, which
            // need not be the shot that sent the event. Unless both parse, the AI is left alone
            // and nothing is logged.
            const std::optional<bool> pause = TryParseBool(Parameter(eventPara, 0));
            const std::optional<int32_t> shot = TryParseInt(Parameter(eventPara, 1));
            if (pause && shot)
                CMonsterMgr::PauseMonsterAiByShot(*pause, *shot);
            break;
        }
        case GameEventType::SceneEvent:
            TriggerSceneEvent(eventId);
            break;
        case GameEventType::ShowTips:
            FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::ShowTips, FGEventArg(Parameter(eventPara, 0)));
            break;
        case GameEventType::ShowCaption:
            FightStage::Current().ShowCaption(Parameter(eventPara, 0), kCaptionMs);
            break;
        case GameEventType::PatrolSpawnMonster:
            break;
    }
    Complete(id, eventId, onComplete);
}

// The new helper replaces a custom one, so a custom helper has to be set after this call.
void GameEventMgr::Init() {
    BaseSingleton::Init();
    m_CustomGameEventHelper = std::make_shared<DefaultGameEventHelper>();
}

int32_t GameEventMgr::CameraEventConvert(std::string_view input) {
    return TryParseInt(input).value_or(0);
}

const KavoGame::GameEventCSV* GameEventMgr::FindRow(int32_t eventId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvGameEventCfg>(KavoGame::eAC_CsvGameEventCfg);
    const KavoGame::GameEventCSV* row = table ? table->GetCSVData(CurrentStage(), eventId) : nullptr;
    if (!row)
        KavoGame::Debuger::LogError("GameShot", "EventId {0} is Not Exist", {eventId});
    return row;
}

void GameEventMgr::Send(int32_t serialId, int32_t shotId, const KavoGame::GameEventCSV& row,
                        const GameEventComplete& onComplete) {
    // Covers a send that comes before Init or after the helper was set to null.
    if (!m_CustomGameEventHelper)
        m_CustomGameEventHelper = std::make_shared<DefaultGameEventHelper>();
    // Copies: the event may reload the tables or start a new stage.
    const std::shared_ptr<GameEventHelperBase> helper = m_CustomGameEventHelper;
    const KavoGame::GameEventCSV event = row;
    helper->SendEvent(serialId, shotId, static_cast<int32_t>(event.GameEventType), event.Id, event.EventParas,
                      onComplete);
}

int32_t GameEventMgr::TriggerGameEvents(int32_t serialId, int32_t shotId, const std::vector<int32_t>& eventIds,
                                        const GameEventComplete& onComplete) {
    // The count of 1 matches the one completion given here, so a caller that subtracts reports
    // from the count ends at 0.
    if (eventIds.empty()) {
        if (onComplete)
            onComplete(serialId);
        return 1;
    }
    int32_t sent = 0;
    // Zeros and ids without a row are skipped and not counted: {5, 0, 9} with no row for 9 sends
    // one event and returns 1. If nothing is left, the result is 0 and the callback stays silent,
    // so the caller must treat 0 as already complete. The list has to outlive the loop even if an
    // event replaces its owner.
    for (const int32_t eventId : eventIds) {
        if (eventId == 0)
            continue;
        // Looked up just before its own send, since an earlier event of the batch may have changed
        // the map.
        if (const KavoGame::GameEventCSV* row = FindRow(eventId)) {
            ++sent;
            Send(serialId, shotId, *row, onComplete);
        }
    }
    return sent;
}

int32_t GameEventMgr::TriggerGameEvents(int32_t serialId, int32_t shotId, std::string_view eventsString,
                                        const GameEventComplete& onComplete) {
    return TriggerGameEvents(serialId, shotId, Split(eventsString, ';'), onComplete);
}

int32_t GameEventMgr::TriggerGameEvents(int32_t serialId, int32_t shotId, const std::vector<std::string>& eventArray,
                                        const GameEventComplete& onComplete) {
    std::vector<int32_t> ids;
    ids.reserve(eventArray.size());
    // Text that is no number becomes 0, which the id overload skips: "3;x;5" turns into {3, 0, 5},
    // so at most two events go out.
    for (const std::string& text : eventArray)
        ids.push_back(CameraEventConvert(text));
    return TriggerGameEvents(serialId, shotId, ids, onComplete);
}

bool GameEventMgr::TriggerGameEvent(int32_t serialId, int32_t shotId, int32_t eventId,
                                    const GameEventComplete& onComplete) {
    if (eventId == 0) {
        if (onComplete)
            onComplete(serialId);
        return false;
    }
    const KavoGame::GameEventCSV* row = FindRow(eventId);
    // Unlike event 0, an id without a row leaves the callback uncalled, so false alone does not
    // tell whether a completion came.
    if (!row)
        return false;
    Send(serialId, shotId, *row, onComplete);
    return true;
}

bool GameEventMgr::TriggerGameEvent(int32_t serialId, int32_t shotId, std::string_view eventPara,
                                    const GameEventComplete& onComplete) {
    return TriggerGameEvent(serialId, shotId, CameraEventConvert(eventPara), onComplete);
}

}  // namespace kavo
