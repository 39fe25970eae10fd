/*
 * Moves units along searched paths and shells and vehicles along sampled curves, and lays out the
 * line that shows a path. Most checks compare a position with speed times elapsed time, so frame
 * lengths are given where the exact place matters. The path mover's callbacks write into one list
 * of events, which lets the tests check their order as well as their number. Curve movers are
 * given their shape by Init and report through FinishAction, which the tests set before the first
 * frame.
 */
#include <cmath>
#include <limits>

#include "battle/movement/ai_lerp_custom.h"
#include "battle/movement/curve_movers.h"
#include "battle/movement/rts_battle_path.h"
#include "game_support/game_test.h"
#include "platform/engine/node.h"
#include "platform/engine/render/renderer.h"
#include "platform/pathfinding/seeker.h"
#include "ui/controls/effects/surface_effects.h"

namespace kavo::battle {
namespace {

class LerpMoverTest : public test::GameTest {
protected:
    LerpMoverTest() {
        // Twenty nodes of size 1 around (10, 0, 10) cover 0 to 20 on both axes, which puts node
        // centres at 0.5, 1.5 and so on. The unit's start and most goals lie on such centres.
        Build(R"({"name": "graph", "components": [{"type": "PathGrid", "width": 20, "depth": 20, "node_size": 1,
            "center": [10, 0, 10]}]})");
        m_unit = Build(R"({"name": "unit", "components": [{"type": "Seeker"}, {"type": "AILerpCustom"}]})");
        m_unit->SetPosition({0.5f, 0, 0.5f});
        m_mover = m_unit->GetComponent<AILerpCustom>();
        // Keeps the mover from searching by itself, so that each path in the events comes from a
        // call in the test.
        m_mover->canSearch = false;
        m_mover->maxSpeed = 2;
        m_mover->rotationSpeed = 360;
        m_mover->targetReachedCallback = [this] { m_events.push_back("reached"); };
        m_mover->accelerateStartCallback = [this] { m_events.push_back("moving"); };
        m_mover->pathCompleteCallback = [this](const std::vector<Vector3>& points) {
            m_events.push_back("path " + std::to_string(points.size()));
        };
    }

    Ref<Node> m_unit;
    Ref<AILerpCustom> m_mover;
    std::vector<std::string> m_events;
};

TEST_F(LerpMoverTest, FollowsThePathAtConstantSpeedAndReportsItsEndOnce) {
    // The unit already faces along the path, so no time is lost in turning and distance follows
    // from speed alone.
    m_unit->SetRotation(LookRotation({1, 0, 0}));
    m_mover->rotateWhileMove = true;
    m_mover->destination = {10.5f, 0, 0.5f};
    m_mover->SearchPath();
    // The search has been asked for but not delivered; its result arrives with the next frame.
    EXPECT_TRUE(m_mover->pathPending());
    Step();
    // One point for each node on the way.
    EXPECT_EQ(m_events.at(0), "path 11");
    Step(10, 0.1);
    // One second at two units a second along the straight path.
    EXPECT_NEAR(m_unit->Position().x, 2.5f, 0.25f);
    EXPECT_EQ(m_events.at(1), "moving");
    // The way of 10 units takes 5 seconds at speed 2. With 7 seconds gone the unit has stood at
    // its goal for a while, and "reached" must not have been sent again.
    RunFor(6);
    EXPECT_NEAR(m_unit->Position().x, 10.5f, 1e-3f);
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "reached"), 1);
    EXPECT_TRUE(m_mover->reachedDestination());
}

TEST_F(LerpMoverTest, AMoverGivenATargetNodeFollowsItWhereItGoes) {
    const Ref<Node> flag = Node::Create("flag");
    flag->SetPosition({10.5f, 0, 0.5f});
    EXPECT_FALSE(m_mover->target());
    m_mover->SetTarget(flag);
    EXPECT_EQ(m_mover->target(), flag);
    // SetTarget copies the position into destination at once, without waiting for a frame.
    EXPECT_EQ(m_mover->destination, flag->Position());
    // Following a node that moves takes repeated searches, so the searching that the fixture
    // turned off is needed here.
    m_mover->canSearch = true;
    m_mover->rotateWhileMove = true;
    RunFor(1);
    EXPECT_GT(m_unit->Position().x, 1.0f);
    flag->SetPosition({0.5f, 0, 10.5f});
    // From about x = 2.5 the new place is roughly 10.2 units away in a straight line, some 5
    // seconds at speed 2; the rest of the time allows for the new search and the turn.
    RunFor(15);
    EXPECT_LT(glm::length(m_unit->Position() - flag->Position()), 0.6f);
    m_mover->SetTarget({});
    EXPECT_FALSE(m_mover->target());
    // Without a target the destination is infinite, which stands for having none.
    EXPECT_TRUE(std::isinf(m_mover->destination.x));
}

