/*
 * Follows territory blocks from the store, through the pass that traces them into outlines, to the
 * nodes that draw them. The first tests call the store, the pass and the line dictionary directly
 * and compare corners, counts and colours. The Borders tests drive the whole generator, where
 * incremental changes and line widths run as queued jobs while SetData works within the call.
 * Results are drawn over several frames, so these tests run the jobs and step before they look at
 * the drawn nodes. Refused input is checked at both levels, for the error and for what is left in
 * the store.
 */
#include <fmt/format.h>

#include "game_support/game_test.h"
#include "map/territory/alliance_territory_border_generator.h"
#include "platform/engine/render/renderer.h"

namespace kavo::test {
namespace {

using territory::BlockDict;
using territory::BlockLists;
using territory::BlockStatus;
using territory::BlockValue;
using territory::BuildingLists;
using territory::ColorLists;
using territory::Coords;
using territory::DisplayType;
using territory::LineDictionary;
using territory::RegionPass;
using territory::TerritoryStore;
using testing::ElementsAre;

/// Outlines traced from blocks of one alliance, by the close view's pass.
struct Traced {
    // The lists run in parallel, one entry per block, and entries at the same index belong
    // together. All blocks share one alliance, sequence and status, so just their positions decide
    // the outlines.
    explicit Traced(const std::vector<Coords>& blocks, int64_t aid = 7, int32_t row = 0, int32_t col = 0) {
        BlockLists lists;
        for (const Coords block : blocks) {
            lists.x.push_back(block.x);
            lists.y.push_back(block.y);
            lists.aid.push_back(aid);
            lists.seq.push_back(1);
            lists.status.push_back(2);
        }
        // The two null pointers stand where a call with removals passes its x and y lists. The
        // pass writes its result into the store, so the temporary may go at the end of the
        // statement.
        RegionPass(m_store).UpdateData(row, col, lists, {{aid}, {"#FF0000FF"}}, nullptr, nullptr, true);
    }
    // Valid because the constructor has run a pass; the list is unset until a pass publishes one,
    // and a pass that throws ends the constructor too.
    const std::vector<std::vector<Vector3>>& Outlines() const { return *m_store.m_point_array_list; }

