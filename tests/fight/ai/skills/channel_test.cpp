#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "fight/ai/skills/c_action.h"

namespace kavo {
namespace {

// Notes the heartbeat of each tick and whether it was the channel's first; may end the action as it ticks.
struct TickLog : CActionCallBackFunctor {
    bool CanDoThisActionInThisStatus(CActionParams&) override { return true; }
    bool onActivateEachTick(CActionParams& params) override {
        ticks.push_back(heartbeat);
        firsts.push_back(params.m_firstCallBack);
        if (endsAction)
            params.m_callBack = nullptr;
        return true;
    }
    int32_t heartbeat = 0;
    bool endsAction = false;
    std::vector<int32_t> ticks;
    std::vector<bool> firsts;
};

CActionParams Channel(const std::shared_ptr<TickLog>& log, int32_t continuance, int32_t interval, int32_t delay) {
    CActionParams params;
    params.m_callBack = log;
    params.m_continuance = continuance;
    params.m_interval = interval;
    params.m_intervalElapsed = delay;
    return params;
}

// Each heartbeat takes a frame off the channel, or what is left of it, and ticks at most every 100 ms.
TEST(ChannelActions, TickAfterTheirDelayAtLeastATenthOfASecondApartUntilTheirTimeIsUsed) {
    const std::tuple<int32_t, int32_t, int32_t, int32_t, std::vector<int32_t>> cases[] = {
        {200, 32, 0, 7, {1, 4, 7}},
        {1000, 300, 0, 32, {1, 10, 19, 29}},
        {200, 32, 100, 7, {4, 7}},
    };
    for (const auto& [continuance, interval, delay, heartbeats, ticks] : cases) {
        CChannelAction action;
        const auto log = std::make_shared<TickLog>();
        CActionParams params = Channel(log, continuance, interval, delay);
        while (params.m_continuance >= 1 && log->heartbeat < 100) {
            ++log->heartbeat;
            ASSERT_TRUE(action.Heartbeat(params, log->heartbeat));
        }
        EXPECT_EQ(log->heartbeat, heartbeats) << continuance;
        EXPECT_EQ(log->ticks, ticks) << continuance;
        EXPECT_EQ(log->firsts.front(), true);
        EXPECT_EQ(std::count(log->firsts.begin(), log->firsts.end(), true), 1) << "only the first tick";
    }
}

// A delay below zero owes the channel several ticks in one heartbeat; one that ends the action ends them.
TEST(ChannelActions, ATickThatEndsItsActionEndsTheTicksOwedToIt) {
    CChannelAction action;
    const auto log = std::make_shared<TickLog>();
    CActionParams owed = Channel(log, 1000, 100, -500);
    EXPECT_TRUE(action.Heartbeat(owed, 1));
    EXPECT_EQ(log->ticks.size(), 6u) << "-532 ms owes six ticks";

    log->endsAction = true;
    log->ticks.clear();
    CActionParams ended = Channel(log, 1000, 100, -500);
    EXPECT_TRUE(action.Heartbeat(ended, 1));
    EXPECT_EQ(log->ticks.size(), 1u);
}

// A callback that does not say that its action may go on ends it at the first heartbeat, before any tick.
TEST(ChannelActions, ACallbackThatGivesNoAnswerOfItsOwnEndsItsChannelAtOnce) {
    CChannelAction action;
    CActionParams silent = Channel(nullptr, 1000, 100, 0);
    silent.m_callBack = std::make_shared<CActionCallBackFunctor>();
    EXPECT_FALSE(action.Heartbeat(silent, 1));
    EXPECT_EQ(silent.m_continuance, 1000);
}

}  // namespace
}  // namespace kavo
