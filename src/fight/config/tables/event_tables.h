#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/logic/vector2d.h"
#include "fight/config/tables/csv_table.h"

/// The script of a stage: its game events, its shots (waves) and the patrol routes of its police cars.
namespace kavo::KavoGame {

enum class GameEventType : int32_t {
    TestEvent = 0,
    SpawnMonster = 1,
    PlayTimeline = 2,
    PatrolSpawnMonster = 3,
    ShowMapAreaObj = 4,
    MonsterAiActive = 30,
    SceneEvent = 40,
    ShowTips = 50,
    ShowCaption = 51,
};

struct GameEventCSV {
    int32_t StageId = 0;
    int32_t Id = 0;
    KavoGame::GameEventType GameEventType = KavoGame::GameEventType::TestEvent;
    std::vector<std::string> EventParas;
};

class CsvGameEventCfg final : public CsvTable<CsvGameEventCfg> {
public:
    void Clear() override;
    void _Load() override;
    /// Only the stage of `SaveKey`.
    void _Save() override;
    /// The stage's first event with the id.
    const GameEventCSV* GetCSVData(int32_t stageId, int32_t eventId) const;

    OrderedMap<int32_t, std::vector<std::shared_ptr<GameEventCSV>>> m_Data;
};

enum class ConditionalTypeId : int32_t {
    Default = 0,
    DurationTime = 1,
    NoMonster = 2,
    NoMonsterOrDurationTime = 3,
    NoMonsterAndLimitDuration = 4,
    NoMapAreaObj = 5,
    NoOilDrum = 6,
    NoTreasureChest = 7,
    WaitTrigger = 100,
};

struct GameShotCSV {
    int32_t StageId = 0;
    int32_t WaveId = 0;
    int32_t CompleteContionalId = 0;
    std::string CompleteArg;
    std::optional<std::vector<int32_t>> StartEvents;
    std::optional<std::vector<int32_t>> EndEvents;
};

class CsvGameShotCfg final : public CsvTable<CsvGameShotCfg> {
public:
    void Clear() override;
    void _Load() override;
    void _Save() override;
    const GameShotCSV* GetCSVData(int32_t stage, int32_t waveId, int32_t /*unused*/ = 0) const;

    /// Each stage's shots in row order; the shot sequence plays a copy of a stage's list.
    OrderedMap<int32_t, std::vector<std::shared_ptr<GameShotCSV>>> m_Data;
};

struct PointsCsvData {
    int32_t StageId = 0;
    int32_t Id = 0;
    int32_t Index = 0;
    /// In logic units.
    Vector2d Point;
    std::optional<std::vector<int32_t>> Events;
};

/// Stage, route and point number to point; the first of a repeated point stays.
class CsvPointsCfg final : public CsvTable<CsvPointsCfg> {
public:
    void _Load() override;
    void _Save() override;
    const PointsCsvData* GetCSVData(int32_t stageId, int32_t id, int32_t index) const;

    OrderedMap<int32_t, OrderedMap<int32_t, CsvIndex<int32_t, PointsCsvData>>> m_Data;
};

}  // namespace kavo::KavoGame
