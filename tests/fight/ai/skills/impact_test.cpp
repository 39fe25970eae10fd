#include <gtest/gtest.h>

#include "fight/ai/skills/c_impact.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/core/c_monster.h"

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

}  // namespace
}  // namespace kavo
