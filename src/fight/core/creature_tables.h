#pragma once

#include <cstdint>
#include <memory>

#include "fight/config/tables/csv_mgr.h"

namespace kavo::KavoGame {
struct SkillCsvInfo;
struct SkillDataCsvInfo;
struct AttrSkillCsvInfo;
class CImpact;
}  // namespace kavo::KavoGame

/// The rows that a creature reads, each null when the table or the row is missing.
namespace kavo::CreatureTables {

/// The registered table of the key; null before the tables are loaded.
template <class Table>
const Table* Find(KavoGame::eAllCSV key) {
    const KavoGame::CsvMgr* registry = KavoGame::CsvMgr::Instance();
    return registry ? registry->GetCsv<Table>(key) : nullptr;
}

const KavoGame::SkillCsvInfo* Skill(int32_t skillId);
const KavoGame::SkillDataCsvInfo* SkillData(int32_t dataId);
const KavoGame::AttrSkillCsvInfo* AttrSkill(int32_t skillId);
/// A row of the damage factors; 0 when missing.
float Factor(int32_t key);
/// An impact of the impact table's row with the logic its row names; null without the row.
std::shared_ptr<KavoGame::CImpact> NewImpact(int32_t impactId);

}  // namespace kavo::CreatureTables