    TerritoryStore m_store{16, 16};
};

TEST(TerritoryStore, KeepsTheNewestSequenceAndCoversOddSquares) {
    // Set reports whether the block was stored. An entry gives way only to a greater sequence: a
    // second 5 is refused, 6 replaces it, and a later 5 is refused again.
    BlockDict store(4);
    EXPECT_TRUE(store.Set(1, 1, 9, 5, BlockStatus::Occupied, DisplayType::Occupied));
    EXPECT_FALSE(store.Set(1, 1, 8, 5, BlockStatus::Occupied, DisplayType::Occupied));
    EXPECT_TRUE(store.Set(1, 1, 8, 6, BlockStatus::Occupied, DisplayType::Occupied));
    EXPECT_FALSE(store.Set(1, 1, 9, 5, BlockStatus::Occupied, DisplayType::Occupied));
    EXPECT_EQ(store.At(1, 1).Aid, 8);
    EXPECT_TRUE(store.Remove(1, 1));
    EXPECT_FALSE(store.Remove(1, 1));
    // Blocks run from 0 to 399 on each axis, so 400 is the first one outside.
    EXPECT_THROW(store.Set(400, 0, 1, 1, BlockStatus::Occupied, DisplayType::Occupied), RangeError);

    // A square reaches size / 2 blocks, rounded down, to each side of its centre. Sizes 2 and 3
    // both reach 1 and cover 3 * 3 = 9 blocks, size 4 reaches 2 and covers 25, and sizes 0 and 1
    // cover the centre alone. At a corner of the region the part outside is cut off rather than
    // refused: size 3 at (0, 0) leaves 2 * 2 = 4.
    const struct {
        int32_t x, y, size;
        size_t cells;
    } kSquares[] = {{10, 10, 2, 9}, {10, 10, 3, 9}, {10, 10, 4, 25}, {10, 10, 1, 1},
                    {10, 10, 0, 1}, {0, 0, 3, 4},   {399, 399, 3, 4}};
    for (const auto& square : kSquares) {
        // Size counts all stored blocks, so the previous square has to go first.
        store.Clear();
        store.SetArea(square.x, square.y, square.size, 1, 1, BlockStatus::Occupied, DisplayType::Occupied);
        EXPECT_EQ(store.Size(), static_cast<int32_t>(square.cells)) << square.x << " size " << square.size;
    }
}

TEST(TerritoryStore, OverlappingBuildingsGoToTheGreaterSequenceThenTheEarlierTime) {
    TerritoryStore store(64, 64);
    // Listed out of time order: the building of time 1 is placed first and keeps the shared cells on equal sequence.
    BuildingLists buildings{{11, 10, 20, 21}, {10, 10, 20, 20}, {3, 3, 3, 3}, {2, 1, 3, 4},
                            {5, 5, 5, 6},     {2, 1, 0, 0},     {2, 2, 2, 2}};
    // Alliances 2 and 1 cover x 10 to 12 and 9 to 11 and share (11, 10) on equal sequence, so time
    // 1 beats time 2. Alliances 3 and 4 share (21, 20) at equal time, where sequence 6 beats 5.
    // Each alliance keeps one connected area, which makes four outlines.
    RegionPass(store).UpdateBuildingData(0, 0, buildings, {{1, 2, 3, 4}, {"#1", "#2", "#3", "#4"}}, true);
    EXPECT_EQ(store.m_block_dict.At(11, 10).Aid, 1);
    EXPECT_EQ(store.m_block_dict.At(21, 20).Aid, 4);
    EXPECT_EQ(store.m_point_array_list->size(), 4u);

    // Dropping the first result makes sure that a list found below could come only from the empty
    // call. That call still takes the earlier blocks out of the store.
    store.m_point_array_list.reset();
    RegionPass(store).UpdateBuildingData(0, 0, {}, {}, true);
    EXPECT_TRUE(store.m_block_dict.Empty());
    EXPECT_FALSE(store.m_point_array_list) << "an empty building list publishes nothing";
}

TEST(TerritoryOutline, ASingleBlockIsFourCornersClockwise) {
    const Traced traced({{0, 0}});
    ASSERT_EQ(traced.Outlines().size(), 1u);
    // A block is 0.3 wide and its y runs along z. The walk starts at the top left corner, and the
    // closing point is not repeated.
    EXPECT_THAT(traced.Outlines()[0],
                ElementsAre(Vector3(0, 0, 0.3f), Vector3(0.3f, 0, 0.3f), Vector3(0.3f, 0, 0), Vector3(0, 0, 0)));
}

TEST(TerritoryOutline, AnOutlineInAnotherRegionOfTheWorldHasItsExactCornersInTravelOrder) {
    // An L of three blocks in region row 1, column 2: a corner (x, y) lies at ((x + 800) * 0.3, (y + 400) * 0.3).
    const Traced traced({{5, 7}, {6, 7}, {5, 8}}, 7, 1, 2);
    ASSERT_EQ(traced.Outlines().size(), 1u);
    const std::vector<Vector3> clockwise{{241.5f, 0, 122.7f}, {241.8f, 0, 122.7f}, {241.8f, 0, 122.4f},
                                         {242.1f, 0, 122.4f}, {242.1f, 0, 122.1f}, {241.5f, 0, 122.1f}};
    std::vector<Vector3> outline = traced.Outlines()[0];
    ASSERT_EQ(outline.size(), clockwise.size());
    // Where the walk starts is the pass's choice; the order and the values are not.
    const auto start = std::find(outline.begin(), outline.end(), clockwise[0]);
    ASSERT_NE(start, outline.end());
    std::rotate(outline.begin(), start, outline.end());
    EXPECT_EQ(outline, clockwise);
}

TEST(TerritoryOutline, FollowsRegionsHolesAndTheRegionBorder) {
    // Points along a straight edge are left out, so two blocks side by side have 4 corners and not
    // 6. A hole adds an outline of its own, and contact at a corner alone does not join blocks.
    // Column 399 has no neighbour to its right, and the edge of the region closes the outline
    // there.
    const struct {
        const char* m_case;
        std::vector<Coords> m_blocks;
        size_t m_outlines;
        size_t m_corners_of_first;
    } kCases[] = {
        {"two blocks side by side", {{0, 0}, {1, 0}}, 1, 4},
        {"a ring around a hole", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, 2, 4},
        {"two blocks touching at a corner", {{0, 0}, {1, 1}}, 2, 4},
        {"an L", {{0, 0}, {1, 0}, {0, 1}}, 1, 6},
        {"the last column", {{399, 5}}, 1, 4},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.m_case);
        Traced traced(each.m_blocks);
        ASSERT_EQ(traced.Outlines().size(), each.m_outlines);
        EXPECT_EQ(traced.Outlines()[0].size(), each.m_corners_of_first);
        // Tracing marks blocks through their Status, so each one has to read Occupied again once
        // the pass is over.
        traced.m_store.m_block_dict.ForEach([](int32_t, const BlockValue& value) {
            EXPECT_EQ(value.Status, BlockStatus::Occupied) << "no block stays marked";
        });
    }
}

TEST(TerritoryOutline, ANeighbourOfAnotherDisplayEndsTheRegion) {
    TerritoryStore store(4, 4);
    // The two blocks touch and belong to the same alliance; only their statuses, 2 and 3, differ.
    // The display list has one entry per outline.
    RegionPass(store).UpdateData(0, 0, {{0, 1}, {0, 0}, {7, 7}, {1, 1}, {2, 3}}, {{7}, {"#AA0000FF"}}, nullptr, nullptr,
                                 true);
    EXPECT_EQ(store.m_point_array_list->size(), 2u);
    EXPECT_THAT(*store.m_display_type_list, ElementsAre(2, 3));
}

TEST(TerritoryOutline, AnOverviewBandIsInsetByTheLineWidth) {
    LineDictionary lines(4);
    // Each line starts where the previous one ends and the last returns to (0, 0), so the four
    // close into one clockwise loop. They are given in block units, and the mesh comes out in
    // world units of 0.3 per block.
    lines.AddLine({{0, 0}, {0, 1}, territory::LineDirection::Upward});
    lines.AddLine({{0, 1}, {1, 1}, territory::LineDirection::Rightward});
    lines.AddLine({{1, 1}, {1, 0}, territory::LineDirection::Downward});
    lines.AddLine({{1, 0}, {0, 0}, territory::LineDirection::Leftward});
    const auto meshes = lines.GetMeshDataList(0.05f, 0, 0);
    ASSERT_EQ(meshes.size(), 1u);
    const auto& mesh = meshes[0];
    EXPECT_EQ(mesh.Vertices.size(), 14u);
    EXPECT_EQ(mesh.UV.size(), 14u);
    EXPECT_EQ(mesh.Triangles.size(), 24u);
    for (const int32_t index : mesh.Triangles)
        EXPECT_LT(index, 14);
    // The first corner is the top left (0, 0.3); its inner vertex lies inside the square.
    EXPECT_EQ(mesh.Vertices[0], Vector3(0, 0, 0.3f));
    // The width of 0.05 is taken off along both axes: x goes from 0 to 0.05 and z from 0.3 to
    // 0.25.
    EXPECT_EQ(mesh.Vertices[1], Vector3(0.05f, 0, 0.25f));
    // Building the meshes uses the lines up, so a second call would need them added again.
    EXPECT_EQ(lines.Count(), 0);
}

TEST(TerritoryOutline, AMissingColourFailsThePassAndLeavesNoMarks) {
    TerritoryStore store(4, 4);
    // The lists are well formed, so the block is stored before the missing colour of alliance 5
    // stops the pass. No outline is published, and the block must not keep a tracing mark.
    EXPECT_THROW(RegionPass(store).UpdateData(0, 0, {{0}, {0}, {5}, {1}, {2}}, {}, nullptr, nullptr, true), RangeError);
    EXPECT_FALSE(store.m_point_array_list);
    EXPECT_EQ(store.m_block_dict.At(0, 0).Status, BlockStatus::Occupied);
    EXPECT_THROW(RegionPass(store).UpdateData(0, 0, {{0, 1}, {0}, {5}, {1}, {2}}, {}, nullptr, nullptr, true),
                 RangeError)
        << "a short list";
}

// A call that is refused leaves the store as it was: no block before the bad one stored without its colour, and no
// removal or clearing done before the refusal.
TEST(TerritoryOutline, ARefusedUpdateLeavesTheStoreAsItWas) {
    // The good removal comes first, so a pass that checked entries one at a time would already
    // have removed (0, 0) when it met (-1, 0).
    const std::vector<int32_t> removed_x{0, -1};
    const std::vector<int32_t> removed_y{0, 0};
    const struct {
        const char* what;
        std::function<void(RegionPass&)> update;
    } kRefused[] = {
        {"a block outside the region after a good one",
         [](RegionPass& pass) {
             pass.UpdateData(0, 0, {{1, 400}, {1, 0}, {8, 8}, {2, 2}, {2, 2}}, {{8}, {"#00FF00FF"}}, nullptr, nullptr,
                             true);
         }},
        {"fewer colours than alliances",
         [](RegionPass& pass) {
             pass.UpdateData(0, 0, {{1}, {1}, {8}, {2}, {2}}, {{8, 9}, {"#00FF00FF"}}, nullptr, nullptr, true);
         }},
        {"a removal outside the region after a good one",
         [&](RegionPass& pass) { pass.UpdateData(0, 0, {}, {}, &removed_x, &removed_y, true); }},
        {"buildings with fewer colours than alliances",
         [](RegionPass& pass) {
             pass.UpdateBuildingData(0, 0, {{1}, {1}, {1}, {8}, {2}, {1}, {2}}, {{8, 9}, {"#00FF00FF"}}, true);
         }},
    };
    for (const auto& refused : kRefused) {
        TerritoryStore store(16, 16);
        RegionPass pass(store);
        // Each case gets a fresh store with one known block, so whatever one refusal did could not
        // hide in the next.
        pass.UpdateData(0, 0, {{0}, {0}, {7}, {1}, {2}}, {{7}, {"#FF0000FF"}}, nullptr, nullptr, true);
        EXPECT_THROW(refused.update(pass), RangeError) << refused.what;
        // Fails if the refused call had already removed or cleared anything.
        EXPECT_EQ(store.m_block_dict.At(0, 0).Aid, 7) << refused.what;
        // The good block or building of the refused calls lies at (1, 1), and a block that was
        // never stored reads as Empty.
        EXPECT_EQ(store.m_block_dict.At(1, 1).Status, BlockStatus::Empty) << refused.what;
        EXPECT_EQ(store.m_block_dict.Size(), 1) << refused.what;
        // Colours are kept apart from blocks, so they are checked on their own: the colour of
        // alliance 8 must not be stored either.
        EXPECT_FALSE(store.m_color_dict.Find(8)) << refused.what;
    }
}

/// A generator with both border templates, in the close view unless a test switches.
class Borders : public GameTest {
protected:
    Borders() {
        m_node = Build(R"({"name": "borders",
            "components": [{"type": "AllianceTerritoryBorderGenerator", "BlockItemSize": 1000, "LineItemSize": 100}],
            "children": [
                {"name": "item_pool", "children": [
                    {"name": "alliance_territory_border",
                     "components": [{"type": "LineRenderer"}, {"type": "MeshRenderer"}]},
                    {"name": "alliance_territory_invalid_border", "components": [{"type": "LineRenderer"}]}]},
                {"name": "item_root"}]})");
        m_generator = m_node->GetComponent<AllianceTerritoryBorderGenerator>();
        m_root = m_node->Find("item_root");
        Lua().SetGlobal("generator", m_generator);
    }

