/*
 * Checks path requests from the asking to the walking, on a small grid with a wall in it.
 * StartPath only files a request; the search and its callback run in a later Step, so the tests
 * step the engine between asking and checking. The cursor test works on bare points without an
 * engine, and the last test has a SteeringMover walk its node along the paths it gets.
 */
#include "platform/pathfinding/seeker.h"

#include "platform/engine/object.h"
#include "platform/pathfinding/path_grid.h"
#include "platform/pathfinding/polyline_cursor.h"
#include "platform/pathfinding/steering_mover.h"
#include "support/engine_test.h"

namespace kavo::pathfinding {
namespace {

class SeekerTest : public test::EngineTest {
protected:
    // The first row lies at z = 0 and '#' is the fifth column, so the wall fills x from 4 to 5 and
    // z from 0 to 6. The graph node is not kept here; the test that needs it goes through
    // PathGrid::Active().
    SeekerTest() {
        // Eight by eight nodes of one unit from the origin, with a wall across x = 4 open at the top.
        Build(R"({"name": "graph", "components": [{"type": "PathGrid", "width": 8, "depth": 8, "node_size": 1,
            "center": [4, 0, 4], "rows": ["....#...", "....#...", "....#...", "....#...", "....#...", "....#...",
            "........", "........"]}]})");
        m_unit = Build(R"({"name": "unit", "components": [{"type": "Seeker", "traversable_tags": 1,
            "raycast_smoothing": true}]})");
        m_seeker = m_unit->GetComponent<Seeker>();
    }

    Ref<Node> m_unit;
    Ref<Seeker> m_seeker;
};

TEST_F(SeekerTest, AnswersInALaterFrameAndANewRequestDropsThePendingOne) {
    std::vector<std::shared_ptr<Path>> answers;
    auto note = [&](const std::shared_ptr<Path>& path) { answers.push_back(path); };
    // Both requests have the same ends, so only the pointers tell them apart. The dropped one is
    // marked at once as returned with an error, but note does not hear of it.
    const auto dropped = m_seeker->StartPath({0.5f, 0, 0.5f}, {7.5f, 0, 0.5f}, note);
    const auto kept = m_seeker->StartPath({0.5f, 0, 0.5f}, {7.5f, 0, 0.5f}, note);
    EXPECT_EQ(dropped->m_state, PathState::Returned);
    EXPECT_TRUE(dropped->HasError());
    EXPECT_EQ(kept->m_state, PathState::Pending);
    EXPECT_FALSE(m_seeker->IsDone());
    EXPECT_TRUE(answers.empty());

    Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], kept);
    EXPECT_TRUE(m_seeker->IsDone());
    EXPECT_EQ(m_seeker->GetCurrentPath(), kept);
    // Smoothed over the top of the wall: start, one corner on each side, the destination.
    EXPECT_EQ(kept->m_points.front(), Vector3(0.5f, 0, 0.5f));
    EXPECT_EQ(kept->m_points.back(), Vector3(7.5f, 0, 0.5f));
    EXPECT_EQ(kept->m_points.size(), 4u);

    // Two frames are more than the first request needed, so a count that stays at 1 shows that
    // cancelling silences the callback too.
    m_seeker->StartPath({0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, note);
    m_seeker->CancelCurrentPathRequest();
    Step(2);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(SeekerTest, TheStartPointAdjusterGivesTheFirstPointWhenTheSearchRuns) {
    Vector3 where{0.5f, 0, 0.5f};
    // The adjuster reads the variable by reference. It changes between StartPath and Step, so
    // finding the later value in the path shows that the adjuster is asked during the search.
    m_seeker->m_start_point_adjuster = [&] { return where; };
    std::shared_ptr<Path> answer;
    m_seeker->StartPath({0.5f, 0, 0.5f}, {0.5f, 0, 3.5f}, [&](const std::shared_ptr<Path>& path) { answer = path; });
    where = {0.6f, 0, 0.7f};
    Step();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->m_points.front(), where);
    EXPECT_THROW(m_seeker->StartPath(answer, {}), Error);
}

