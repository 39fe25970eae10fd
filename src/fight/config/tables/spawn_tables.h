#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fight/config/tables/csv_table.h"

/// Which monsters a stage has: those standing on the map from the start, and the spawners that events bring in.
namespace kavo::KavoGame {

struct CSVSceneMon {
    int32_t nGUID = 0;
    int32_t nSceneId = 0;
    int32_t nMonsterID = 0;
    /// In logic units, twice the world units of the cell.
    Vector3 pos{};
    float fDir = 0;
    Vector3 scale{};
    float len = 0;
    float width = 0;
    int32_t SpecialId = 0;
    int32_t BornAnimId = 0;
};

class CsvMapMonCfg final : public CsvTable<CsvMapMonCfg> {
public:
    using Monsters = std::vector<std::shared_ptr<CSVSceneMon>>;

    void _Load() override;
    /// Every map in ascending id, positions back in world units.
    void _Save() override;
    /// The table's own list; null for a map without placed monsters.
    const Monsters* GetMonListFromSceneID(int32_t mapId) const { return m_map.Find(mapId); }

    OrderedMap<int32_t, Monsters> m_map;
};

struct MonsterSpawnerCSV {
    int32_t StageId = 0;
    int32_t Id = 0;
    int32_t MonsterId = 0;
    int32_t SpawnType = 0;
    /// World units, as written.
    Vector3 RefreshPos{};
    float Dir = 0;
    int32_t MonsterNumber = 0;
    int32_t SpawnDelay = 0;
    int32_t SpawnInterval = 0;
    bool IsSingle = false;
    int32_t SpawnArea = 0;
    bool IsPauseAi = false;
};

class CsvMonsterSpawnerCfg final : public CsvTable<CsvMonsterSpawnerCfg> {
public:
    void Clear() override;
    void _Load() override;
    /// Only the stage of `SaveKey`.
    void _Save() override;
    /// The stage's first spawner with the id.
    const MonsterSpawnerCSV* GetCSVData(int32_t stageId, int32_t id) const;

    OrderedMap<int32_t, std::vector<std::shared_ptr<MonsterSpawnerCSV>>> m_Data;
};

}  // namespace kavo::KavoGame
