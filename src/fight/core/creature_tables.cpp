/*
 * Reads single rows out of the configuration tables that CsvMgr holds. Each call asks CsvMgr for
 * the table again instead of keeping a pointer, and tests it before use, so a missing table gives
 * the same kind of empty answer as a missing row. NewImpact goes one step further and turns an
 * impact row into a new object.
 */
#include "fight/core/creature_tables.h"

#include "fight/ai/skills/c_impact.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/config/tables/skill_tables.h"

namespace kavo::CreatureTables {
const KavoGame::SkillCsvInfo* Skill(int32_t skillId) {
    // The template type and the enum key name the same table, so they have to be changed together.
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvSkillCfg>(KavoGame::eAC_CsvSkillCfg);
    return table ? table->GetSkillInfo(skillId) : nullptr;
}

const KavoGame::SkillDataCsvInfo* SkillData(int32_t dataId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvSkillDataCfg>(KavoGame::eAC_CsvSkillDataCfg);
    return table ? table->GetSkillData(dataId) : nullptr;
}

const KavoGame::AttrSkillCsvInfo* AttrSkill(int32_t skillId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvAttrSkillCfg>(KavoGame::eAC_CsvAttrSkillCfg);
    return table ? table->GetSkillInfo(skillId) : nullptr;
}

const KavoGame::HeroCsvData* Hero(int32_t heroId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvPlayerCfg>(KavoGame::eAC_CsvPlayerCfg);
    return table ? table->GetData(heroId) : nullptr;
}

const KavoGame::MonsterCSV* Monster(int32_t monsterId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvMonsterCfg>(KavoGame::eAC_CsvMonsterCfg);
    return table ? table->GetMonsterCSV(monsterId) : nullptr;
}

// Hands out the whole table, which may be null, so the test falls to the caller.
const KavoGame::CsvSkillCfg* SkillTable() {
    return KavoGame::CsvMgr::Find<KavoGame::CsvSkillCfg>(KavoGame::eAC_CsvSkillCfg);
}

const KavoGame::CsvStdImpactCfg* ImpactTable() {
    return KavoGame::CsvMgr::Find<KavoGame::CsvStdImpactCfg>(KavoGame::eAC_CsvStdImpactCfg);
}

const KavoGame::CImpactBuffCsvInfo* Impact(int32_t impactId) {
    const auto* table = ImpactTable();
    return table ? table->GetImpactInfo(impactId) : nullptr;
}

float Factor(int32_t key) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvFactorCfg>(KavoGame::eAC_CsvFactorCfg);
    // Combat multiplies damage by factor 0, so without this table each calculated damage comes to
    // 0.
    return table ? table->GetData(key) : 0.0f;
}

std::shared_ptr<KavoGame::CImpact> NewImpact(int32_t impactId) {
    const KavoGame::CImpactBuffCsvInfo* row = Impact(impactId);
    // Tested before anything is built, so an unknown id never yields a half-filled impact.
    if (!row)
        return nullptr;
    auto impact = std::make_shared<KavoGame::CImpact>();
    impact->InitData(*row);
    // The ids are written after InitData, so these values stand whatever it sets. The type is the
    // requested id, while the kind comes from the row.
    impact->m_typeId = impactId;
    impact->m_kindId = row->KindId;
    return impact;
}

}  // namespace kavo::CreatureTables