TEST_F(LerpMoverTest, ATargetStoredOnTheMoverInTheOlderLayoutMovesToItsDestinationSetter) {
    const Ref<Node> field = Build(R"({"name": "field", "children": [{"name": "flag", "position": [6.5, 0, 0.5]},
        {"name": "runner", "position": [0.5, 0, 0.5], "components": [{"type": "Seeker"},
            {"type": "AILerpCustom", "target": "/flag", "rotateWhileMove": true}]}]})");
    const Ref<Node> flag = field->Find("flag");
    const Ref<Node> runner = field->Find("runner");
    const Ref<AILerpCustom> mover = runner->GetComponent<AILerpCustom>();
    EXPECT_EQ(mover->target(), flag);
    // Loading has already moved the stored target: the old field is empty, yet target() still
    // finds the flag.
    EXPECT_FALSE(mover->targetCompatibility);
    EXPECT_EQ(mover->destination, flag->Position());
    // A second upgrade must change nothing; it reports version 2 again and keeps the target.
    EXPECT_EQ(mover->UpgradeSerializedData(), 2);
    EXPECT_EQ(mover->target(), flag);
    RunFor(5);
    EXPECT_LT(glm::length(runner->Position() - flag->Position()), 0.6f);
}

TEST_F(LerpMoverTest, HoldsStillWhileItTurnsUnlessItMayTurnWhileMoving) {
    m_unit->SetRotation(LookRotation({0, 0, 1}));
    m_mover->rotationSpeed = 90;
    m_mover->destination = {10.5f, 0, 0.5f};
    m_mover->SearchPath();
    Step();
    Step(5, 0.1);
    // Ninety degrees to turn at ninety a second: still at the start after half a second.
    EXPECT_NEAR(m_unit->Position().x, 0.5f, 1e-4f);
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "moving"), 0);
    // The turn takes one second in all, so about 1.5 of these 2.5 seconds are left for moving.
    // "moving" is sent when the unit sets off, not when the path arrives.
    RunFor(2);
    EXPECT_GT(m_unit->Position().x, 1.0f);
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "moving"), 1);
    m_mover->SetCanMove(false);
    m_mover->SetCanMove(true);
    // Switching movement off and on starts the count of moving time afresh.
    EXPECT_EQ(m_mover->moveTime, 0);
}

TEST_F(LerpMoverTest, AShortPathIsReachedBeforeItIsReportedAndOwnPathsAreRefused) {
    m_mover->rotateWhileMove = true;
    // Only about 0.22 units from the start, so the goal is reached while the path is still being
    // taken over. That is why "reached" comes before "path 2", and why code waiting for the path
    // first would miss it.
    m_mover->destination = {0.7f, 0, 0.6f};
    m_mover->SearchPath();
    Step();
    ASSERT_GE(m_events.size(), 2u);
    EXPECT_EQ(m_events[0], "reached");
    EXPECT_EQ(m_events[1], "path 2");
    // A path that the seeker has already handled is refused, and so is a fresh one handed over a
    // second time: each path can be given to the mover once.
    EXPECT_THROW(m_mover->SetPath(m_unit->GetComponent<pathfinding::Seeker>()->GetCurrentPath()), Error);
    auto fresh = std::make_shared<pathfinding::Path>(Vector3(0.5f, 0, 0.5f), Vector3(5.5f, 0, 0.5f));
    m_mover->SetPath(fresh);
    EXPECT_THROW(m_mover->SetPath(fresh), Error);
}

TEST_F(LerpMoverTest, APathOfOnePointIsWalkedAndReportedFromWhereTheUnitStands) {
    Step();
    std::vector<Vector3> reported;
    // Replaces the fixture's callback, which keeps just the number of points, to see the points
    // themselves.
    m_mover->pathCompleteCallback = [&reported](const std::vector<Vector3>& points) { reported = points; };
    m_mover->rotateWhileMove = true;
    const Vector3 goal{3.5f, 0, 0.5f};
    auto single = std::make_shared<pathfinding::Path>(m_unit->Position(), goal);
    // Marks the path as already worked out, so its points are used as they stand and are reported
    // within SetPath, with no frame in between.
    single->m_state = pathfinding::PathState::Returned;
    single->m_points = {goal};
    m_mover->SetPath(single);
    // The unit's own position is put in front of the single point. This gives a segment to walk, 3
    // units long, which takes 1.5 seconds at speed 2.
    EXPECT_EQ(reported, (std::vector<Vector3>{{0.5f, 0, 0.5f}, goal}));
    EXPECT_NEAR(m_mover->remainingDistance(), 3, 1e-4f);
    RunFor(2);
    EXPECT_NEAR(m_unit->Position().x, goal.x, 1e-3f);
}