    /// Gives alliance 1 `count` blocks, 25 to a row, every other cell.
    void SetOwnedRows(int32_t count) {
        // Cells two apart do not touch even at a corner, so each block becomes an outline of its
        // own and the count equals the number of nodes to draw. Block 26 lies at (2, 2).
        BlockLists blocks;
        for (int32_t i = 0; i < count; ++i) {
            blocks.x.push_back(i % 25 * 2);
            blocks.y.push_back(i / 25 * 2);
            blocks.aid.push_back(1);
            blocks.seq.push_back(1);
            blocks.status.push_back(2);
        }
        m_generator->SetData(0, 0, blocks.x, blocks.y, blocks.aid, blocks.seq, blocks.status, {1}, {"#0000FFFF"});
    }

    /// Steps until every job has run, noting the number of drawn nodes after each frame.
    void RunJobs() {
        // The condition doubles as the recorder, adding the current child count whenever it is
        // evaluated. A failed assertion here ends this helper and not the test that called it.
        ASSERT_TRUE(RunUntil(
            [&] {
                m_drawn.push_back(m_root->ChildCount());
                return !m_generator->IsJobRunning() && m_generator->QueuedJobCount() == 0;
            },
            0));
        // The last job may finish with its outlines still undrawn. At 100 a frame, the 250 used
        // here need three frames.
        Step(4);
    }

