#include "fight/core/creature_tables.h"

#include "fight/ai/skills/c_impact.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_logic_mgr.h"

namespace kavo::CreatureTables {
const KavoGame::SkillCsvInfo* Skill(int32_t skillId) {
    const auto* table = Find<KavoGame::CsvSkillCfg>(KavoGame::eAC_CsvSkillCfg);
    return table ? table->GetSkillInfo(skillId) : nullptr;
}

const KavoGame::SkillDataCsvInfo* SkillData(int32_t dataId) {
    const auto* table = Find<KavoGame::CsvSkillDataCfg>(KavoGame::eAC_CsvSkillDataCfg);
    return table ? table->GetSkillData(dataId) : nullptr;
}

const KavoGame::AttrSkillCsvInfo* AttrSkill(int32_t skillId) {
    const auto* table = Find<KavoGame::CsvAttrSkillCfg>(KavoGame::eAC_CsvAttrSkillCfg);
    return table ? table->GetSkillInfo(skillId) : nullptr;
}

float Factor(int32_t key) {
    const auto* table = Find<KavoGame::CsvFactorCfg>(KavoGame::eAC_CsvFactorCfg);
    return table ? table->GetData(key) : 0.0f;
}

std::shared_ptr<KavoGame::CImpact> NewImpact(int32_t impactId) {
    const auto* table = Find<KavoGame::CsvStdImpactCfg>(KavoGame::eAC_CsvStdImpactCfg);
    const KavoGame::CImpactBuffCsvInfo* row = table ? table->GetImpactInfo(impactId) : nullptr;
    if (!row)
        return nullptr;
    auto impact = std::make_shared<KavoGame::CImpact>();
    impact->m_row = *row;
    impact->m_logic = CLogicMgr::getImpactLogic(row->LogicId);
    impact->m_nImpactId = impactId;
    impact->m_kindId = row->KindId;
    return impact;
}

}  // namespace kavo::CreatureTables
