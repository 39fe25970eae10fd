/*
 * Drives CSkillMgr at two points, filling a skill's info and processing a whole request, with one
 * monster as caster. Both tests read the outcome back from the caster's per-skill parameters and
 * the captured log, and both edit skill rows in the shared tables in place. That is why the
 * fixture loads the tables again before each test.
 */
#include <cstdint>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "fight/ai/skills/c_skill.h"
#include "fight/ai/skills/c_skill_mgr.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/c_monster.h"
#include "fight/core/creature_tables.h"
#include "fight/stage_fight.h"
#include "support/log_capture.h"

namespace kavo {
namespace {

constexpr int32_t kSlash = 3101;

class SkillRequests : public ::testing::Test {
protected:
    // The member initialisers run before this body, so the caster already exists when the tables
    // are loaded and the logic manager is initialised.
    SkillRequests() {
        test::LoadStageTables();
        CLogicMgr::CreateInstance(false)->Init();
        m_caster->SetPropNum(CREATURE_PROPID_HPMAXCUR, 100);
        m_caster->SetPropNum(CREATURE_PROPID_HPCUR, 100);
    }

    // Casts away const to edit the live row. The lookup is dereferenced unchecked, so the id must
    // be in the tables.
    static KavoGame::SkillCsvInfo& Row(int32_t skillId) {
        return const_cast<KavoGame::SkillCsvInfo&>(*CreatureTables::Skill(skillId));
    }

    test::LogCapture m_log;
    std::shared_ptr<CMonster> m_caster = std::make_shared<CMonster>(0, 1);
};

// The slash has four levels and a skill-data row for its first alone.
TEST_F(SkillRequests, LevelsOutsideTheSkillsRangeAreLoggedAndTheDataRowFollowsTheLevelUsed) {
    struct Case {
        int32_t level;
        bool loaded;
        int32_t used;
        const char* logged;
    };
    // The data row id is the first id plus level minus one: 1001 + 4 - 1 = 1004, and 1001 - 1 - 1
    // = 999. Level 0 is raised to 1 and 9 lowered to 4, while -1 passes through unchanged.
    const Case cases[] = {
        {0, true, 1, "技能3101等级0非法！"},
        {1, true, 1, nullptr},
        {9, false, 4, "技能3101等级9非法！"},
        {4, false, 4, "没有技能3101等级4的id为1004表格数据SkillData"},
        {-1, false, -1, "没有技能3101等级-1的id为999表格数据SkillData"},
    };
    for (const Case& c : cases) {
        KavoGame::CSkillInfo info;
        EXPECT_EQ(CSkillMgr::instanceSkill(info, *m_caster, kSlash, c.level), c.loaded) << c.level;
        EXPECT_EQ(m_caster->GetTarDepParams(kSlash).m_SkillLevel, c.used) << c.level;
        EXPECT_EQ(info.GetSkillDataId(), c.loaded ? 1001 : -1) << c.level;
        if (c.logged)
            EXPECT_TRUE(m_log.Contains(c.logged)) << c.level;
    }

    // A row's first data id and a level from the fight's input meet in 32 bits, as the creature's own lookup does.
    Row(kSlash).SkillLv[0] = -5;
    KavoGame::CSkillInfo info;
    // -5 - 2147483648 - 1 is -2147483654, which wraps by 2^32 to 2147483642.
    EXPECT_FALSE(CSkillMgr::instanceSkill(info, *m_caster, kSlash, std::numeric_limits<int32_t>::min()));
    EXPECT_TRUE(m_log.Contains("的id为2147483642表格数据SkillData"));
}

TEST_F(SkillRequests, ADeadCasterIsRefusedAndAPassiveSkillIsAcceptedWithOnlyAWarning) {
    const KavoGame::Vector2d at = m_caster->GetPos();
    Row(kSlash).Type = KavoGame::Type_Passive;
    EXPECT_TRUE(CSkillMgr::ProcessSkillRequest(*m_caster, kSlash, 1, nullptr, at, at, at));
    EXPECT_TRUE(m_caster->GetSkillInfo(kSlash).GetSkillState()) << "the casting flag is set all the same";
    EXPECT_EQ(m_caster->GetTarDepParams(kSlash).m_errCode, SystemMessageKey::SYSMSG_InvalidTarget)
        << "the missing target is noted, and passes";
    EXPECT_TRUE(m_log.Contains("尝试激活一个不需要激活的技能 3101！"));

    // Only the health changes between the two requests, so the refusal comes from it.
    m_caster->SetPropNum(CREATURE_PROPID_HPCUR, 0);
    EXPECT_FALSE(CSkillMgr::ProcessSkillRequest(*m_caster, kSlash, 1, nullptr, at, at, at));
    EXPECT_EQ(m_caster->GetTarDepParams(kSlash).m_errCode, SystemMessageKey::SYSMSG_DIE);
}

}  // namespace
}  // namespace kavo