    std::vector<Color> DrawnColors() const {
        std::vector<Color> colors;
        // Colours come in child order, which is the order in which the outlines were drawn.
        for (const Ref<Node> child : m_root->Children())
            colors.push_back(child->GetComponent<engine::Renderer>()->m_property_block.GetColor("_Color"));
        return colors;
    }

    Ref<Node> m_node;
    Ref<AllianceTerritoryBorderGenerator> m_generator;
    Ref<Node> m_root;
    std::vector<int32_t> m_drawn;
};

TEST_F(Borders, DrawABigResultAHundredOutlinesAFrameAndRemovalEmptiesTheRoot) {
    // Each call adds one block of a different alliance, so 250 small jobs queue up and the last
    // result holds 250 outlines.
    RunLua(R"(
        for i = 0, 249 do
            local x, y = (i % 25) * 2, math.floor(i / 25) * 2
            generator:SetIncData(0, 0, {x}, {y}, {1000 + i}, {1}, {2}, {1000 + i}, {"#00FF00FF"}, nil, nil)
        end
    )");
    RunJobs();
    EXPECT_EQ(m_root->ChildCount(), 250);
    // A newer result may replace the nodes and lower the count; just the growth from one sample to
    // the next is limited.
    for (size_t i = 1; i < m_drawn.size(); ++i)
        EXPECT_LE(m_drawn[i] - m_drawn[i - 1], 100);
    EXPECT_EQ(DrawnColors().front(), Color(0, 1, 0, 1));

    // One call with empty block lists removes all 250 blocks, given by position in its last two
    // lists.
    RunLua(R"(
        local xs, ys = {}, {}
        for i = 0, 249 do xs[i + 1], ys[i + 1] = (i % 25) * 2, math.floor(i / 25) * 2 end
        generator:SetIncData(0, 0, {}, {}, {}, {}, {}, {}, {}, xs, ys)
    )");
    RunJobs();
    EXPECT_EQ(m_root->ChildCount(), 0);
    EXPECT_TRUE(m_generator->Store().m_block_dict.Empty());
}

