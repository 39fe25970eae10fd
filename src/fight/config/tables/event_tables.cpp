/*
 * Turns the rows of three stage tables into records grouped by stage, and writes the records of
 * one stage back as rows. Events and shots stay in row order in a list per stage, while patrol
 * points go into nested maps by stage, route and point number. Saving picks the stage by SaveKey
 * and lists its cells in the column order that loading reads, so the two sides must change
 * together. Lookups give a pointer into the loaded records, or null.
 */
#include "fight/config/tables/event_tables.h"

#include <algorithm>

#include "base/logic/fixed_math.h"
#include "base/text.h"
#include "fight/config/tables/text_tables.h"
#include "fight/core/debuger.h"

namespace kavo::KavoGame {
namespace {

/// World units of a cell to logic units, in fixed point.
Fixed LogicCoordinate(float world) {
    // The cell becomes fixed point first and is then doubled by an integer, so 1.5 world units
    // give 3 logic units.
    return FixedMath::MulInt(FixedMath::Create(world), 2);
}

// Undoes LogicCoordinate by halving the raw value: 3 logic units are written as 1.5.
std::string WorldCoordinate(Fixed logic) {
    return write_cells::Float(FixedMath::ToFloat(Fixed::FromRaw(logic.Raw() / 2)));
}

}  // namespace

// Loading appends to the stage lists, so records left from an earlier load would stand beside the
// new ones and be found first.
void CsvGameEventCfg::Clear() {
    CsvExWrapper::Clear();
    m_Data.Clear();
}

void CsvGameEventCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto event = std::make_shared<GameEventCSV>();
        event->StageId = m_csv.GetIntData(row, 0);
        event->Id = m_csv.GetIntData(row, 1);
        event->GameEventType = static_cast<GameEventType>(m_csv.GetIntData(row, 2));
        event->EventParas = SplitNonEmpty(m_csv.GetData(row, 3), '|');
        m_Data[event->StageId].push_back(std::move(event));
    }
}

void CsvGameEventCfg::_Save() {
    CsvExWrapper::_Save();
    // A stage that was never loaded adds no rows; only the base class's part of the save has run
    // by then.
    const auto* events = m_Data.Find(SaveKey);
    if (!events)
        return;
    using namespace write_cells;
    // A list without parameters goes out as "0", so its cell is not left empty.
    for (const auto& e : *events)
        AppendRow(m_csv, {Int(e->StageId), Int(e->Id), Int(static_cast<int32_t>(e->GameEventType)),
                          e->EventParas.empty() ? "0" : Join(e->EventParas, "|")});
}

const GameEventCSV* CsvGameEventCfg::GetCSVData(int32_t stageId, int32_t eventId) const {
    return FindInStage(m_Data, stageId, &GameEventCSV::Id, eventId);
}

void CsvGameShotCfg::Clear() {
    CsvExWrapper::Clear();
    m_Data.Clear();
}

void CsvGameShotCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto shot = std::make_shared<GameShotCSV>();
        shot->StageId = m_csv.GetIntData(row, 0);
        shot->WaveId = m_csv.GetIntData(row, 1);
        shot->CompleteContionalId = m_csv.GetIntData(row, 2);
        shot->CompleteArg = m_csv.GetData(row, 3);
        // Both event lists are optional; saving hands them to JoinArray with ";" as separator and
        // "0" as the text for a list with nothing to join.
        shot->StartEvents = StringCfgUtility::ParseIntArray(m_csv.GetData(row, 4));
        shot->EndEvents = StringCfgUtility::ParseIntArray(m_csv.GetData(row, 5));
        m_Data[shot->StageId].push_back(std::move(shot));
    }
}

void CsvGameShotCfg::_Save() {
    CsvExWrapper::_Save();
    const auto* shots = m_Data.Find(SaveKey);
    if (!shots)
        return;
    using namespace write_cells;
    for (const auto& s : *shots)
        AppendRow(m_csv, {Int(s->StageId), Int(s->WaveId), Int(s->CompleteContionalId), s->CompleteArg,
                          StringCfgUtility::JoinArray(";", s->StartEvents, "0"),
                          StringCfgUtility::JoinArray(";", s->EndEvents, "0")});
}

// The third argument has no influence on the result; stage and wave alone select the shot.
const GameShotCSV* CsvGameShotCfg::GetCSVData(int32_t stage, int32_t waveId, int32_t /*unused*/) const {
    return FindInStage(m_Data, stage, &GameShotCSV::WaveId, waveId);
}

void CsvPointsCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto point = std::make_shared<PointsCsvData>();
        point->StageId = m_csv.GetIntData(row, 0);
        point->Id = m_csv.GetIntData(row, 1);
        point->Index = m_csv.GetIntData(row, 2);
        point->Point = {LogicCoordinate(m_csv.GetFloatData(row, 3)), LogicCoordinate(m_csv.GetFloatData(row, 4))};
        point->Events = StringCfgUtility::ParseIntArray(m_csv.GetData(row, 5));
        // Indexing creates the stage and the route on first use, so the duplicate check below
        // always has a map to look in.
        CsvIndex<int32_t, PointsCsvData>& route = m_Data[point->StageId][point->Id];
        if (route.Contains(point->Index)) {
            Debuger::LogError("巡逻点：", "巡逻点所以重复 stage={0} Id= {1}", {point->StageId, point->Id});
            continue;
        }
        // The number is copied out first because the same call moves the point away, and the order
        // in which arguments are evaluated is not fixed.
        const auto key = point->Index;
        route.Set(key, std::move(point));
    }
}

void CsvPointsCfg::_Save() {
    CsvExWrapper::_Save();
    const auto* routes = m_Data.Find(SaveKey);
    if (!routes)
        return;
    using namespace write_cells;
    for (const auto& [route, points] : *routes) {
        // Points are written by ascending number whatever their load order: rows loaded as 3, 1, 2
        // are saved as 1, 2, 3. Routes keep the order of their map.
        std::vector<int32_t> indexes = points.Keys();
        std::stable_sort(indexes.begin(), indexes.end());
        for (const int32_t index : indexes) {
            const PointsCsvData& p = *points.At(index);
            AppendRow(m_csv, {Int(p.StageId), Int(p.Id), Int(p.Index), WorldCoordinate(p.Point.x),
                              WorldCoordinate(p.Point.y), StringCfgUtility::JoinArray(";", p.Events, "0")});
        }
    }
}

// Walks stage, route and point in turn; a miss at any of the three levels gives null without
// logging.
const PointsCsvData* CsvPointsCfg::GetCSVData(int32_t stageId, int32_t id, int32_t index) const {
    const auto* routes = m_Data.Find(stageId);
    const auto* points = routes ? routes->Find(id) : nullptr;
    return points ? FindRecord(*points, index) : nullptr;
}

}  // namespace kavo::KavoGame
