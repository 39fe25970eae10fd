#pragma once

#include <cstdint>

namespace kavo::KavoGame {
struct SkillCsvInfo;
struct SkillDataCsvInfo;
struct AttrSkillCsvInfo;
struct CImpactBuffCsvInfo;
class CsvSkillCfg;
class CsvStdImpactCfg;
}  // namespace kavo::KavoGame

/// The rows that a creature reads, each null when the table or the row is missing.
namespace kavo::CreatureTables {

const KavoGame::SkillCsvInfo* Skill(int32_t skillId);
const KavoGame::SkillDataCsvInfo* SkillData(int32_t dataId);
const KavoGame::AttrSkillCsvInfo* AttrSkill(int32_t skillId);
const KavoGame::CsvSkillCfg* SkillTable();
const KavoGame::CsvStdImpactCfg* ImpactTable();
/// The first impact row of the id.
const KavoGame::CImpactBuffCsvInfo* Impact(int32_t impactId);
/// A row of the damage factors; 0 when missing.
float Factor(int32_t key);

}  // namespace kavo::CreatureTables