TEST_F(Borders, AResultIsDrawnFromItsLastOutlineOverSuccessiveFrames) {
    SetOwnedRows(250);
    std::vector<int32_t> frames;
    for (int32_t frame = 0; frame < 4; ++frame) {
        Step();
        frames.push_back(m_root->ChildCount());
    }
    // The first two frames draw 100 each and the third the remaining 50; the fourth shows that
    // nothing is drawn twice.
    EXPECT_THAT(frames, ElementsAre(100, 200, 250, 250));
}

TEST_F(Borders, ASwitchOfViewDropsWhatWasLeftToDraw) {
    SetOwnedRows(150);
    Step();
    // One frame has drawn 100 of the 150. The switch discards the other 50, and the nodes already
    // drawn stay because no overview has been made to replace them.
    m_generator->SetIsBaseView(false);
    Step(2);
    EXPECT_EQ(m_root->ChildCount(), 100);
}

TEST_F(Borders, AllianceIdsAndSequencesStayExactBeyondDoublePrecision) {
    // 9007199254740993 is 2^53 + 1, which a double would round to 2^53, so ids and sequences are
    // passed as strings. The second call's sequence is one less than the first, so its block must
    // be refused.
    RunLua(R"(
        generator:SetIncData(0, 0, {3}, {4}, {"9007199254740993"}, {"9007199254740993"}, {2},
                             {"9007199254740993"}, {"#FF0000FF"}, nil, nil)
        generator:SetIncData(0, 0, {3}, {4}, {5}, {"9007199254740992"}, {2}, {5}, {"#00FF00FF"}, nil, nil)
    )");
    RunJobs();
    EXPECT_EQ(m_generator->Store().m_block_dict.At(3, 4).Aid, 9007199254740993);
    EXPECT_EQ(DrawnColors(), std::vector<Color>{Color(1, 0, 0, 1)}) << "an older sequence changes nothing";
}

