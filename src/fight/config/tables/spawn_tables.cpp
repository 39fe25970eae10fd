/*
 * Loads monster placements and monster spawners from csv rows, grouped by scene or stage, and
 * writes them back. Both loaders check the vector cells of a row before they build its record, so
 * a row with a bad one is reported and leaves nothing behind. Placements are converted to logic
 * units on loading and back on saving, while spawner positions are kept as written. Saving covers
 * every scene for placements, but only the stage in `SaveKey` for spawners.
 */
#include "fight/config/tables/spawn_tables.h"

#include <algorithm>

#include "base/text.h"
#include "fight/config/tables/text_tables.h"

namespace kavo::KavoGame {
namespace {

// The load multiplies by this and the save divides by it, so both must use the same factor or
// positions would drift with every round trip.
constexpr float kLogicPerWorld = 2.0f;

}  // namespace

void CsvMapMonCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        const std::string position = m_csv.GetData(row, 3);
        // An empty cell is allowed and means the zero position; only a filled cell that does not
        // parse leaves `pos` without a value. The scale below follows the same rule, with 1 on
        // each axis as its default.
        const std::optional<Vector3> pos = position.empty() ? Vector3{} : strict_cells::Vector3Of(position, ';');
        const std::string scale_cell = m_csv.GetData(row, 5);
        const std::optional<Vector3> scale =
            scale_cell.empty() ? Vector3(1.0f, 1.0f, 1.0f) : strict_cells::Vector3Of(scale_cell, ';');
        if (!pos || !scale) {
            ReportSkippedRow("CsvMapMonCfg", row, "的位置或缩放不是数字");
            continue;
        }
        auto monster = std::make_shared<CSVSceneMon>();
        monster->nSceneId = m_csv.GetIntData(row, 0);
        monster->nGUID = m_csv.GetIntData(row, 1);
        monster->nMonsterID = m_csv.GetIntData(row, 2);
        // Only the position is converted; scale, length and width stay as read. A cell of "1;0;3"
        // becomes (2, 0, 6), and `_Save` halves it again.
        monster->pos = *pos * kLogicPerWorld;
        monster->fDir = m_csv.GetFloatData(row, 4);
        monster->scale = *scale;
        monster->len = m_csv.GetFloatData(row, 6);
        monster->width = m_csv.GetFloatData(row, 7);
        monster->SpecialId = m_csv.GetIntData(row, 8);
        monster->BornAnimId = m_csv.GetIntData(row, 9);
        m_map[monster->nSceneId].push_back(std::move(monster));
    }
}

void CsvMapMonCfg::_Save() {
    CsvExWrapper::_Save();
    std::vector<int32_t> maps = m_map.Keys();
    // Sorting the keys writes scenes in ascending id, whatever order they were loaded in. Within a
    // scene the rows keep their loaded order.
    std::stable_sort(maps.begin(), maps.end());
    using namespace write_cells;
    for (const int32_t map : maps)
        for (const auto& m : *m_map.Find(map))
            AppendRow(m_csv, {Int(m->nSceneId), Int(m->nGUID), Int(m->nMonsterID),
                              StringCfgUtility::ReverseParseVector3(m->pos / kLogicPerWorld), Float(m->fDir),
                              StringCfgUtility::ReverseParseVector3(m->scale), Float(m->len), Float(m->width),
                              Int(m->SpecialId), Int(m->BornAnimId)});
}

// `_Load` appends to the stage lists, so without this a second load would add its spawners to the
// old ones.
void CsvMonsterSpawnerCfg::Clear() {
    CsvExWrapper::Clear();
    m_Data.Clear();
}

void CsvMonsterSpawnerCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        const std::vector<std::string> pieces = Split(m_csv.GetData(row, 4), ';');
        std::optional<float> x, y, z;
        // With fewer than three pieces the values stay unset, so the one test below covers both a
        // short cell and a piece that is not a number. Pieces after the third are ignored:
        // "1;2;3;4" gives (1, 2, 3). Unlike a placement, a spawner with an empty position is
        // skipped.
        if (pieces.size() >= 3) {
            x = TryParseFloat(pieces[0]);
            y = TryParseFloat(pieces[1]);
            z = TryParseFloat(pieces[2]);
        }
        if (!x || !y || !z) {
            ReportSkippedRow("CsvMonsterSpawnerCfg", row, "的刷新位置不是三个数字");
            continue;
        }
        auto spawner = std::make_shared<MonsterSpawnerCSV>();
        spawner->StageId = m_csv.GetIntData(row, 0);
        spawner->Id = m_csv.GetIntData(row, 1);
        spawner->MonsterId = m_csv.GetIntData(row, 2);
        spawner->SpawnType = m_csv.GetIntData(row, 3);
        spawner->RefreshPos = {*x, *y, *z};
        spawner->Dir = m_csv.GetFloatData(row, 5);
        spawner->MonsterNumber = m_csv.GetIntData(row, 6);
        spawner->SpawnDelay = m_csv.GetIntData(row, 7);
        spawner->SpawnInterval = m_csv.GetIntData(row, 8);
        spawner->IsSingle = m_csv.GetBoolData(row, 9);
        spawner->SpawnArea = m_csv.GetIntData(row, 10);
        spawner->IsPauseAi = m_csv.GetBoolData(row, 11);
        m_Data[spawner->StageId].push_back(std::move(spawner));
    }
}

void CsvMonsterSpawnerCfg::_Save() {
    CsvExWrapper::_Save();
    const auto* spawners = m_Data.Find(SaveKey);
    // A stage without spawners is no error; no rows are appended after the base save.
    if (!spawners)
        return;
    using namespace write_cells;
    for (const auto& s : *spawners)
        AppendRow(m_csv, {Int(s->StageId), Int(s->Id), Int(s->MonsterId), Int(s->SpawnType),
                          StringCfgUtility::ReverseParseVector3(s->RefreshPos), Float(s->Dir), Int(s->MonsterNumber),
                          Int(s->SpawnDelay), Int(s->SpawnInterval), Flag(s->IsSingle), Int(s->SpawnArea),
                          Flag(s->IsPauseAi)});
}

// Spawners are looked up by stage and id together; the member pointer names the field that is
// compared with `id`.
const MonsterSpawnerCSV* CsvMonsterSpawnerCfg::GetCSVData(int32_t stageId, int32_t id) const {
    return FindInStage(m_Data, stageId, &MonsterSpawnerCSV::Id, id);
}

}  // namespace kavo::KavoGame