class CurveTest : public test::GameTest {};

TEST_F(CurveTest, ATimedCurveCrossesEachSegmentInTheSameTimeAndFinishesOnce) {
    const Ref<Node> shell = Node::Create("shell");
    const Ref<RTSBattleCurveMgr> mover = shell->AddComponent<RTSBattleCurveMgr>();
    mover->Init({0, 0, 0}, {8, 0, 0}, {4, 4, 0}, 1.0f, 8);
    int32_t finished = 0;
    mover->FinishAction = [&] { ++finished; };
    // Eight segments need nine samples, one at each end, with a step of 1 / 8 = 0.125.
    ASSERT_EQ(mover->GetPointList().size(), 9u);
    EXPECT_EQ(mover->m_curve->m_step, 0.125f);
    // B(t) = (1 - t)² (0, 0) + 2t(1 - t) (4, 4) + t² (8, 0): B(0.25) = (2, 1.5), B(0.375) = (3, 1.875), B(0.5) = (4,
    // 2).
    EXPECT_NEAR(mover->GetPointList()[2].x, 2, 1e-5f);
    EXPECT_NEAR(mover->GetPointList()[2].y, 1.5f, 1e-5f);
    // At ratio 0.3 it is 0.4 of the way along the straight segment from sample 2 to sample 3, not on the curve itself
    // (whose y there is 1.68).
    Step(3, 0.1);
    // 0.3 / 0.125 = 2.4, so x = 2 + 0.4 * (3 - 2) = 2.4 and y = 1.5 + 0.4 * (1.875 - 1.5) = 1.65.
    EXPECT_NEAR(shell->Position().x, 2.4f, 1e-4f);
    EXPECT_NEAR(shell->Position().y, 1.65f, 1e-4f);
    Step(2, 0.1);
    EXPECT_NEAR(shell->Position().x, 4, 1e-4f);
    EXPECT_NEAR(shell->Position().y, 2, 1e-4f);
    Step(5, 0.1);
    EXPECT_EQ(finished, 1);
    // The mover removes itself when it is done, so the further frames below cannot finish it
    // again.
    EXPECT_FALSE(shell->GetComponent<RTSBattleCurveMgr>());
    Step(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(CurveTest, AFlightOfNoTimeOrOfATimeThatIsNoNumberLandsInItsFirstFrame) {
    // Zero cannot be divided by to get a ratio, and every ordered comparison with a NaN is false,
    // so a plain test of elapsed time against the duration would not end such a flight.
    for (const float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const Ref<Node> shell = Node::Create("shell");
        const Ref<RTSBattleCurveMgr> mover = shell->AddComponent<RTSBattleCurveMgr>();
        mover->Init({0, 0, 0}, {8, 0, 0}, {4, 4, 0}, duration, 8);
        int32_t finished = 0;
        mover->FinishAction = [&] { ++finished; };
        Step(2);
        EXPECT_EQ(finished, 1) << duration;
        EXPECT_EQ(shell->Position(), Vector3(8, 0, 0)) << duration;
    }
}

TEST_F(CurveTest, AReversingCurveSlowsOverItsLastShareAndStopsNearTheEnd) {
    // A middle point halfway gives a straight curve of length 10 with evenly spaced samples.
    const Ref<Node> tank = Node::Create("tank");
    const Ref<RTSBackCarCurveComponent> mover = tank->AddComponent<RTSBackCarCurveComponent>();
    mover->Init({0, 0, 0}, {10, 0, 0}, {5, 0, 0}, 5, 0.5f, 0.2f, 180, 60);
    EXPECT_NEAR(mover->GetPointList()[30].x, 5, 1e-4f);
    // The last share of 0.2 of the length 10 gives 2 units of slowing down, from distance 8 on.
    EXPECT_NEAR(mover->m_curve->m_slowdown_distance, 2, 1e-4f);
    int32_t finished = 0;
    mover->FinishAction = [&] { ++finished; };
    // Kept in a local so that the distance can still be read after the mover has finished.
    const auto curve = mover->m_curve;
    RunFor(2.4);
    // At full speed 8 units take 1.6 seconds, so by 2.4 seconds the tank is inside the slowing
    // stretch and below its speed of 5.
    EXPECT_GT(curve->m_cur_distance, 8.0f);
    EXPECT_LT(curve->m_cur_speed, 5.0f);
    RunFor(5);
    EXPECT_EQ(finished, 1);
    EXPECT_GT(tank->Position().x, 9.68f);
    // It finishes a little short of the full length, so finishing must not depend on reaching
    // exactly 10.
    EXPECT_LT(curve->m_cur_distance, 10.0f);
}

TEST_F(CurveTest, AReadTwiceInOneFrameAdvancesOnce) {
    Step();
    RTSBackCarCurve curve({0, 0, 0}, {10, 0, 0}, {5, 0, 0}, 5, 0.1f, 0.2f, 60);
    Step(3);
    const Vector3 first = curve.CurrentPos();
    // Reading the position is what moves the curve on. It has to do so once per frame, or two
    // readers in one frame would double the speed.
    EXPECT_EQ(curve.CurrentPos(), first);
    Step();
    EXPECT_GT(curve.CurrentPos().x, first.x);
}

class BattlePathTest : public test::GameTest {
protected:
    BattlePathTest() {
        m_node = Build(R"({"name": "path", "components": [{"type": "LineRenderer", "start_width": 1, "end_width": 0.5,
            "width_multiplier": 3},
            {"type": "TextureOffsetAnimation"}, {"type": "RTSBattlePath"}], "children": [
            {"name": "start_point", "components": [{"type": "SpriteRenderer"}]},
            {"name": "end_point", "components": [{"type": "SpriteRenderer"}]}]})");
        m_path = m_node->GetComponent<RTSBattlePath>();
    }

    Ref<Node> m_node;
    Ref<RTSBattlePath> m_path;
};