TEST_F(SeekerTest, ADestinationFurtherThanAHundredUnitsFromTheGridFails) {
    std::shared_ptr<Path> answer;
    auto keep = [&](const std::shared_ptr<Path>& path) { answer = path; };
    m_seeker->StartPath({0.5f, 0, 0.5f}, {1000, 1000, 1000}, keep);
    Step();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->HasError());
    EXPECT_TRUE(answer->m_points.empty());

    // The grid's edge at z = 0 is only 29.76 units away, so the end is pulled onto it. Until the
    // callback runs, answer still holds the failed path, so the error check also proves that a new
    // answer came.
    m_seeker->StartPath({0.5f, 0, 0.5f}, {0.5f, 0, -29.76f}, keep);
    Step();
    EXPECT_FALSE(answer->HasError());
    EXPECT_EQ(answer->m_points.back(), Vector3(0.5f, 0, 0));
}

TEST_F(SeekerTest, WithoutAnActiveGridTheAnswerIsAnError) {
    engine::DestroyNow(PathGrid::Active()->GetNode());
    std::shared_ptr<Path> answer;
    m_seeker->StartPath({0, 0, 0}, {1, 0, 1}, [&](const std::shared_ptr<Path>& path) { answer = path; });
    Step();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->m_error, "no path grid is active");
}

TEST(PolylineCursor, KeepsItsDistanceWithinThePathAndFindsTheClosestPoint) {
    PolylineCursor cursor;
    EXPECT_FALSE(cursor.Valid());
    cursor.SetPath({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}});
    EXPECT_EQ(cursor.TotalLength(), 7);
    // Of the 5 units, 4 use up the first segment and 1 goes into the second. The tangent is the
    // whole segment vector, not a unit vector.
    cursor.Advance(5);
    EXPECT_EQ(cursor.Position(), Vector3(4, 0, 1));
    EXPECT_EQ(cursor.Tangent(), Vector3(0, 0, 3));
    EXPECT_EQ(cursor.SegmentIndex(), 1);
    EXPECT_EQ(cursor.RemainingDistance(), 2);
    // 5 + 10 would pass the end, so the distance stops at 7. Leaving 6 of 7 then puts the cursor 1
    // from the start.
    cursor.Advance(10);
    EXPECT_EQ(cursor.Position(), Vector3(4, 0, 3));
    EXPECT_EQ(cursor.RemainingDistance(), 0);
    cursor.SetRemainingDistance(6);
    EXPECT_EQ(cursor.Position(), Vector3(1, 0, 0));

    cursor.MoveToClosestPoint({2, 5, -3});
    EXPECT_EQ(cursor.Distance(), 2);
    // The first segment comes no closer than its corner, at a squared distance of 29; the second
    // offers (4, 0, 2) at 25 and wins.
    cursor.MoveToClosestPoint({9, 0, 2});
    EXPECT_EQ(cursor.Position(), Vector3(4, 0, 2));
    EXPECT_EQ(cursor.EndPoint(), Vector3(4, 0, 3));

    cursor.SetPath({{1, 2, 3}});
    EXPECT_EQ(cursor.Position(), Vector3(1, 2, 3));
    EXPECT_EQ(cursor.Tangent(), Vector3(0));
}

TEST_F(SeekerTest, ASteeringMoverWalksItsNodeRoundTheWallToTheDestination) {
    const Ref<Node> walker = Build(R"({"name": "walker", "position": [0.5, 0, 0.5], "components": [
        {"type": "Seeker", "raycast_smoothing": true}, {"type": "SteeringMover", "max_speed": 3}]})");
    const auto mover = walker->GetComponent<SteeringMover>();
    mover->m_destination = {7.5f, 0, 0.5f};
    float highest = 0;
    // The limit of 600 frames turns a mover that never arrives into a failure instead of an
    // endless loop.
    for (int32_t frame = 0; frame < 600 && !mover->ReachedEndOfPath(); ++frame) {
        Step();
        highest = std::max(highest, walker->Position().z);
    }
    EXPECT_TRUE(mover->ReachedEndOfPath());
    EXPECT_TRUE(mover->ReachedDestination());
    EXPECT_LT(glm::distance(walker->Position(), Vector3(7.5f, 0, 0.5f)), 0.3f);
    // It went over the wall's open end.
    EXPECT_GT(highest, 5.5f);
}

}  // namespace
}  // namespace kavo::pathfinding
