#include "platform/tween/tween.h"

#include "platform/engine/clock.h"
#include "platform/engine/node.h"
#include "platform/tween/shortcuts.h"
#include "support/engine_test.h"

namespace kavo::tween {
namespace {

TEST(Eases, MatchKnownValuesAndHaveNoJumps) {
    const std::tuple<int32_t, float, float> known[] = {
        {0, 0.5f, 0.75f},     {99, 0.5f, 0.75f},     {1, 0.3f, 0.3f},      {2, 0.5f, 0.29289f},
        {7, 0.25f, 0.125f},   {9, 0.5f, 0.875f},     {14, 0.5f, 0.03125f}, {18, 0.5f, 0.96875f},
        {21, 0.5f, 0.86603f}, {24, 0.15f, 1.35355f}, {27, 0.5f, 1.08770f}, {30, 0.5f, 0.76563f},
    };
    for (const auto& [code, t, share] : known)
        EXPECT_NEAR(Evaluate(static_cast<Ease>(code), t), share, 1e-4) << code;

    ASSERT_EQ(static_cast<int32_t>(Ease::InOutFlash), 35);
    for (const EnumMember& member : EnumMembers<Ease>()) {
        const auto at = [&](int32_t step) { return Evaluate(static_cast<Ease>(member.m_value), step / 1000.0f); };
        for (int32_t step = 0; step < 1000; ++step)
            ASSERT_NEAR(at(step), at(step + 1), 0.05) << member.m_name << " at " << step;
    }
}

class Tweens : public test::EngineTest {
protected:
    Tween Linear(float end) {
        return To([this] { return m_value; }, [this](float value) { m_value = value; }, end, 1).SetEase(Ease::Linear);
    }

    float m_value = 0;
};

TEST_F(Tweens, ReadTheStartAfterTheDelayAndCompleteOnce) {
    std::string events;
    const Tween tween = Linear(20).SetDelay(1).OnUpdate([&] { events += 'u'; }).OnComplete([&] { events += '!'; });
    tween::Step(0.5f);
    m_value = 10;
    tween::Step(1);
    EXPECT_EQ(m_value, 15);
    tween::Step(5);
    tween::Step(5);
    EXPECT_EQ(m_value, 20);
    EXPECT_EQ(events, "uu!");
    EXPECT_FALSE(tween.SetLoops(2).IsActive());
}

TEST_F(Tweens, LoopsRestartOrComeBack) {
    const std::tuple<int32_t, LoopType, float, float> cases[] = {{kEndless, LoopType::Restart, 7.25f, 25},
                                                                 {kEndless, LoopType::Yoyo, 7.25f, 75},
                                                                 {2, LoopType::Restart, 9, 100},
                                                                 {2, LoopType::Yoyo, 9, 0}};
    for (const auto& [loops, type, seconds, value] : cases) {
        m_value = 0;
        const Tween tween = Linear(100).SetLoops(loops, type);
        tween::Step(seconds);
        EXPECT_EQ(m_value, value);
        EXPECT_EQ(tween.IsActive(), loops == kEndless);
        tween.Kill();
    }
}

TEST_F(Tweens, RunOnScaledTime) {
    engine::Time::SetTimeScale(0.5f);
    Linear(100);
    RunFor(1);
    EXPECT_NEAR(m_value, 50, 2);
}

TEST_F(Tweens, ACallbackMayKillItsOwnTweenAndStartOthers) {
    Tween tween = Linear(1).OnComplete([] { FAIL(); });
    tween.OnUpdate([&] {
        tween.Kill();
        for (int32_t i = 0; i < 100; ++i)
            Linear(2);
    });
    tween::Step(1);
    EXPECT_EQ(m_value, 1);
    EXPECT_EQ(ActiveCount(), 100);
}

TEST_F(Tweens, EndSilentlyWithTheirObjectAndLoudlyWithAnError) {
    const Ref<Node> node = Node::Create("node");
    Scale(node, Vector3(2), 1).OnComplete([] { FAIL(); });
    FromTo(0.0f, 1, 1, [node](float x) { node->SetLocalPosition({x, 0, 0}); }).OnComplete([] { FAIL(); });
    tween::Step(0.5f);
    engine::DestroyNow(node);
    tween::Step(1);
    EXPECT_THAT(m_log.Lines(), testing::IsEmpty());

    Linear(1).OnUpdate([] { throw Error("broken"); });
    tween::Step(0.1f);
    tween::Step(0.1f);
    EXPECT_EQ(m_log.Count("broken"), 1);
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(Tweens, KillByTargetLeavesTheOthers) {
    const Ref<Node> node = Node::Create("node");
    LocalMove(node, Vector3(1), 1);
    Linear(1).SetTarget(node);
    Linear(1);
    EXPECT_EQ(Kill({}), 0);
    EXPECT_EQ(Kill(node), 2);
    EXPECT_EQ(ActiveCount(), 1);
}

TEST_F(Tweens, LargeIntegersEndExactly) {
    constexpr int64_t kStart = (int64_t{1} << 60) + 1;
    int64_t value = 0;
    FromTo(kStart, kStart + 1'000'001, 1, [&](int64_t now) { value = now; }).SetEase(Ease::Linear);
    tween::Step(0.5f);
    EXPECT_NEAR(static_cast<double>(value - kStart), 500'000, 256);
    tween::Step(0.5f);
    EXPECT_EQ(value, kStart + 1'000'001);
}

TEST_F(Tweens, RotationGoesTheShortWayAndShakesComeBack) {
    const Ref<Node> node = Node::Create("node");
    node->SetLocalEulerAngles({0, 0, 20});
    LocalRotate(node, {0, 0, 300}, 1).SetEase(Ease::Linear);
    ShakePosition(node, 1, {10, 10, 0});
    tween::Step(0.5f);
    EXPECT_NEAR(node->LocalEulerAngles().z, 340, 0.01);
    EXPECT_NE(node->LocalPosition(), Vector3(0));
    EXPECT_EQ(node->LocalPosition().z, 0);
    ShakePosition(node, 1, {10, 10, 0});
    tween::Step(1);
    EXPECT_TRUE(Approximately(node->LocalPosition(), Vector3(0)));
}

TEST_F(Tweens, ScriptsChainOnAHandleThatOutlivesItsTween) {
    Lua().SetGlobal("tween", Value::From(Linear(100)));
    RunLua("tween:SetEase(Ease.InQuad):SetLoops(2):OnComplete(function() done = true end)");
    tween::Step(1.5f);
    EXPECT_EQ(m_value, 25);
    tween::Step(1);
    EXPECT_EQ(RunLua("tween:Kill() return done and not tween:IsActive()"), Value(true));
}

}  // namespace
}  // namespace kavo::tween
