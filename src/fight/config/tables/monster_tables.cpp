/*
 * Loads monster stats, boss display data and boss skill orders, and can write the monsters back to
 * CSV. Monsters and boss displays hold one record per id, while skill orders hold a list per
 * monster, one entry for each accepted row. A bad row costs a different amount in each table: the
 * monster loader and the skill order loader skip that row, but the boss display loader stops at a
 * repeated id. The monster loader and its save must agree on column positions, so a column added
 * to one has to be added at the same place in the other.
 */
#include "fight/config/tables/monster_tables.h"

#include <algorithm>

#include "base/console.h"
#include "fight/core/debuger.h"

namespace kavo::KavoGame {

// Both the base state and the index are reset; ids left in the index would make a later load
// report their rows as repeats and ignore the new values.
void CsvMonsterCfg::Clear() {
    CsvExWrapper::Clear();
    m_monsterCSV.Clear();
}

void CsvMonsterCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto record = std::make_shared<MonsterCSV>();
        record->ID = m_csv.GetIntData(row, 0);
        // The first stored row of an id wins. The check comes before the skills are parsed, so a
        // repeated id is reported as such even when its skill cell is also bad.
        if (m_monsterCSV.Contains(record->ID)) {
            ReportRepeatedKey("CsvMonsterCfg", row, record->ID);
            continue;
        }
        const std::optional<std::vector<int32_t>> skills = strict_cells::IntList(m_csv.GetData(row, 10), '|');
        // A monster needs at least one skill: an empty list is refused just like a piece that is
        // not an integer, and the monster is then absent from the table.
        if (!skills || skills->empty()) {
            ReportSkippedRow("CsvMonsterCfg", row, "的技能列不是整数");
            continue;
        }
        record->strRemark = m_csv.GetData(row, 2);
        record->Type = m_csv.GetIntData(row, 3);
        record->VolRatio = m_csv.GetFloatData(row, 4);
        record->lai = m_csv.GetIntData(row, 5);
        record->lCamp = m_csv.GetIntData(row, 6);
        record->nNpcModelID = m_csv.GetIntData(row, 7);
        record->lMaxHp = m_csv.GetIntData(row, 8);
        record->lMoveSpeed = m_csv.GetIntData(row, 9);
        record->lSkill = *skills;
        record->Length = m_csv.GetFloatData(row, 11);
        record->Width = m_csv.GetFloatData(row, 12);
        record->PatrolId = m_csv.GetIntData(row, 13);
        // Only the value 1 sets this flag; a cell of 2 reads as false.
        record->bIsBarrier = m_csv.GetIntData(row, 14) == 1;
        record->Attack = m_csv.GetIntData(row, 15);
        record->Defence = m_csv.GetIntData(row, 16);
        record->DieEffect = m_csv.GetIntData(row, 17);
        record->DieSkill = m_csv.GetIntData(row, 18);
        record->DieLeaveTime = m_csv.GetIntData(row, 19);
        record->EnergyWorth = m_csv.GetIntData(row, 20);
        record->HPHeight = m_csv.GetFloatData(row, 21);
        record->IsBoss = m_csv.GetBoolData(row, 22);
        record->CriticalRate = m_csv.GetIntData(row, 23);
        record->CriticalAddPer = m_csv.GetIntData(row, 24);
        record->EnergyMax = m_csv.GetIntData(row, 25);
        record->EnergyHitEarn = m_csv.GetIntData(row, 26);
        record->RageHpPercent = m_csv.GetIntData(row, 27);
        record->RageSkillId = m_csv.GetIntData(row, 28);
        record->BossFightSec = m_csv.GetIntData(row, 29);
        record->BossFightAtk = m_csv.GetIntData(row, 30);
        record->CanBeLock = m_csv.GetBoolData(row, 31);
        record->ShowInMipMap = m_csv.GetBoolData(row, 32);
        record->RageAttackID = m_csv.GetIntData(row, 33);
        record->BornAction = m_csv.GetIntData(row, 34);
        record->FaintPercent = m_csv.GetIntData(row, 35);
        // Copied before the record is moved, since the two arguments of Set may be evaluated in
        // either order.
        const auto key = record->ID;
        m_monsterCSV.Set(key, std::move(record));
    }
}

