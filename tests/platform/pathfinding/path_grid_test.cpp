/*
 * Builds small grids from rows of text and checks walkability, path search and the line test on
 * them. A grid becomes active when its template is instantiated and stops being so when it is
 * destroyed. Blocked nodes, erosion and tags together decide what can be entered, the tags through
 * a bit mask passed with each question. Searches fill in a Path, which the helpers check leg by
 * leg with the same line test that has a test of its own at the end.
 */
#include "platform/pathfinding/path_grid.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/engine/object.h"
#include "support/engine_test.h"

namespace kavo::pathfinding {
namespace {

class PathGridTest : public test::EngineTest {
protected:
    /// A grid of unit nodes whose low corner is the origin, so node (x, z) has its middle at (x + 0.5, 0, z + 0.5).
    static Ref<PathGrid> MakeGrid(const std::vector<std::string>& rows, std::string extra = "") {
        // The first row sets the width, and row 0 lies at z = 0, so the text reads towards growing
        // z.
        const int32_t width = static_cast<int32_t>(rows.front().size());
        const int32_t depth = static_cast<int32_t>(rows.size());
        // Doubled braces stand for single ones in the JSON. The center is half the size, which
        // puts the low corner at the origin, and `extra` has to bring its own leading comma
        // because it follows the rows.
        const std::string json = fmt::format(
            R"({{"name": "graph", "components": [{{"type": "PathGrid", "width": {}, "depth": {}, "node_size": 1,
                "center": [{}, 0, {}], "rows": ["{}"]{}}}]}})",
            width, depth, width / 2.0, depth / 2.0, fmt::join(rows, "\", \""), extra);
        return Build(json)->GetComponent<PathGrid>();
    }

    static Vector3 At(float x, float z) { return {x, 0, z}; }

    // The search is complete when this returns, so the points or the error can be read at once.
    static Path Find(PathGrid& grid, Vector3 from, Vector3 to, uint32_t tags = kAllTags, bool smooth = false) {
        Path path(from, to);
        grid.Search(path, {tags, smooth});
        return path;
    }

    /// Every leg of the path stays on nodes that the mask admits.
    static void ExpectClear(const PathGrid& grid, const Path& path, uint32_t tags = kAllTags) {
        // A fatal assertion leaves only this helper; the calling test goes on.
        ASSERT_FALSE(path.HasError()) << path.m_error;
        // With fewer than two points there would be no leg, and the loop below would pass without
        // checking anything.
        ASSERT_GE(path.m_points.size(), 2u);
        for (size_t i = 1; i < path.m_points.size(); ++i)
            EXPECT_FALSE(grid.Linecast(path.m_points[i - 1], path.m_points[i], tags)) << "leg " << i;
    }
};

TEST_F(PathGridTest, ATemplatesGridIsActiveFromItsInstantiationUntilItsDestruction) {
    EXPECT_FALSE(PathGrid::Active());
    // Each character is the tag of one node, counted on from 9 with letters: "a" would be 10 and
    // "v" is 31, the highest.
    const Ref<PathGrid> grid = MakeGrid({"..#.", "...."}, R"(, "tags": ["0120", "000v"])");
    ASSERT_EQ(PathGrid::Active(), grid);
    EXPECT_EQ(grid->Width(), 4);
    EXPECT_EQ(grid->Depth(), 2);
    EXPECT_FALSE(grid->IsWalkable({2, 0}));
    EXPECT_TRUE(grid->IsWalkable({2, 1}));
    EXPECT_EQ(grid->Tag({1, 0}), 1);
    EXPECT_EQ(grid->Tag({3, 1}), 31);
    EXPECT_THROW(grid->IsWalkable({4, 0}), RangeError);
    EXPECT_EQ(grid->NodePosition({1, 1}), At(1.5f, 1.5f));
    // A node owns its low edge but not its high one: x = 1 belongs to node 1, and x = 4 is already
    // off a grid of width 4.
    EXPECT_EQ(grid->NodeAt(At(1, 0.99f)), GridNode(1, 0));
    EXPECT_EQ(grid->NodeAt(At(4, 0)), std::nullopt);
    // Bit n of the mask admits tag n, so tag 1 needs 0b10.
    EXPECT_FALSE(grid->CanEnter({1, 0}, 0b1));
    EXPECT_TRUE(grid->CanEnter({1, 0}, 0b10));
    // Outside the grid CanEnter() answers false, where IsWalkable() throws.
    EXPECT_FALSE(grid->CanEnter({-1, 0}, kAllTags));

    engine::DestroyNow(grid->GetNode());
    EXPECT_FALSE(PathGrid::Active());
}

