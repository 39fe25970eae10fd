#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/immortal.h"
#include "fight/config/tables/csv_table.h"

/// Where a fight takes place: the playable maps, their 3D scenes, the areas of each stage and the scene's triggers.
namespace kavo::KavoGame {

struct MapListCsvInfo {
    int32_t m_MapId = 0;
    /// The key of the scene table.
    int32_t m_CId = 0;
    std::string m_Name;
    std::string m_MonsterPath;
    int32_t m_MapWidth = 0;
    int32_t m_MapHight = 0;
    /// Already in logic units.
    Vector2 m_createPos{};
    int32_t m_createDir = 0;
    int32_t Mini_ResId = 0;
    float Mini_MinPosX = 0;
    float Mini_MinPosY = 0;
    float Mini_SizeX = 0;
    float Mini_SizeY = 0;
    bool isMasterLockHP = false;
    bool ShowWeakGuide = false;
    std::vector<int32_t> LoadingBG;
    bool MasterCanMoveShoot = false;
    bool ShowBossHPByTL = false;
};

/// A repeated map id overwrites the record of the first.
class CsvMapCfg final : public CsvTable<CsvMapCfg> {
public:
    void _Load() override;
    MapListCsvInfo* GetMapInfoCSV(int32_t mapId) const { return FindRecord(*m_dicMapInfo, mapId); }

    /// One index for every map table, which no table empties: a table made after a restart adds to it.
    static inline Immortal<CsvIndex<int32_t, MapListCsvInfo>> m_dicMapInfo;
};

struct CsvSceneInfo {
    uint32_t m_SceneID = 0;
    uint32_t m_ResID = 0;
    std::string m_Size;
    Vector3 m_vSize{};
    int32_t m_LightMap = 0;
    Color m_FogColor = kBlack;
    float m_fogDistanceStart = 0;
    float m_fogDistanceEnd = 0;
    int32_t m_bgm = 0;
    int32_t m_SceneType = 0;
    int32_t m_staticData = 0;
    int32_t m_heightData = 0;
    std::vector<int32_t> m_reLoadMonsterId;
    std::vector<int32_t> m_ReLoadTimeLineResId;
    std::vector<int32_t> m_ReLoadEffectResId;
    std::vector<int32_t> m_ReLoadSoundResId;
};

class CsvSceneCfg final : public CsvTable<CsvSceneCfg> {
public:
    void Clear() override;
    void _Load() override;
    /// Logs an unknown id.
    const CsvSceneInfo* GetSceneInfo(uint32_t sceneId) const;

    CsvIndex<uint32_t, CsvSceneInfo> m_SceneDict;
};

struct MapAreaCsvData {
    int32_t StageId = 0;
    int32_t Id = 0;
    int32_t ResId = 0;
    /// World units on the ground plane.
    Vector3 Pos{};
    Vector3 Size{};
    int32_t Dir = 0;
    std::optional<std::vector<int32_t>> EnterEvents;
};

class CsvMapAreaCfg final : public CsvTable<CsvMapAreaCfg> {
public:
    void _Load() override;
    /// Only the stage of `SaveKey`.
    void _Save() override;
    /// The stage's first area with the id.
    const MapAreaCsvData* GetCSVData(int32_t stageId, int32_t id) const;

    OrderedMap<int32_t, std::vector<std::shared_ptr<MapAreaCsvData>>> m_Data;
};

struct SceneEventCSV {
    int32_t Id = 0;
    std::string GameName;
    int32_t Type = 0;
    std::string Para;
};

class CsvSceneEventCfg final : public CsvTable<CsvSceneEventCfg> {
public:
    void Clear() override;
    void _Load() override;
    const SceneEventCSV* GetCSV(int32_t id, int32_t /*unused*/ = 0) const { return FindRecord(m_CSV, id); }

    CsvIndex<int32_t, SceneEventCSV> m_CSV;
};

}  // namespace kavo::KavoGame