void CsvMonsterCfg::_Save() {
    CsvExWrapper::_Save();
    // Plain pointers are collected so that sorting leaves the index untouched; the index keeps
    // ownership, and the pointers are used only within this call.
    std::vector<const MonsterCSV*> records;
    for (const auto& [id, record] : m_monsterCSV)
        records.push_back(record.get());
    std::stable_sort(records.begin(), records.end(), [](const auto* a, const auto* b) { return a->ID < b->ID; });

    using namespace write_cells;
    for (const MonsterCSV* monster : records) {
        // Values go out in the column order the loader reads, with skills joined by "|" as its
        // parser expects. Name holds the place of column 1, which the loader passes over; without
        // it the later values would shift one column to the left.
        AppendRow(m_csv, {
                             Int(monster->ID),
                             monster->Name,
                             monster->strRemark,
                             Int(monster->Type),
                             Float(monster->VolRatio),
                             Int(monster->lai),
                             Int(monster->lCamp),
                             Int(monster->nNpcModelID),
                             Int(monster->lMaxHp),
                             Int(monster->lMoveSpeed),
                             Ints(monster->lSkill, "|"),
                             Float(monster->Length),
                             Float(monster->Width),
                             Int(monster->PatrolId),
                             Flag(monster->bIsBarrier),
                             Int(monster->Attack),
                             Int(monster->Defence),
                             Int(monster->DieEffect),
                             Int(monster->DieSkill),
                             Int(monster->DieLeaveTime),
                             Int(monster->EnergyWorth),
                             Float(monster->HPHeight),
                             Flag(monster->IsBoss),
                             Int(monster->CriticalRate),
                             Int(monster->CriticalAddPer),
                             Int(monster->EnergyMax),
                             Int(monster->EnergyHitEarn),
                             Int(monster->RageHpPercent),
                             Int(monster->RageSkillId),
                             Int(monster->BossFightSec),
                             Int(monster->BossFightAtk),
                             Flag(monster->CanBeLock),
                             Flag(monster->ShowInMipMap),
                             Int(monster->RageAttackID),
                             Int(monster->BornAction),
                             Int(monster->FaintPercent),
                         });
    }
}

void CsvBossInfoCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto record = std::make_shared<BossInfoCsvData>();
        record->Index = m_csv.GetIntData(row, 0);
        if (m_dicData.Contains(record->Index)) {
            console::LogError("CsvBossInfoCfg表中有重复字段:" + std::to_string(record->Index));
            // Ends the load instead of skipping the row. With ids 1, 2, 2, 3 the table keeps 1 and
            // the first 2, and 3 is not loaded.
            return;
        }
        record->IconId = m_csv.GetIntData(row, 1);
        record->Level = m_csv.GetData(row, 2);
        record->Name = m_csv.GetData(row, 3);
        record->NameIndex = m_csv.GetIntData(row, 4);
        const auto key = record->Index;
        m_dicData.Set(key, std::move(record));
    }
}

void CsvBossSkillSequence::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        const std::optional<std::vector<int32_t>> skills = strict_cells::IntList(m_csv.GetData(row, 2), '|');
        // A row without a usable sequence is dropped, so a list returned by the lookup has at
        // least one skill.
        if (!skills || skills->empty()) {
            ReportSkippedRow("CsvBossSkillSequence", row, "的技能序列不是整数");
            continue;
        }
        BossSkillSequence sequence;
        sequence.monsterId = m_csv.GetIntData(row, 0);
        // The number is cast without a range check, so a value outside the named conditions is
        // stored as it is and can be found by that same number.
        sequence.condition = static_cast<Condition>(m_csv.GetIntData(row, 1));
        sequence.skillSequence = *skills;
        // Rows of one monster pile up in row order, and two rows may share a condition; the lookup
        // then returns the earlier one.
        _bossSkillSeqDict[sequence.monsterId].push_back(std::move(sequence));
    }
}

// Null covers both an unknown monster and a known one without that condition. There is no fallback
// to Default, so a caller that wants one has to ask again. The pointer leads into the table's own
// storage and must not be kept across a change to the table.
const std::vector<int32_t>* CsvBossSkillSequence::GetSkillSequence(int32_t monsterId, int32_t condition) const {
    const std::vector<BossSkillSequence>* sequences = _bossSkillSeqDict.Find(monsterId);
    if (!sequences)
        return nullptr;
    for (const BossSkillSequence& sequence : *sequences)
        if (sequence.condition == condition)
            return &sequence.skillSequence;
    return nullptr;
}

}  // namespace kavo::KavoGame
