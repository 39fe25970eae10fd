#pragma once

#include <cstdint>
#include <memory>

#include "fight/config/tables/csv_mgr.h"

namespace kavo::KavoGame {
struct SkillCsvInfo;
struct SkillDataCsvInfo;
struct AttrSkillCsvInfo;
struct CImpactBuffCsvInfo;
struct HeroCsvData;
struct MonsterCSV;
class CsvSkillCfg;
class CsvStdImpactCfg;
class CImpact;
}  // namespace kavo::KavoGame

/// The rows that a creature reads, each null when the table or the row is missing.
namespace kavo::CreatureTables {

const KavoGame::SkillCsvInfo* Skill(int32_t skillId);
const KavoGame::SkillDataCsvInfo* SkillData(int32_t dataId);
const KavoGame::AttrSkillCsvInfo* AttrSkill(int32_t skillId);
const KavoGame::HeroCsvData* Hero(int32_t heroId);
const KavoGame::MonsterCSV* Monster(int32_t monsterId);
const KavoGame::CsvSkillCfg* SkillTable();
const KavoGame::CsvStdImpactCfg* ImpactTable();
/// The first impact row of the id.
const KavoGame::CImpactBuffCsvInfo* Impact(int32_t impactId);
/// A row of the damage factors; 0 when missing.
float Factor(int32_t key);
/// An impact of the impact table's row with the logic its row names; null without the row.
std::shared_ptr<KavoGame::CImpact> NewImpact(int32_t impactId);

}  // namespace kavo::CreatureTables
