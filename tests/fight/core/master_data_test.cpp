/*
 * Checks that the master's properties start from zero when absent and how adding behaves at the
 * int limit.
 */
#include <climits>

#include <gtest/gtest.h>

#include "fight/core/c_creature.h"
#include "fight/core/c_master_data.h"

namespace kavo {
namespace {

TEST(MasterData, AddsToAbsentPropsFromZeroAndWrapsAtTheEdgeOfAnInt) {
    CMasterData& data = *CMasterData::CreateInstance(false);
    data.Init();
    EXPECT_EQ(data.GetName(), "测试角色");
    EXPECT_EQ(data.GetPropNum(CREATURE_PROPID_LEVEL), 0);
    data.AddPropNum(CREATURE_PROPID_LEVEL, 7);
    EXPECT_EQ(data.GetPropNum(CREATURE_PROPID_LEVEL), 7);

    // INT_MAX + 1 must come out as INT_MIN. Plain signed overflow is undefined in C++, so the
    // addition has to wrap in a defined way.
    data.SetPropNum(CREATURE_PROPID_EXP_V1, INT_MAX);
    data.AddPropNum(CREATURE_PROPID_EXP_V1, 1);
    EXPECT_EQ(data.GetPropNum(CREATURE_PROPID_EXP_V1), INT_MIN);
}

}  // namespace
}  // namespace kavo
