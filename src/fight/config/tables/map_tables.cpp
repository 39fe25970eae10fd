/*
 * Turns CSV rows into typed records for maps, scenes, stage areas and scene events, and answers
 * lookups on them. Each loader walks the rows once and reads cells by fixed column number, so the
 * column order of the sheet is part of the contract. The tables differ on repeated keys: maps
 * overwrite the earlier record, scenes and events report the row and keep the first, and areas
 * keep both. Scenes also drop a row whose size, fog or preload cells do not parse. Areas can be
 * written back, one stage at a time, in the column order they are read.
 */
#include "fight/config/tables/map_tables.h"

#include "base/console.h"
#include "base/text.h"
#include "fight/config/tables/text_tables.h"

namespace kavo::KavoGame {
namespace {

/// The pieces between ";" that are not empty, each an integer; nothing where one is not.
std::optional<std::vector<int32_t>> PreloadList(std::string_view cell) {
    std::vector<int32_t> ids;
    for (const std::string& piece : SplitNonEmpty(cell, ';')) {
        const std::optional<int32_t> id = TryParseInt(piece);
        // One bad piece rejects the whole cell, so "12;x" gives nothing rather than a list holding
        // just 12.
        if (!id)
            return std::nullopt;
        ids.push_back(*id);
    }
    // A blank cell ends here with an empty list, which the scene loader accepts as no preloads;
    // "12;;30" gives 12 and 30.
    return ids;
}

}  // namespace

void CsvMapCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        const int32_t id = m_csv.GetIntData(row, 0);
        // Taken by reference, so a new id gets its record in the index itself, while a repeated id
        // refills the existing object and pointers to it stay valid.
        std::shared_ptr<MapListCsvInfo>& record = (*m_dicMapInfo)[id];
        if (!record)
            record = std::make_shared<MapListCsvInfo>();
        record->m_MapId = id;
        record->m_CId = m_csv.GetIntData(row, 1);
        record->m_MonsterPath = m_csv.GetData(row, 3);
        record->m_MapWidth = m_csv.GetIntData(row, 4);
        record->m_MapHight = m_csv.GetIntData(row, 5);
        const std::string position = m_csv.GetData(row, 6);
        // A blank cell leaves the position as it was: zero for a new record, the earlier row's
        // value for a repeated id. "3.5;2" gives (3.5, 2), and "3;x" gives (3, 0) because a piece
        // that is not a number counts as 0. Any other number of pieces is logged and changes
        // nothing.
        if (!position.empty()) {
            const std::vector<std::string> pieces = Split(position, ';');
            if (pieces.size() == 2)
                record->m_createPos = {TryParseFloat(pieces[0]).value_or(0.0f),
                                       TryParseFloat(pieces[1]).value_or(0.0f)};
            else
                console::LogError("maplist CreatePos配置错误");
        }
        record->m_createDir = m_csv.GetIntData(row, 7);
        record->Mini_ResId = m_csv.GetIntData(row, 8);
        record->Mini_MinPosX = m_csv.GetFloatData(row, 9);
        record->Mini_MinPosY = m_csv.GetFloatData(row, 10);
        record->Mini_SizeX = m_csv.GetFloatData(row, 11);
        record->Mini_SizeY = m_csv.GetFloatData(row, 12);
        record->isMasterLockHP = m_csv.GetBoolData(row, 13);
        record->ShowWeakGuide = m_csv.GetBoolData(row, 14);
        record->LoadingBG = m_csv.GetIntArrayData(row, 15, ';');
        record->MasterCanMoveShoot = m_csv.GetBoolData(row, 16);
        record->ShowBossHPByTL = m_csv.GetBoolData(row, 17);
    }
}

// The index has to be emptied along with the base state, or loading again would find the old ids
// and skip their rows as repeats.
void CsvSceneCfg::Clear() {
    CsvExWrapper::Clear();
    m_SceneDict.Clear();
}

void CsvSceneCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto scene = std::make_shared<CsvSceneInfo>();
        scene->m_SceneID = m_csv.GetUIntData(row, 0);
        // Only stored scenes count as repeats. If the first row of an id is skipped below for a
        // bad cell, a later row with that id can still load.
        if (m_SceneDict.Contains(scene->m_SceneID)) {
            ReportRepeatedKey("场景配置表", row, scene->m_SceneID);
            continue;
        }
        scene->m_ResID = m_csv.GetUIntData(row, 1);
        scene->m_Size = m_csv.GetData(row, 2);
        const std::optional<Vector3> size = strict_cells::Vector3Of(scene->m_Size, '_');
        const std::vector<std::string> fog = Split(m_csv.GetData(row, 5), ';');
        // Fog without exactly two pieces means distances of 0 and 0 and does not cost the row.
        // With two pieces both must be numbers: "10;50" gives 10 and 50, while "10;x" leaves the
        // end unset and the row is skipped.
        const std::optional<float> fog_start = fog.size() == 2 ? TryParseFloat(fog[0]) : 0.0f;
        const std::optional<float> fog_end = fog.size() == 2 ? TryParseFloat(fog[1]) : 0.0f;
        const std::optional<std::vector<int32_t>> monsters = PreloadList(m_csv.GetData(row, 11));
        const std::optional<std::vector<int32_t>> timelines = PreloadList(m_csv.GetData(row, 12));
        const std::optional<std::vector<int32_t>> effects = PreloadList(m_csv.GetData(row, 13));
        const std::optional<std::vector<int32_t>> sounds = PreloadList(m_csv.GetData(row, 14));
        // The cells that can reject a row are parsed before this point, so a scene is either
        // stored with its lists and distances filled in or not stored.
        if (!size || !fog_start || !fog_end || !monsters || !timelines || !effects || !sounds) {
            ReportSkippedRow("场景配置表", row, "的尺寸、雾距离或预加载列表不是数字");
            continue;
        }
        scene->m_vSize = *size;
        scene->m_LightMap = m_csv.GetIntData(row, 3);
        scene->m_FogColor = m_csv.GetColorData(row, 4);
        scene->m_fogDistanceStart = *fog_start;
        scene->m_fogDistanceEnd = *fog_end;
        scene->m_bgm = m_csv.GetIntData(row, 6);
        scene->m_SceneType = m_csv.GetIntData(row, 7);
        scene->m_staticData = m_csv.GetIntData(row, 8);
        scene->m_heightData = m_csv.GetIntData(row, 9);
        scene->m_reLoadMonsterId = *monsters;
        scene->m_ReLoadTimeLineResId = *timelines;
        scene->m_ReLoadEffectResId = *effects;
        scene->m_ReLoadSoundResId = *sounds;
        // The key is copied out first because the order in which call arguments are evaluated is
        // unspecified, and the pointer may already be moved from when the key is read.
        const auto key = scene->m_SceneID;
        m_SceneDict.Set(key, std::move(scene));
    }
}

// Returns null after logging, so callers still have to check the result.
const CsvSceneInfo* CsvSceneCfg::GetSceneInfo(uint32_t sceneId) const {
    const CsvSceneInfo* scene = FindRecord(m_SceneDict, sceneId);
    if (!scene)
        console::LogError("获取无效场景数据：" + std::to_string(sceneId));
    return scene;
}

void CsvMapAreaCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto area = std::make_shared<MapAreaCsvData>();
        area->StageId = m_csv.GetIntData(row, 0);
        area->Id = m_csv.GetIntData(row, 1);
        area->ResId = m_csv.GetIntData(row, 2);
        // The sheet holds just x and z. Height is fixed at 0 and the vertical size at 1, and the
        // save leaves both out again.
        area->Pos = {m_csv.GetFloatData(row, 3), 0.0f, m_csv.GetFloatData(row, 4)};
        area->Size = {m_csv.GetFloatData(row, 5), 1.0f, m_csv.GetFloatData(row, 6)};
        area->Dir = m_csv.GetIntData(row, 7);
        area->EnterEvents = StringCfgUtility::ParseIntArray(m_csv.GetData(row, 8));
        // Rows are appended without a check for a repeated id, so areas of a stage stay in row
        // order and a lookup meets the earliest one first.
        m_Data[area->StageId].push_back(std::move(area));
    }
}

void CsvMapAreaCfg::_Save() {
    CsvExWrapper::_Save();
    const auto* areas = m_Data.Find(SaveKey);
    // A stage without areas adds no rows after the base save.
    if (!areas)
        return;
    using namespace write_cells;
    for (const auto& a : *areas)
        AppendRow(m_csv,
                  {Int(a->StageId), Int(a->Id), Int(a->ResId), Float(a->Pos.x), Float(a->Pos.z), Float(a->Size.x),
                   Float(a->Size.z), Int(a->Dir), StringCfgUtility::JoinArray(";", a->EnterEvents, "0")});
}

const MapAreaCsvData* CsvMapAreaCfg::GetCSVData(int32_t stageId, int32_t id) const {
    return FindInStage(m_Data, stageId, &MapAreaCsvData::Id, id);
}

void CsvSceneEventCfg::Clear() {
    CsvExWrapper::Clear();
    m_CSV.Clear();
}

void CsvSceneEventCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto event = std::make_shared<SceneEventCSV>();
        event->Id = m_csv.GetIntData(row, 0);
        if (m_CSV.Contains(event->Id)) {
            ReportRepeatedKey("CsvSceneEventCfg", row, event->Id);
            continue;
        }
        event->GameName = m_csv.GetData(row, 1);
        event->Type = m_csv.GetIntData(row, 2);
        event->Para = m_csv.GetData(row, 3);
        const auto key = event->Id;
        m_CSV.Set(key, std::move(event));
    }
}

}  // namespace kavo::KavoGame
