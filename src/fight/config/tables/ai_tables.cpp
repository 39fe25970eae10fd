/*
 * Reads two AI tables from CSV cells into records and answers lookups on them. Monster rows are
 * indexed by a unique id, while operations are nested by stage and player and may repeat. Neither
 * _Load empties its index, so a reload needs Clear first; otherwise monster rows would be reported
 * as repeated and operations would be appended twice.
 */
#include "fight/config/tables/ai_tables.h"

namespace kavo::KavoGame {

void CsvMonsterAICfg::Clear() {
    CsvExWrapper::Clear();
    m_monsterAICSV.Clear();
}

void CsvMonsterAICfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto ai = std::make_shared<MonsterAICSV>();
        ai->ID = m_csv.GetIntData(row, 0);
        // The first row with an id wins; later ones are reported and skipped.
        if (m_monsterAICSV.Contains(ai->ID)) {
            ReportRepeatedKey("CsvMonsterAICfg", row, ai->ID);
            continue;
        }
        ai->RandMoveTime = m_csv.GetIntData(row, 1);
        ai->MoveDistance = m_csv.GetIntData(row, 2);
        ai->ScanInterval = m_csv.GetIntData(row, 3);
        ai->ScanEnemyDist = m_csv.GetIntData(row, 4);
        ai->ResetTargetDist = m_csv.GetIntData(row, 5);
        ai->IsEvade = m_csv.GetBoolData(row, 6);
        // Copied out first, since the order of evaluating arguments is not fixed and ai may
        // already be moved from when its ID is read.
        const auto key = ai->ID;
        m_monsterAICSV.Set(key, std::move(ai));
    }
}

void CsvPlayerAIOperationCfg::Clear() {
    CsvExWrapper::Clear();
    m_Data.Clear();
}

void CsvPlayerAIOperationCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto operation = std::make_shared<PlayerAIOperationCSV>();
        operation->StageId = m_csv.GetIntData(row, 0);
        operation->PlayerId = m_csv.GetIntData(row, 1);
        operation->ListenEventId = m_csv.GetIntData(row, 2);
        operation->IsQueue = m_csv.GetIntData(row, 3) == 1;
        // The number is not checked, so one without an enumerator is kept as it is.
        operation->OperationType = static_cast<AIOperation>(m_csv.GetIntData(row, 4));
        operation->Para1 = m_csv.GetData(row, 5);
        operation->Para2 = m_csv.GetData(row, 6);
        operation->Para3 = m_csv.GetData(row, 7);
        operation->Para4 = m_csv.GetData(row, 8);
        m_Data[operation->StageId][operation->PlayerId].push_back(std::move(operation));
    }
}

void CsvPlayerAIOperationCfg::_Save() {
    CsvExWrapper::_Save();
    const OrderedMap<int32_t, Operations>* players = m_Data.Find(SaveKey);
    if (!players)
        return;
    using namespace write_cells;
    // Cells must keep the column order _Load reads. Rows come out grouped by player: players 1, 2,
    // 1 are saved as 1, 1, 2.
    for (const auto& [player, operations] : *players)
        for (const auto& o : operations)
            AppendRow(m_csv, {Int(o->StageId), Int(o->PlayerId), Int(o->ListenEventId), Flag(o->IsQueue),
                              Int(static_cast<int32_t>(o->OperationType)), o->Para1, o->Para2, o->Para3, o->Para4});
}

const PlayerAIOperationCSV* CsvPlayerAIOperationCfg::GetCSVData(int32_t stage, int32_t playerId,
                                                                int32_t listenEventId) const {
    const OrderedMap<int32_t, Operations>* players = m_Data.Find(stage);
    const Operations* operations = players ? players->Find(playerId) : nullptr;
    if (!operations)
        return nullptr;
    // Operations stand in load order, so the earliest matching row wins. The table owns the
    // result; do not keep the pointer across Clear.
    for (const auto& operation : *operations)
        if (operation->ListenEventId == listenEventId)
            return operation.get();
    return nullptr;
}

}  // namespace kavo::KavoGame
