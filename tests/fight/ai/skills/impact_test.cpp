#include <limits>

#include <gtest/gtest.h>

#include "base/arithmetic.h"
#include "base/error.h"
#include "fight/ai/skills/c_impact.h"
#include "fight/ai/skills/c_impact_logics.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/c_monster.h"
#include "fight/core/creature_tables.h"
#include "fight/stage_fight.h"
#include "support/log_capture.h"

namespace kavo {
namespace {

using KavoGame::CImpact;

// Counts the interval hook by tick and the fade-out.
struct Counting : KavoGame::CImpactLogic {
    void OnIntervalOver(CImpact&, CCreature&) override { fired.push_back(tick); }
    void onFadeOut(CImpact&, CCreature&) override { fadedAt = tick; }
    int32_t tick = 0;
    int32_t fadedAt = 0;
    std::vector<int32_t> fired;
};

std::shared_ptr<CImpact> Timed(const std::shared_ptr<Counting>& logic, int32_t interval, int32_t continuance) {
    auto impact = std::make_shared<CImpact>();
    impact->m_row.emplace();
    impact->m_row->IsCont = true;
    impact->m_row->IsInterval = true;
    impact->m_row->Stand = 1;
    impact->m_row->Interval = interval;
    impact->m_logic = logic;
    impact->m_continuance = continuance;
    return impact;
}

TEST(Impacts, IntervalsCarryTheirRemainderAndTheDurationEndsOneTickLate) {
    const auto monster = std::make_shared<CMonster>(0, 1);
    monster->SetPropNum(CREATURE_PROPID_HPMAXCUR, 10);
    monster->SetPropNum(CREATURE_PROPID_HPCUR, 10);
    const auto logic = std::make_shared<Counting>();
    ASSERT_TRUE(monster->ImpactRegisterImpact(Timed(logic, 100, 1000)));
    for (logic->tick = 1; logic->tick <= 40 && logic->fadedAt == 0; ++logic->tick)
        monster->ImpactEnterFrame(logic->tick);
    EXPECT_EQ(logic->fadedAt, 33) << "1000 ms fade on the tick whose elapsed value before it is 1024";
    EXPECT_EQ(std::vector<int32_t>(logic->fired.begin(), logic->fired.begin() + 4),
              (std::vector<int32_t>{4, 7, 10, 13}));
    EXPECT_EQ(logic->fired.back(), 32) << "a remainder of 0 restarts the count";
}

TEST(Impacts, ParametersAndLevelValuesReadNothingOutsideTheirLists) {
    KavoGame::CImpactBuffCsvInfo row;
    row.SkillLvValue = {7, 8, 9};
    EXPECT_EQ(KavoGame::GetValueBySkilllv(row, 2, -1), 8);
    EXPECT_EQ(KavoGame::GetValueBySkilllv(row, 5, -1), 7) << "beyond the list takes the first";
    EXPECT_EQ(KavoGame::GetValueBySkilllv(row, 0, -1), -1) << "a level below 1 takes the default";
    EXPECT_EQ(KavoGame::GetValueBySkilllv(row, -3, 4), 4);

    CImpact impact;
    EXPECT_EQ(impact.GetImpactParam(0), -1) << "no row";
    row._params = {1, 2, 3, 4, 5};
    impact.m_row = row;
    EXPECT_EQ(impact.GetImpactParam(4), 5);
    EXPECT_EQ(impact.GetImpactParam(5), 0);
    EXPECT_EQ(impact.GetImpactParam(9), 0);
    impact.SetCustomParams({11, 12});
    EXPECT_EQ(impact.GetImpactParam(1), 12);
    EXPECT_EQ(impact.GetImpactParam(7), 0) << "custom slots replace the row's";
    EXPECT_EQ(impact.GetOwnParamByIndex(10), 0);
    impact.SetOwnParamByIndex(10, 3);
    impact.MarkCreateByPlayerFlag();
    EXPECT_EQ(impact.m_flags, 4);
}

// A property change takes back at its end what it gave, whatever value its row gives, the smallest int included.
TEST(Impacts, APropertyChangeTakesBackWhatItGaveAtTheEndOfAnyValue) {
    for (const int32_t value : {7, -40, std::numeric_limits<int32_t>::min()}) {
        const auto monster = std::make_shared<CMonster>(0, 1);
        monster->SetPropNum(CREATURE_PROPID_RUNE_DEFENCE, 3);
        CImpact impact;
        impact.m_row.emplace();
        impact.SetCustomParams({CREATURE_PROPID_RUNE_DEFENCE, 0, value});
        KavoGame::CImpact015 change;
        change.onActive(impact, *monster);
        EXPECT_EQ(monster->GetPropNum(CREATURE_PROPID_RUNE_DEFENCE), WrappingAdd(3, value));
        change.onFadeOut(impact, *monster);
        EXPECT_EQ(monster->GetPropNum(CREATURE_PROPID_RUNE_DEFENCE), 3) << value;
    }
}

TEST(SkillRecords, AFreshRecordHasNoRowAndCleanupKeepsItsObjectAndFlag) {
    KavoGame::CSkillInfo info;
    EXPECT_EQ(info.mSkillId, -1);
    EXPECT_EQ(info.m_instanceId, -1);
    EXPECT_EQ(info.GetLogicId(), -1);
    EXPECT_EQ(info.GetDataLogic(), nullptr);
    EXPECT_EQ(info.GetDescriptorByIndex(16), 0);
    EXPECT_EQ(info.GetDescriptorByIndex(-1), 0);
    info.SetSkillState(true);
    info.Cleanup();
    EXPECT_TRUE(info.GetSkillState());
    const KavoGame::CSkill skill(5, 3, 100, 2);
    EXPECT_EQ(skill.mSkillId, 5);
    EXPECT_EQ(skill.getSkillLevel(), 3);
    EXPECT_FALSE(skill.isActive());
}

TEST(SkillRecords, ReadTheirRowsAfreshAndGiveFixedValuesWithoutThem) {
    test::LogCapture log;
    KavoGame::CSkillBase slash;
    slash.SetSkillId(3101);
    EXPECT_EQ(slash.GetShowId(), -1);
    EXPECT_TRUE(log.Contains("buff == null")) << "no table yet";

    test::LoadStageTables();
    CLogicMgr::CreateInstance(false)->Init();
    EXPECT_EQ(slash.GetShowId(), 3101);
    EXPECT_EQ(slash.GetMaxLevel(), 4);
    EXPECT_EQ(slash.GetSkillType(), 3);
    EXPECT_EQ(slash.GetCooldownId(), 31);
    EXPECT_EQ(slash.GetSelectType(), 2);
    EXPECT_EQ(slash.GetPlayActionTime(), 500);
    EXPECT_EQ(slash.GetOptimalRangeMax(), 4);
    EXPECT_EQ(slash.GetRadius(), 2.5f);
    EXPECT_EQ(slash.GetAngle(), 90);
    EXPECT_EQ(slash.GetChargesOrInterval(), 0);
    EXPECT_FALSE(slash.IsNoCommonCd()) << "common group 0";
    auto& row = const_cast<KavoGame::SkillCsvInfo&>(*CreatureTables::Skill(3101));
    row.CommonCdType = -1;
    EXPECT_TRUE(slash.IsNoCommonCd()) << "nothing is cached";

    KavoGame::CSkillBase none;
    none.SetSkillId(4242);
    EXPECT_EQ(none.GetShowId(), -1);
    EXPECT_EQ(none.GetKindId(), -1);
    EXPECT_TRUE(none.IsNoCommonCd());
    EXPECT_EQ(none.GetChargesOrInterval(), 1);
    EXPECT_EQ(none.GetRadius(), 0);
    EXPECT_FALSE(none.GetFaintFlag());

    KavoGame::CSkillInfo info;
    info.AssignSkill(row);
    info.AssignSkillData(*CreatureTables::SkillData(1001));
    EXPECT_EQ(info.GetCriticalRate(), 2);
    EXPECT_EQ(info.GetCooldownTime(), 800);
    EXPECT_EQ(info.GetDescriptorByIndex(0), 30335);
    EXPECT_EQ(info.GetDescriptorByIndex(5), 0);
    EXPECT_EQ(info.GetLogicId(), 1);
    EXPECT_TRUE(info.GetDataLogic());
    EXPECT_TRUE(info.GetLogic()) << "the skill row's logic, 1";
    EXPECT_EQ(info.GetClickType(), 2);
    KavoGame::CSkillInfo copy;
    copy.AssignSkillInfo(info);
    EXPECT_EQ(copy.GetSkillDataId(), 1001);

    info.m_instanceId = 4242;
    EXPECT_EQ(info.GetDescriptorByIndex(0), -1);
    EXPECT_TRUE(log.Contains("GetCSVSkillData Fail dataId=4242"));
    info.SetSkillId(4242);
    EXPECT_FALSE(info.GetLogic());
    EXPECT_THROW(info.GetClickType(), Error) << "the row must exist";
}

}  // namespace
}  // namespace kavo