TEST_F(BattlePathTest, CornersAreCutAndTheMarkersSitAtTheEnds) {
    m_path->SetWayPoint(std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    // Held by reference, so the later checks see the points of each new path.
    const auto& positions = m_node->GetComponent<engine::LineRenderer>()->m_positions;
    ASSERT_EQ(positions.size(), 4u);
    // The corner at (10, 0, 0) is replaced by a point half a unit before it and one half a unit
    // after it, turning three points into four.
    EXPECT_NEAR(positions[1].x, 9.5f, 1e-4f);
    EXPECT_NEAR(positions[2].z, 0.5f, 1e-4f);
    EXPECT_EQ(m_node->Find("end_point")->Position(), Vector3(10, 0, 10));
    m_path->SetWayPoint(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    // Each of the three inner points becomes two even on a straight line: 2 + 3 * 2 = 8.
    EXPECT_EQ(positions.size(), 8u);

    m_path->SetStartEndPointVisible(false);
    m_path->SetWayPoint(std::vector<Vector3>{{5, 0, 5}, {6, 0, 6}});
    // Hidden markers are not moved, so this one still lies at the end of the path before.
    EXPECT_EQ(m_node->Find("end_point")->Position(), Vector3(4, 0, 0));
    m_path->SetWayPoint(std::vector<Vector3>{});
    EXPECT_TRUE(positions.empty());
    m_path->SetWayPoint(std::nullopt);
    EXPECT_THROW(m_path->SetPathTexture(0), Error);
}

TEST_F(BattlePathTest, FadesOnlyFromTheOtherStateAndKeepsTheTextureInProportion) {
    m_path->FadeIn(1, 1, 1);
    // The path is visible from the start, so there is nothing to fade in and no tween is made.
    EXPECT_FALSE(m_path->m_alpha_tween);
    m_path->FadeOut(0.5f, 0, 1);
    RunFor(0.6);
    EXPECT_FALSE(m_node->ActiveSelf());
    m_path->FadeOut(0.5f, 0, 1);
    EXPECT_FALSE(m_node->ActiveSelf());
    m_path->FadeIn(0.5f, 1, 1);
    // The node is switched on at the start of the fade, since an inactive one would not show it.
    EXPECT_TRUE(m_node->ActiveSelf());
    RunFor(0.6);
    EXPECT_NEAR(m_node->GetComponent<engine::LineRenderer>()->m_start_color.a, 1, 1e-4f);
    m_path->SetPathWidth(2);
    const auto& line = *m_node->GetComponent<engine::LineRenderer>();
    EXPECT_EQ(line.m_width_multiplier, 2);
    EXPECT_EQ(line.m_start_width, 1);
    EXPECT_EQ(line.m_end_width, 0.5f);
    // The width goes from 3 to 2, so the texture is repeated 3 / 2 = 1.5 times as often to keep
    // its proportions. The start and end widths stay as they are because the multiplier alone
    // carries the change.
    EXPECT_EQ(m_node->GetComponent<TextureOffsetAnimation>()->TilingXMultiplier, 1.5f);
}

}  // namespace
}  // namespace kavo::battle