TEST_F(Borders, TheCloseViewOutlinesEveryRegionAndTheOverviewSkipsUnownedAndBuilding) {
    // The blocks lie two apart, so the three alliances give three separate outlines. Alliance 0
    // with status 1 is the unowned one, drawn white whatever colour was sent for it.
    const std::vector<int32_t> x{0, 2, 4}, y{0, 0, 0}, status{1, 3, 2};
    const std::vector<int64_t> aid{0, 5, 6}, seq{1, 1, 1};
    m_generator->SetData(0, 0, x, y, aid, seq, status, {0, 5, 6}, {"#000000FF", "#FF0000FF", "#00FF00FF"});
    Step(2);
    // Drawn from the last outline to the first.
    EXPECT_THAT(DrawnColors(), ElementsAre(Color(0, 1, 0, 1), Color(1, 0, 0, 1), Color(1, 1, 1, 1)));
    // Child 1 is the second outline drawn, that of alliance 5 with status 3, which takes the
    // invalid template.
    EXPECT_EQ(m_root->Child(1)->Name(), "alliance_territory_invalid_border");

    m_generator->SetIsBaseView(false);
    // Setting the width is what queues the overview; the switch alone has nothing to show yet.
    // Only alliance 6 remains, with the 14 vertices of a band around a single block.
    m_generator->SetLineWidth(0.05f, 0, 0);
    RunJobs();
    ASSERT_EQ(m_root->ChildCount(), 1);
    EXPECT_EQ(m_root->Child(0)->GetComponent<engine::MeshRenderer>()->m_mesh->m_vertices.size(), 14u);
    EXPECT_EQ(DrawnColors(), std::vector<Color>{Color(0, 1, 0, 1)});
}

TEST_F(Borders, AnOverviewMadeInTheCloseViewIsDrawnInItsOwnColoursAfterTheSwitch) {
    m_generator->SetIncData(0, 0, {0}, {0}, {1}, {1}, {2}, {1}, {"#FF0000FF"}, std::nullopt, std::nullopt);
    RunJobs();
    // The width's overview waits for the switch while the close view draws a newer result.
    m_generator->SetLineWidth(0.05f, 0, 0);
    RunJobs();
    m_generator->SetIncData(0, 0, {5}, {5}, {2}, {1}, {2}, {2}, {"#00FF00FF"}, std::nullopt, std::nullopt);
    RunJobs();
    EXPECT_EQ(m_root->ChildCount(), 2);

    // No job has to run here, as the waiting overview is already made. It was built when the red
    // block was the only one, so one node replaces two and the later green block is not in it.
    m_generator->SetIsBaseView(false);
    Step(2);
    ASSERT_EQ(m_root->ChildCount(), 1);
    EXPECT_EQ(DrawnColors(), std::vector<Color>{Color(1, 0, 0, 1)});
}