TEST_F(PathGridTest, ABrokenGraphIsAContentErrorAndNeverActive) {
    // The first case has tag rows of two characters for a width of three; the second uses "w", one
    // past the last tag.
    for (const auto& extra : {R"(, "tags": ["00", "00"])", R"(, "tags": ["000", "0w0"])"}) {
        MakeGrid({"...", "..."}, extra);
        EXPECT_FALSE(PathGrid::Active()) << extra;
    }
    EXPECT_EQ(m_log.Count("ContentError"), 2);
    EXPECT_TRUE(m_log.Contains(R"("w" is no tag)"));
}

TEST_F(PathGridTest, AWorkItemChangesTheGraphAtTheNextSearchOrFrameNotDuringTheCall) {
    const Ref<PathGrid> grid = MakeGrid({"...", "..."});
    int32_t runs = 0;
    // An item is run again until it returns true. This one does so on its second run: the search
    // makes the first, the first Step() the second, and the other Step() must find it gone.
    grid->AddWorkItem([&] {
        grid->SetTag({1, 0}, 2);
        return ++runs == 2;
    });
    EXPECT_EQ(grid->Tag({1, 0}), 0);
    Find(*grid, At(0.5f, 0.5f), At(2.5f, 0.5f));
    EXPECT_EQ(grid->Tag({1, 0}), 2);
    EXPECT_EQ(runs, 1);
    Step();
    Step();
    EXPECT_EQ(runs, 2);
    EXPECT_THROW(grid->SetTag({0, 0}, 32), RangeError);
}

TEST_F(PathGridTest, ErosionBlocksTheRingsAroundBlockedNodes) {
    // The blocked node is (3, 1). Erosion 1 also blocks x from 2 to 4 and z from 0 to 2, diagonals
    // included; erosion 2 widens x to 1 to 5.
    const Ref<PathGrid> grid = MakeGrid({".......", "...#...", "......."}, R"(, "erosion": 1)");
    EXPECT_FALSE(grid->IsWalkable({2, 0}));
    EXPECT_FALSE(grid->IsWalkable({4, 2}));
    EXPECT_TRUE(grid->IsWalkable({1, 1}));
    grid->SetErosion(2);
    EXPECT_FALSE(grid->IsWalkable({1, 1}));
    // The edge of the grid does not count as blocked, so a node on the border stays free.
    EXPECT_TRUE(grid->IsWalkable({0, 1}));
    // Going back to 0 restores the nodes, so erosion must be worked out from the original rows and
    // not pile up.
    grid->SetErosion(0);
    EXPECT_TRUE(grid->IsWalkable({2, 0}));
}

TEST_F(PathGridTest, TheWalkabilityEpochMovesWithEveryChangeOfWhatCanBeEnteredAndOnlyThen) {
    // The epoch belongs to the class and not to one grid, so it can be read before a grid exists
    // and after it is gone.
    uint64_t last = PathGrid::WalkabilityEpoch();
    const auto moved = [&] {
        const uint64_t now = PathGrid::WalkabilityEpoch();
        EXPECT_GE(now, last);
        // exchange() stores the new epoch and returns the former one, so each call reports changes
        // since the call before it.
        return std::exchange(last, now) != now;
    };
    const Ref<PathGrid> grid = MakeGrid({"...", "..."});
    EXPECT_TRUE(moved()) << "built";
    grid->SetTag({1, 1}, 2);
    EXPECT_TRUE(moved()) << "retagged";
    grid->SetTag({1, 1}, 2);
    EXPECT_FALSE(moved()) << "the same tag again";
    grid->CanEnter({1, 1}, 0b100);
    Find(*grid, At(0.5f, 0.5f), At(2.5f, 1.5f));
    EXPECT_FALSE(moved()) << "questions and searches";
    grid->SetErosion(1);
    EXPECT_TRUE(moved()) << "eroded";
    engine::DestroyNow(grid->GetNode());
    EXPECT_TRUE(moved()) << "gone";
}

TEST_F(PathGridTest, APathGoesAroundWallsWithoutCuttingCornersAndEndsAtAWalkableDestination) {
    // The only way through the second row is node (5, 1). The block at (4, 2) pushes the path down
    // to the last row before it can turn back up.
    const Ref<PathGrid> grid = MakeGrid({
        "......",
        "#####.",
        "....#.",
        "......",
    });
    const Path path = Find(*grid, At(0.2f, 2.5f), At(2.3f, 0.4f));
    ExpectClear(*grid, path);
    // The ends are the exact positions given, not the middles of their nodes.
    EXPECT_EQ(path.m_points.front(), At(0.2f, 2.5f));
    EXPECT_EQ(path.m_points.back(), At(2.3f, 0.4f));
    // Round the far end of both walls, since no diagonal step squeezes past a corner.
    EXPECT_TRUE(std::ranges::any_of(path.m_points, [](Vector3 point) { return point.x > 5; }));

    const Path smooth = Find(*grid, At(0.2f, 2.5f), At(2.3f, 0.4f), kAllTags, true);
    ExpectClear(*grid, smooth);
    // Smoothing drops points, which makes the legs longer; ExpectClear() above makes sure that
    // none of them now crosses a wall.
    EXPECT_LT(smooth.m_points.size(), path.m_points.size());
    EXPECT_EQ(smooth.m_points.back(), At(2.3f, 0.4f));
}

