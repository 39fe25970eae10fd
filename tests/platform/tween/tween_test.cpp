/*
 * Drives tweens by hand with tween::Step, or through whole engine frames with RunFor, and compares
 * the animated value with one worked out on paper. The fixture's Linear helper animates a single
 * float over one second, so a value can be read straight off the elapsed time. Events are gathered
 * as characters in a string or as counters, which shows their order and number together. The
 * shortcuts for nodes, materials and rects are tested on live objects, including ones destroyed
 * halfway.
 */
#include "platform/tween/tween.h"

#include "platform/canvas/rect_transform.h"
#include "platform/engine/clock.h"
#include "platform/engine/node.h"
#include "platform/engine/render/material.h"
#include "platform/tween/shortcuts.h"
#include "support/engine_test.h"

namespace kavo::tween {
namespace {

TEST(Eases, MatchKnownValuesAndHaveNoJumps) {
    // Eases are given by number because the numbers themselves are under test. Code 99 lies beyond
    // the last member, 35, and must give the same curve as 0: at 0.5 that is 1 - 0.5 * 0.5 = 0.75.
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
        // Neighbouring samples, a thousandth apart, may differ by at most 0.05. A wrong constant
        // where two pieces of a curve meet shows up as a larger jump; the last pair includes the
        // end at 1.
        for (int32_t step = 0; step < 1000; ++step)
            ASSERT_NEAR(at(step), at(step + 1), 0.05) << member.m_name << " at " << step;
    }
}

class Tweens : public test::EngineTest {
protected:
    // The start is not passed in but read through the getter, so it is whatever m_value holds when
    // the tween begins. With a linear ease the value is start + (end - start) * seconds.
    Tween Linear(float end) {
        return To([this] { return m_value; }, [this](float value) { m_value = value; }, end, 1).SetEase(Ease::Linear);
    }