TEST_F(Borders, WidthChangesCollapseWhileAJobRuns) {
    m_generator->SetIncData(0, 0, {0}, {0}, {1}, {1}, {2}, {1}, {"#FFFFFFFF"}, std::nullopt, std::nullopt);
    // The first call starts its job at once, so the widths have to wait. They share one queue
    // entry, which ends up with the last value, while LineWidth reports the newest width without
    // waiting for a job.
    for (const float width : {0.1f, 0.2f, 0.3f})
        m_generator->SetLineWidth(width, 0, 0);
    EXPECT_TRUE(m_generator->IsJobRunning());
    EXPECT_EQ(m_generator->QueuedJobCount(), 1);
    EXPECT_FLOAT_EQ(m_generator->LineWidth(), 0.3f);
    RunJobs();
}

TEST_F(Borders, AFailedJobLogsAndTheNextOneRuns) {
    m_generator->SetIncData(0, 0, {0}, {0}, {1}, {1}, {2}, {}, {}, std::nullopt, std::nullopt);
    // Sequence 2 is needed: the failed job may already have stored its block with sequence 1, and
    // an equal sequence would be refused.
    m_generator->SetIncData(0, 0, {0}, {0}, {1}, {2}, {2}, {1}, {"#FF0000FF"}, std::nullopt, std::nullopt);
    RunJobs();
    EXPECT_TRUE(m_log.Contains("alliance 1 has no colour"));
    EXPECT_EQ(m_root->ChildCount(), 1);
    // SetData runs within the call, so its errors go to the calling script, unlike those of a job,
    // which are logged.
    EXPECT_NE(LuaError("generator:SetData(0, 0, {0}, {0}, {9}, {1}, {2}, {}, {})"), "");
    EXPECT_NE(LuaError("generator:SetData(0, 0, {400}, {0}, {9}, {1}, {2}, {9}, {'#FFFFFFFF'})"), "");
}

TEST_F(Borders, ARefusedReplacementKeepsTheBlocksThatWereThere) {
    m_generator->SetIncData(0, 0, {5}, {5}, {1}, {1}, {2}, {1}, {"#FF0000FF"}, std::nullopt, std::nullopt);
    RunJobs();
    ASSERT_EQ(m_root->ChildCount(), 1);
    // SetData replaces what is stored, so the check of all blocks has to come before the clearing.
    // Otherwise (5, 5) would be lost to a call that failed.
    EXPECT_NE(LuaError("generator:SetData(0, 0, {400, 7}, {0, 7}, {1, 1}, {2, 2}, {2, 2}, {1}, {'#FF0000FF'})"), "");
    m_generator->SetIncData(0, 0, {9}, {9}, {1}, {1}, {2}, {1}, {"#FF0000FF"}, std::nullopt, std::nullopt);
    RunJobs();
    // An incremental job draws the outlines of the whole store, which makes the count show what
    // survived.
    EXPECT_EQ(m_root->ChildCount(), 2) << "the block at (5, 5) and the new one, and none at (7, 7)";
}

// A node that is not active yet has not woken its borders: what they are given waits for it, and what needs their
// store at once is refused.
TEST_F(Borders, DataGivenBeforeTheNodeWakesTheBordersWaitsForIt) {
    m_node = Build(R"({"name": "sleeping", "active": false,
        "components": [{"type": "AllianceTerritoryBorderGenerator", "BlockItemSize": 1000, "LineItemSize": 100}],
        "children": [
            {"name": "item_pool", "children": [
                {"name": "alliance_territory_border", "components": [{"type": "LineRenderer"}, {"type": "MeshRenderer"}]},
                {"name": "alliance_territory_invalid_border", "components": [{"type": "LineRenderer"}]}]},
            {"name": "item_root"}]})");
    m_generator = m_node->GetComponent<AllianceTerritoryBorderGenerator>();
    m_root = m_node->Find("item_root");
    // The global still names the generator that the fixture woke, so it has to be set again before
    // the script call below.
    Lua().SetGlobal("generator", m_generator);
    m_generator->SetIncData(0, 0, {5}, {5}, {1}, {1}, {2}, {1}, {"#FF0000FF"}, std::nullopt, std::nullopt);
    EXPECT_NE(LuaError("generator:SetData(0, 0, {0}, {0}, {1}, {1}, {2}, {1}, {'#FFFFFFFF'})"), "");
    Step(4);
    // Four frames pass and the change is still queued rather than started or dropped.
    EXPECT_EQ(m_generator->QueuedJobCount(), 1);

    m_node->SetActive(true);
    RunJobs();
    EXPECT_EQ(m_root->ChildCount(), 1);
}

