#pragma once

#include <cstdint>

namespace kavo::KavoGame {
struct SkillCsvInfo;
struct SkillDataCsvInfo;
struct AttrSkillCsvInfo;
}  // namespace kavo::KavoGame

/// The rows that a creature reads, each null when the table or the row is missing.
namespace kavo::CreatureTables {

const KavoGame::SkillCsvInfo* Skill(int32_t skillId);
const KavoGame::SkillDataCsvInfo* SkillData(int32_t dataId);
const KavoGame::AttrSkillCsvInfo* AttrSkill(int32_t skillId);
/// A row of the damage factors; 0 when missing.
float Factor(int32_t key);

}  // namespace kavo::CreatureTables
