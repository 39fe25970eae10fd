/*
 * Checks the timing of tween actions: how progress is shaped, and how sequences, parallel actions
 * and repeats spend their ticks on a node. The tests run actions through Tween and move time in
 * quarter seconds, which binary fractions hold exactly, so most results can be compared for
 * equality.
 */
#include "support/engine_test.h"
#include "ui/controls/actions/tween_runner.h"

namespace kavo::QZTweenExtend {
namespace {

class Actions : public test::EngineTest {
protected:
    static void Tick(int frames) { Step(frames, 0.25); }

    Ref<Node> m_node = Node::Create("node");
};

TEST_F(Actions, SmoothingsShapeTheProgress) {
    // Values at time 1 of 4. Quadratic, for example, gives 2 * 0.25 * 0.25 = 0.125. Back is
    // negative because it first swings the other way.
    const std::pair<SmoothType, float> at_a_quarter[] = {{SmoothType::None, 0.25f},     {SmoothType::Sin, 0.146447f},
                                                         {SmoothType::Quart, 0.03125f}, {SmoothType::Quadratic, 0.125f},
                                                         {SmoothType::Expo, 0.015625f}, {SmoothType::Back, -0.099682f}};
    for (const auto& [type, expected] : at_a_quarter) {
        Motion motion;
        motion.smoothType = type;
        EXPECT_EQ(motion.ComputeProgress(4, 0), 0) << EnumName(type);
        EXPECT_NEAR(motion.ComputeProgress(4, 1), expected, 1e-5) << EnumName(type);
        // The curves are symmetric about the middle, so three quarters mirrors one quarter: 0.125
        // becomes 0.875.
        EXPECT_NEAR(motion.ComputeProgress(4, 3), 1 - expected, 1e-5) << EnumName(type);
        EXPECT_EQ(motion.ComputeProgress(4, 5), 1) << EnumName(type);
    }
}

TEST_F(Actions, EachFreshActionOfASequenceSpendsATickAtItsStart) {
    std::vector<float> heard;
    const auto hear = [&](float value) { heard.push_back(value); };
    Tween::Run(m_node, Sequence::Create(Progress::Create(0.5f, 10, 20, hear), {CallFunc::create([&] { hear(-1); })}),
               "A");
    Tick(4);
    // The half second is heard as 10, 15 and 20. The callback is reached within these four ticks
    // but fires on the fifth, since a fresh action first spends a tick at its start.
    EXPECT_THAT(heard, testing::ElementsAre(10, 15, 20));
    EXPECT_TRUE(Tween::IsRunning(m_node, "A"));
    EXPECT_FALSE(Tween::IsRunning(m_node, "B"));
    Tick(1);
    EXPECT_EQ(heard.back(), -1);
    EXPECT_FALSE(Tween::IsRunning(m_node, "A"));
}

TEST_F(Actions, RepeatedMovesAddUp) {
    int calls = 0;
    const MotionPtr step =
        Spawn::Create(Move::Create(0.5f, {10, 0, 0}, PosType::Local), {CallFunc::create(0.25f, [&] { ++calls; })});
    const MotionPtr walk = Repeat::Create(step, 3);
    // The parallel step lasts as long as its longer part, 0.5 s, and three of them make 1.5 s.
    EXPECT_EQ(walk->GetDuration(), 1.5f);
    Tween::Run(m_node, walk);
    // Five seconds leave ample room for the extra ticks that starting the actions costs.
    Tick(20);
    EXPECT_EQ(m_node->LocalPosition().x, 30);
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, ACallbackMayStartTheNextRun) {
    // Neither run is given a name, so the one started inside the callback takes the place of the
    // sequence that is calling it. The sequence's second callback must then not be reached.
    const auto go_on = [&] { Tween::Run(m_node, Move::Create(0.5f, {0, 8, 0}, PosType::World)); };
    Tween::Run(m_node, Sequence::Create(CallFunc::create(go_on), {CallFunc::create([] { ADD_FAILURE(); })}));
    Tick(10);
    EXPECT_EQ(m_node->Position().y, 8);
}

}  // namespace
}  // namespace kavo::QZTweenExtend