// Blocks, removals and buildings beyond the map's 400 × 400 blocks, as a wrong server answer would give them.
TEST_F(Borders, CallsWithBlocksOutsideTheMapAreLoggedAndTheNextCallDraws) {
    // Each call is a job of its own, so one that fails must not keep the following ones from
    // running. Together they cover an x that is too great, a negative y, a removal and a building
    // whose square of size 3 has no block on the map.
    m_generator->SetIncData(0, 0, {400}, {0}, {1}, {1}, {2}, {1}, {"#FF0000FF"}, std::nullopt, std::nullopt);
    m_generator->SetIncData(0, 0, {3}, {-1}, {1}, {1}, {2}, {1}, {"#FF0000FF"}, std::nullopt, std::nullopt);
    m_generator->SetIncData(0, 0, {}, {}, {}, {}, {}, {}, {}, std::vector<int32_t>{-7}, std::vector<int32_t>{9999});
    m_generator->SetBuildingData(0, 0, {-5000}, {5000}, {3}, {1}, {1}, {1}, {2}, {1}, {"#FF0000FF"});
    RunJobs();
    EXPECT_TRUE(m_log.Contains("territory block (400, 0) is outside 0..399"));
    EXPECT_TRUE(m_log.Contains("territory block (3, -1) is outside 0..399"));
    EXPECT_TRUE(m_log.Contains("territory block (-7, 9999) is outside 0..399"));
    EXPECT_EQ(m_root->ChildCount(), 0);

    m_generator->SetIncData(0, 0, {5}, {5}, {1}, {1}, {2}, {1}, {"#FF0000FF"}, std::nullopt, std::nullopt);
    RunJobs();
    EXPECT_EQ(m_root->ChildCount(), 1);
}

TEST_F(Borders, DestroyingTheNodeWhileAJobRunsIsClean) {
    BlockLists blocks;
    for (int32_t i = 0; i < 40000; ++i) {
        blocks.x.push_back(i % 200);
        blocks.y.push_back(i / 200);
        // Neighbours in a row differ by 1 and those in a column by 200, and neither is a multiple
        // of 7, so no two adjacent blocks share an alliance. All 40000 blocks become separate
        // outlines, which keeps the job busy while the node is destroyed.
        blocks.aid.push_back(i % 7);
        blocks.seq.push_back(1);
        blocks.status.push_back(2);
    }
    m_generator->SetIncData(0, 0, blocks.x, blocks.y, blocks.aid, blocks.seq, blocks.status, {0, 1, 2, 3, 4, 5, 6},
                            {"#1", "#2", "#3", "#4", "#5", "#6", "#7"}, std::nullopt, std::nullopt);
    // A second change waits in the queue, so the node goes with one job running and another not
    // yet started.
    m_generator->SetIncData(0, 0, {0}, {0}, {1}, {9}, {2}, {1}, {"#FF0000FF"}, std::nullopt, std::nullopt);
    engine::DestroyNow(m_node);
    // These frames give a late result the chance to arrive after its generator has gone.
    Step(3);
    // The reference held by the fixture does not keep the component alive; it turns false once the
    // node is destroyed.
    EXPECT_FALSE(m_generator);
}

}  // namespace
}  // namespace kavo::test