TEST_F(PathGridTest, TagsOutsideTheMaskAreGoneAround) {
    const Ref<PathGrid> grid = MakeGrid({"...", "...", "..."}, R"(, "tags": ["000", "222", "002"])");
    // The row of tag 2 cuts infantry off; they come as near as they can.
    const Path infantry = Find(*grid, At(0.5f, 0.5f), At(0.5f, 2.5f), 0b1);
    ExpectClear(*grid, infantry, 0b1);
    EXPECT_EQ(infantry.m_points.back(), At(0.5f, 1));
    // 0b101 admits tags 0 and 2, so the way is straight: the start, the middle row and the
    // destination make three points.
    const Path tank = Find(*grid, At(0.5f, 0.5f), At(0.5f, 2.5f), 0b101);
    ExpectClear(*grid, tank, 0b101);
    EXPECT_EQ(tank.m_points.size(), 3u);
}

TEST_F(PathGridTest, ADestinationSnapsToTheNearestReachableNodeWithinAHundredUnits) {
    const Ref<PathGrid> grid = MakeGrid({
        "....#..",
        "....#..",
        "....#..",
    });
    // On a blocked node: the path ends on the edge of the nearest node that can be entered.
    const Path onto_wall = Find(*grid, At(0.5f, 0.5f), At(4.4f, 1.5f));
    ExpectClear(*grid, onto_wall);
    // Node (3, 1) ends at x = 4, which is 0.4 from the destination; the node on the other side
    // begins at x = 5 and is 0.6 away.
    EXPECT_EQ(onto_wall.m_points.back(), At(4, 1.5f));
    // Beyond the wall: the nearest node on this side of it.
    const Path across = Find(*grid, At(0.5f, 0.5f), At(6.5f, 1.5f));
    ExpectClear(*grid, across);
    EXPECT_EQ(across.m_points.back(), At(4, 1.5f));
    // Thirty units off the grid, as a rider runs out: to its edge.
    const Path run_out = Find(*grid, At(0.5f, 0.5f), At(-30, 1.5f));
    ExpectClear(*grid, run_out);
    EXPECT_EQ(run_out.m_points.back(), At(0, 1.5f));
    // The position that means "none", and anything else further than 100 units from every node, fails.
    EXPECT_EQ(Find(*grid, At(0.5f, 0.5f), Vector3(1000, 1000, 1000)).m_error,
              "no node that can be entered lies near the destination");
    // The grid begins at x = 0, so this lies 100.6 away and is refused, while 99.4 in the next
    // line is still accepted.
    EXPECT_TRUE(Find(*grid, At(0.5f, 0.5f), At(-100.6f, 1.5f)).HasError());
    EXPECT_FALSE(Find(*grid, At(0.5f, 0.5f), At(-99.4f, 1.5f)).HasError());
    EXPECT_EQ(Find(*grid, At(-200, 0), At(1, 1)).m_error, "no node that can be entered lies near the start");
}

TEST_F(PathGridTest, TheLineTestSeesBlockedNodesAndSqueezesThroughNoCorner) {
    // The blocked nodes (1, 1) and (2, 2) touch at the point (2, 2). The line from (1, 3) to (3,
    // 1) passes through exactly that point and counts as blocked.
    const Ref<PathGrid> grid = MakeGrid({
        "....",
        ".#..",
        "..#.",
        "....",
    });
    EXPECT_FALSE(grid->Linecast(At(0.5f, 0.5f), At(3.5f, 0.5f)));
    EXPECT_TRUE(grid->Linecast(At(0.5f, 1.5f), At(3.5f, 1.5f)));
    EXPECT_TRUE(grid->Linecast(At(0.5f, 0.5f), At(3.5f, 3.5f)));
    // Exactly between the two blocked nodes' corners.
    EXPECT_TRUE(grid->Linecast(At(1, 3), At(3, 1)));
    EXPECT_FALSE(grid->Linecast(At(0.5f, 3.5f), At(0.5f, 0.5f)));
    // Leaving the grid counts as being blocked, even though each node on the way is free.
    EXPECT_TRUE(grid->Linecast(At(0.5f, 0.5f), At(-1, 0.5f)));
}

}  // namespace
}  // namespace kavo::pathfinding