    float m_value = 0;
};

TEST_F(Tweens, ReadTheStartAfterTheDelayAndCompleteOnce) {
    std::string events;
    const Tween tween = Linear(20).SetDelay(1).OnUpdate([&] { events += 'u'; }).OnComplete([&] { events += '!'; });
    // A name before :: is looked up among namespaces and types only, so the local variable called
    // tween does not hide the namespace.
    tween::Step(0.5f);
    // Changed during the delay. Half a second after the delay ends the value is halfway from 10 to
    // 20, which is 15; a start read at creation would have given 10.
    m_value = 10;
    tween::Step(1);
    EXPECT_EQ(m_value, 15);
    tween::Step(5);
    tween::Step(5);
    EXPECT_EQ(m_value, 20);
    // The step inside the delay brings no update, the finishing step brings one update and then
    // the completion, and the step after that brings nothing.
    EXPECT_EQ(events, "uu!");
    // A handle to a finished tween still accepts settings but does not revive it.
    EXPECT_FALSE(tween.SetLoops(2).IsActive());
}

TEST_F(Tweens, LoopsRestartOrComeBack) {
    // After 7.25 seconds seven loops are over and the eighth is a quarter through: Restart gives
    // 25, while Yoyo runs that loop backwards and gives 75. Two loops have ended by 9 seconds, at
    // 100 or, having come back, at 0.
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
    // Half speed for one second covers half the way; the tolerance allows for whole frames.
    EXPECT_NEAR(m_value, 50, 2);
}

TEST_F(Tweens, ACallbackMayKillItsOwnTweenAndStartOthers) {
    Tween tween = Linear(1).OnComplete([] { FAIL(); });
    // The step reaches the end, so the value is written first, then this callback runs, and the
    // kill must still prevent the completion. The hundred tweens join while the running ones are
    // being walked, and none may be advanced by the same step, or m_value would leave 1.
    tween.OnUpdate([&] {
        tween.Kill();
        for (int32_t i = 0; i < 100; ++i)
            Linear(2);
    });
    tween::Step(1);
    EXPECT_EQ(m_value, 1);
    EXPECT_EQ(ActiveCount(), 100);
}

TEST_F(Tweens, AKilledTweenNeverCompletesUnlessAskedTo) {
    for (const bool complete : {false, true}) {
        int32_t completions = 0;
        m_value = 0;
        const Tween tween = Linear(10).SetLoops(3).OnComplete([&] { ++completions; });
        tween::Step(0.5f);
        tween.Kill(complete);
        // A second kill has nothing left to complete, so in the first round the count stays 0.
        // Completing goes straight to the end value 10, whatever loops remain, and calls back
        // once.
        tween.Kill(true);
        tween::Step(5);
        EXPECT_EQ(m_value, complete ? 10 : 5);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_FALSE(tween.IsActive());
    }
    const Ref<Node> node = Node::Create("node");
    // The completion starts another move on the same node during Kill. Only the move present at
    // the call is counted and completed; the new one survives, so the node rests at 4 and not at
    // 9.
    LocalMove(node, Vector3(4), 1).OnComplete([node] { LocalMove(node, Vector3(9), 1); });
    EXPECT_EQ(Kill(node, true), 1);
    EXPECT_EQ(node->LocalPosition(), Vector3(4));
    EXPECT_EQ(ActiveCount(), 1);
}

TEST_F(Tweens, PauseKeepsThePlaceAndGotoJumpsWithinTheLength) {
    std::string completions;
    const Tween tween = Linear(100).SetDelay(2).SetLoops(2).OnComplete([&] { completions += '!'; });
    // Two seconds go to the delay and 0.25 to the tween. The pause then swallows five seconds
    // without losing that place.
    tween::Step(2.25f);
    tween.Pause();
    tween::Step(5);
    EXPECT_EQ(m_value, 25);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    tween::Step(0.25f);
    EXPECT_EQ(m_value, 50);

    // Goto holds the position within 0 and the full length, two loops of one second here, and does
    // not count the delay. Without the second argument it leaves the tween paused.
    tween.Goto(-3);
    EXPECT_EQ(m_value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    // 1.5 is the middle of the second loop, hence 50, and the tween plays on from there.
    tween.Goto(1.5f, true);
    EXPECT_EQ(m_value, 50);
    tween::Step(0.25f);
    EXPECT_EQ(m_value, 75);
    // Going past the end counts as finishing: the position becomes 2, the completion fires and the
    // tween is gone.
    tween.Goto(30);
    EXPECT_EQ(m_value, 100);
    EXPECT_EQ(completions, "!");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, FollowUnscaledTimeOrTheLatePhaseWhenAsked) {
    struct Pinned : engine::Component {
        // Resets the position in each frame's late update, so only what is written after that can
        // be seen at the end of the frame.
        void OnLateUpdate() override { GetNode()->SetLocalPosition(Vector3(0)); }
    };
    const Ref<Node> node = Node::Create("node");
    node->AddComponent<Pinned>();
    // Scaled time stands still from here on, so only tweens set to unscaled time can move.
    engine::Time::SetTimeScale(0);
    Linear(1).SetUpdate(true);
    LocalMoveAxis(node, 0, 1, 1).SetUpdate(UpdateType::Normal, true);
    const Tween late = LocalMoveAxis(node, 1, 1, 1).SetUpdate(UpdateType::Late, true);
    LocalMoveAxis(node, 2, 1, 1).SetUpdate(UpdateType::Late);
    RunFor(0.5);
    EXPECT_NEAR(m_value, 0.5f, 0.05f);
    // The x tween ran before the reset and was wiped out, y is written after it, and z is late too
    // but follows the stopped time. No ease is set for y, so half the time gives 0.75.
    EXPECT_EQ(node->LocalPosition().x, 0);
    EXPECT_NEAR(node->LocalPosition().y, 0.75f, 0.05f);
    EXPECT_EQ(node->LocalPosition().z, 0);
    EXPECT_TRUE(late.IsPlaying());
}

TEST_F(Tweens, RelativeEndsAreOffsetsFromTheStart) {
    const Ref<Node> node = Node::Create("node");
    node->SetLocalPosition({1, 2, 3});
    LocalMoveAxis(node, 1, 10, 1).SetRelative().SetEase(Ease::Linear);
    int64_t big = INT64_MAX - 1;
    // The end lies 5 above a start that is 1 below the largest integer, so the sum has to wrap
    // around to INT64_MIN + 3.
    FromTo(big, 5, 1, [&](int64_t now) { big = now; }).SetRelative();
    tween::Step(0.5f);
    EXPECT_EQ(node->LocalPosition(), Vector3(1, 7, 3));
    tween::Step(0.5f);
    EXPECT_EQ(node->LocalPosition(), Vector3(1, 12, 3));
    EXPECT_EQ(big, INT64_MIN + 3);
    // Axes are 0 to 2.
    EXPECT_THROW(LocalMoveAxis(node, 3, 1, 1), Error);
}

TEST_F(Tweens, TurnToLookAtAPoint) {
    const Ref<Node> node = Node::Create("node");
    node->SetPosition({1, 0, 0});
    LookAt(node, {1, 0, -5}, 1).SetEase(Ease::Linear);
    tween::Step(0.5f);
    const Vector3 half = node->TransformDirection({0, 0, 1});
    // The target is exactly behind the node, so both ways round are equally short. Halfway it
    // faces along x, and either sign is accepted.
    EXPECT_NEAR(std::abs(half.x), 1, 1e-4);
    EXPECT_NEAR(half.z, 0, 1e-4);
    tween::Step(0.5f);
    EXPECT_TRUE(Approximately(node->TransformDirection({0, 0, 1}), Vector3(0, 0, -1)));
}

// A plain component that is no widget, to show that Fade manages with an Alpha and SetAlpha pair.
struct Faded : engine::Component {
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    float m_alpha = 1;
};

TEST_F(Tweens, ColoursSizesAndAlphasOfTheirObjects) {
    const Ref<Node> node = Node::Create("node");
    const Ref<Faded> faded = node->AddComponent<Faded>();
    const Ref<canvas::RectTransform> rect = node->AddComponent<canvas::RectTransform>();
    rect->SetSizeDelta({100, 50});
    const Ref<engine::Material> material = engine::Create<engine::Material>();
    Tint(material, Color(0, 0, 0, 1), 1).SetEase(Ease::Linear);
    // Both tints run on one material at once, as they change different colours. Each starts at
    // white, so halfway the second gives (1, 0.5, 0.5, 0.5).
    Tint(material, Color(1, 0, 0, 0), 1, "_TintColor").SetEase(Ease::Linear);
    SizeDelta(rect, {200, 0}, 1).SetEase(Ease::Linear);
    Fade(faded, 0, 1).SetEase(Ease::Linear);
    tween::Step(0.5f);
    EXPECT_EQ(material->MainColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(material->GetColor("_TintColor"), Color(1, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(rect->SizeDelta(), Vector2(150, 25));
    EXPECT_EQ(faded->Alpha(), 0.5f);
    // The size and alpha tweens lose their object halfway and must drop out; the two tints simply
    // reach their end.
    engine::DestroyNow(node);
    tween::Step(0.5f);
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(Tweens, EndSilentlyWithTheirObjectAndLoudlyWithAnError) {
    const Ref<Node> node = Node::Create("node");
    Scale(node, Vector3(2), 1).OnComplete([] { FAIL(); });
    // No target is set here; the node is known only to the setter, which finds it destroyed on the
    // next step. That too must end the tween without a log line or a completion.
    FromTo(0.0f, 1, 1, [node](float x) { node->SetLocalPosition({x, 0, 0}); }).OnComplete([] { FAIL(); });
    tween::Step(0.5f);
    engine::DestroyNow(node);
    tween::Step(1);
    EXPECT_THAT(m_log.Lines(), testing::IsEmpty());

    Linear(1).OnUpdate([] { throw Error("broken"); });
    tween::Step(0.1f);
    // The error ended the tween, so a second step must not log it again.
    tween::Step(0.1f);
    EXPECT_EQ(m_log.Count("broken"), 1);
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(Tweens, KillByTargetLeavesTheOthers) {
    const Ref<Node> node = Node::Create("node");
    LocalMove(node, Vector3(1), 1);
    Linear(1).SetTarget(node);
    Linear(1);
    // An empty target matches nothing, not even the tween that has no target.
    EXPECT_EQ(Kill({}), 0);
    EXPECT_EQ(Kill(node), 2);
    EXPECT_EQ(ActiveCount(), 1);
}

TEST_F(Tweens, LargeIntegersEndExactly) {
    // Near 2^60 a double can only tell apart numbers 256 steps away from each other. Halfway that
    // error is allowed, but the end must be exact, which a sum done in doubles would miss.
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
    // From 20 to 300 the short way is 80 degrees down, so halfway is -20, reported as 340. The
    // long way would give 160.
    EXPECT_NEAR(node->LocalEulerAngles().z, 340, 0.01);
    EXPECT_NE(node->LocalPosition(), Vector3(0));
    EXPECT_EQ(node->LocalPosition().z, 0);
    // The second shake starts while the first still holds the node off its place. Both must
    // nevertheless lead back to the origin, not to the displaced position found here.
    ShakePosition(node, 1, {10, 10, 0});
    tween::Step(1);
    EXPECT_TRUE(Approximately(node->LocalPosition(), Vector3(0)));
}

TEST_F(Tweens, ScriptsChainOnAHandleThatOutlivesItsTween) {
    Lua().SetGlobal("tween", Value::From(Linear(100)));
    // The overloads must be picked by argument type: SetUpdate gets a boolean here and a Lua
    // function serves as the callback. At 1.5 seconds the second loop is half done, and the
    // quadratic ease makes that 0.25, or 25.
    RunLua("tween:SetEase(Ease.InQuad):SetLoops(2):SetUpdate(true):OnComplete(function() done = true end)");
    tween::Step(1.5f);
    EXPECT_EQ(m_value, 25);
    RunLua("tween:Pause() assert(not tween:IsPlaying()) tween:Goto(1.5, true)");
    tween::Step(1);
    // The step before ended the tween, so this Kill goes to a handle whose tween is already gone
    // and must do nothing.
    EXPECT_EQ(RunLua("tween:Kill() return done and not tween:IsActive()"), Value(true));
}

}  // namespace
}  // namespace kavo::tween
