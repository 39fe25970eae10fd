/*
 * Tests the geometry of the battlefield: turning cell ids into positions and back, the cell map
 * laid over a path graph, and the distances, ranges and cell lists of units that cover several
 * cells. The field is 100 by 100 square cells of about 0.992, numbered from 1, and a cell's id is
 * column * 1000 + row. Two stacked fixtures supply the graph with its map and then units standing
 * on it. Tag changes are queued and reach the graph only when RunWorkItems is called, so the order
 * of those calls matters.
 */
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_util.h"
#include "battle/movement/astar_map.h"
#include "battle/units/ai_character_base.h"
#include "game_support/game_test.h"
#include "platform/engine/node.h"
#include "platform/pathfinding/path_grid.h"

namespace kavo::battle {
namespace {

TEST(RTSBattleUtil, CellIdsAndCentresFollowTheFieldConvention) {
    // A cell's centre lies at (n - 0.5) * 0.992 on each axis: 0.496 for cell 1 and 99.5 * 0.992 =
    // 98.704 for cell 100.
    EXPECT_EQ(RTSBattleUtil::GetPosition(1001), Vector3(0.49600002f, 0, 0.49600002f));
    EXPECT_NEAR(RTSBattleUtil::GetPosition(100100).x, 98.704f, 1e-4f);
    EXPECT_EQ(RTSBattleUtil::GetPosition(0), Vector3(0));
    // Row 0 does not exist, so 1000 gives the origin just as id 0 does.
    EXPECT_EQ(RTSBattleUtil::GetPosition(1000), Vector3(0));
    EXPECT_EQ(RTSBattleUtil::Id2Coord(32016), Vector2(32, 16));
    EXPECT_EQ(RTSBattleUtil::Coord2Id(32, 16), 32016);
    // Fractions are cut off, not rounded: 32.9 stays in column 32.
    EXPECT_EQ(RTSBattleUtil::Coord2Id(Vector2(32.9f, 16.2f)), 32016);

    struct Case {
        Vector3 position;
        int32_t id;
    };
    // With f = p / 0.992 + 0.5 rounded to a cell number, 0.3 gives 0.80 and so cell 1. The field's
    // far edge 99.2 gives 100.5, still cell 100, while 99.3 gives 100.6, cell 101, which is off
    // the field. One coordinate outside is enough to make the whole id 0.
    for (const Case& c : {Case{{0, 0, 0}, 0}, Case{{0.5f, 0, 0.5f}, 1001}, Case{{0.3f, 0, 0.3f}, 1001},
                          Case{{99.2f, 0, 99.2f}, 100100}, Case{{99.3f, 0, 50}, 0}, Case{{-3, 0, 5}, 0}})
        EXPECT_EQ(RTSBattleUtil::GetPositionId(c.position), c.id) << c.position.x << "," << c.position.z;
    // A mapped value of exactly n + 0.5 belongs to cell n: f = 2.5 at p = 1.984.
    EXPECT_EQ(RTSBattleUtil::GetPositionId({1.984f, 0, 1.984f}) / 1000, 2);
}

TEST(RTSBattleUtil, NamesAndFacings) {
    EXPECT_EQ(RTSBattleUtil::GetTroopPrefabName(7), "UI/Scene/RTSBattle/troop/rts_troop_2_7_enemy");
    EXPECT_EQ(RTSBattleUtil::GetBuildingBasePrefabName(9, 1), "UI/Scene/RTSBattle/building/rts_building_base_1_2");
    EXPECT_EQ(RTSBattleUtil::GetBuildingBasePrefabName(4, 1), "UI/Scene/RTSBattle/building/rts_building_base_1_1");
    EXPECT_NEAR(ToEuler(RTSBattleUtil::GetQuaternion(2)).y, 90, 1e-3f);
    // A yaw of -90 may be reported as 270, so the angles are compared modulo a full turn.
    EXPECT_NEAR(DeltaAngle(ToEuler(RTSBattleUtil::GetQuaternion(3)).y, -90), 0, 1e-3f);
    EXPECT_EQ(BattleUtil::GetRTSTroopAssetName(5, true), "rts_troop_2_5_player");
}

// Provides a path graph and a full map of the field, with cell 1001 in one corner and 100100 in
// the opposite one.
class BattleGridTest : public test::GameTest {
protected:
    BattleGridTest() {
        // A 102 x 102 graph: the field sits centred in it, one node in from each edge.
        m_graph = Build(R"({"name": "graph", "components": [{"type": "PathGrid", "width": 102, "depth": 102,
            "node_size": 0.99200004, "center": [49.6, 0, 49.6]}]})");
        std::vector<GridPtr> cells;
        // Node indices start at 0 and cells at 1, so with a border of one node the cell (x, y)
        // sits on node {x, y}. The tag checks below rely on that.
        for (int32_t x = 1; x <= 100; ++x)
            for (int32_t y = 1; y <= 100; ++y)
                cells.push_back(Grid::New(x * 1000 + y, x, y, RTSBattleUtil::GetPosition(x * 1000 + y)));
        m_map = std::make_shared<AStarMap>();
        m_map->Init(std::move(cells), AStarMap::SoliderGridGraphId, 0);
    }

    Ref<pathfinding::PathGrid> Graph() const { return m_graph->GetComponent<pathfinding::PathGrid>(); }

    Ref<Node> m_graph;
    std::shared_ptr<AStarMap> m_map;
};

TEST_F(BattleGridTest, FindsCellsOnTheFieldOnly) {
    EXPECT_EQ(m_map->GetGrid(0, 5), nullptr);
    EXPECT_EQ(m_map->GetGrid(101, 1), nullptr);
    EXPECT_EQ(m_map->GetGrid(1, 101), nullptr);
    EXPECT_EQ(m_map->GetGrid(1, 1)->grid_id, 1001);
    EXPECT_EQ(m_map->GetGrid(100, 100)->grid_id, 100100);
    EXPECT_EQ(m_map->GetGridByPosition({0.3f, 0, 0.3f})->grid_id, 1001);
    // x = 0 maps to column 0, so there is no cell although z lies well inside the field.
    EXPECT_EQ(m_map->GetGridByPosition({0, 0, 5}), nullptr);
    // The border on each side: (102 - 100) / 2 = 1 node.
    EXPECT_EQ(m_map->OffsetWidth(), 1);
    EXPECT_EQ(m_map->OffsetDepth(), 1);
}

TEST_F(BattleGridTest, TagsChangeWhenTheGraphRunsItsWorkAndOilDrumsAdmitTanksOnly) {
    // Sets a tag by hand so that the work queued while the map was set up has something to clear.
    Graph()->SetTag({1, 1}, 3);
    Graph()->RunWorkItems();
    // The first run frees every cell of the field whatever the asset said; the border keeps its tags.
    EXPECT_EQ(Graph()->Tag({1, 1}), 0);
    const GridPtr drum = m_map->GetGrid(10, 10);
    drum->IsObstacle = true;
    drum->IsOilDrum = true;
    // The flags on the cell alone do not change the graph; the cell is marked dirty and then
    // passed on by UpdateAStarPath.
    drum->IsDirty = true;
    m_map->UpdateAStarPath();
    // The update is only queued at this point, so the node still has its old tag.
    EXPECT_EQ(Graph()->Tag({10, 10}), 0);
    Graph()->RunWorkItems();
    EXPECT_EQ(Graph()->Tag({10, 10}), AStarMap::OilDrumTag);
    // The same drum refuses kind 1 and admits kind 5, so a cell's walkability cannot be asked
    // without saying for whom.
    EXPECT_FALSE(m_map->IsWalkable(drum, 1));
    EXPECT_TRUE(m_map->IsWalkable(drum, 5));
    EXPECT_FALSE(drum->IsDirty);

    // The cell passed in is a new object with id 0. The map's own cell at (10, 10) is the one that
    // changes, so cells are matched by coordinates and not by pointer or id.
    m_map->SetGridWalkable({Grid::New(0, 10, 10, {})});
    Graph()->RunWorkItems();
    EXPECT_FALSE(drum->IsObstacle);
    EXPECT_TRUE(m_map->IsWalkable(drum, 1));
    EXPECT_FALSE(m_map->IsWalkable(nullptr, 1));
}

// A full ring at distance r has 4 * r cells, 12 for r = 3. Cells off the field are left out and
// the rest keep their order, so a ring can be short or empty.
TEST_F(BattleGridTest, RingsOfCellsByManhattanDistance) {
    // Reduces cells to coordinates so that the comparisons check both the contents and their
    // order.
    const auto coords = [](const std::vector<GridPtr>& cells) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const GridPtr& cell : cells)
            out.emplace_back(cell->x, cell->y);
        return out;
    };
    using P = std::pair<int32_t, int32_t>;
    EXPECT_EQ(coords(BattleUtil::GenerateGridByRange(1, *m_map, m_map->GetGrid(10, 10))),
              (std::vector<P>{{10, 9}, {9, 10}, {10, 11}, {11, 10}}));
    EXPECT_EQ(coords(BattleUtil::GenerateGridByRange(1, *m_map, m_map->GetGrid(1, 1))),
              (std::vector<P>{{1, 2}, {2, 1}}));
    EXPECT_EQ(coords(BattleUtil::GenerateGridByRange(0, *m_map, m_map->GetGrid(5, 5))), (std::vector<P>{{5, 5}}));
    EXPECT_TRUE(BattleUtil::GenerateGridByRange(-1, *m_map, m_map->GetGrid(5, 5)).empty());
    EXPECT_EQ(BattleUtil::GenerateGridByRange(3, *m_map, m_map->GetGrid(50, 50)).size(), 12u);
    // Round a centre six columns left of the field, ring 5 lies wholly outside it and ring 6 touches column 1.
    const GridPtr outside = Grid::New(0, -5, 50, Vector3(0));
    EXPECT_TRUE(BattleUtil::GenerateGridByRange(5, *m_map, outside).empty());
    EXPECT_EQ(coords(BattleUtil::GenerateGridByRange(6, *m_map, outside)), (std::vector<P>{{1, 50}}));
    // Column 1 is six columns from the centre at -5, which leaves one step to spend: (1, 49), (1,
    // 51) and (2, 50).
    EXPECT_EQ(BattleUtil::GenerateGridByRange(7, *m_map, outside).size(), 3u);
}

// Adds units to the field. A unit's node marks the centre of its footprint, and width and height
// count cells along x and z.
class FootprintTest : public BattleGridTest {
protected:
    Ref<AICharacterBase> Unit(Vector3 position, int32_t width, int32_t height, EnumAICharacterType type) {
        const Ref<Node> node = Node::Create("unit");
        node->SetPosition(position);
        const Ref<AICharacterBase> unit = node->AddComponent<AICharacterBase>();
        unit->SetWidth(width);
        unit->SetHeight(height);
        unit->SetCharacterType(type);
        unit->SetAStarMap(m_map);
        return unit;
    }
};

// Distances run from a point to the footprint's edge, adding the x and z parts. The tower reaches
// 1.5 cells from its centre, so 3.5 cells out along one axis leaves 2. At 2.5 cells out on both
// axes, 1 + 1 also makes 2, where a straight line would give 1.41.
TEST_F(FootprintTest, DistancesFromAPointToAFootprintInCells) {
    const float u = AStarMap::GridUnit;
    const Ref<AICharacterBase> tower = Unit(RTSBattleUtil::GetPosition(20020), 3, 3, EnumAICharacterType::Tower);
    const Vector3 c = tower->GetNode()->Position();
    struct Case {
        Vector3 at;
        float cells;
    };
    for (const Case& k : {Case{c, 0}, Case{c + Vector3(3.5f * u, 0, 0), 2}, Case{c + Vector3(0, 0, -3.5f * u), 2},
                          Case{c + Vector3(2.5f * u, 0, 2.5f * u), 2}, Case{c + Vector3(-2.5f * u, 0, -2.5f * u), 2}}) {
        const Ref<AICharacterBase> troop = Unit(k.at, 1, 1, EnumAICharacterType::Solider);
        EXPECT_NEAR(BattleUtil::GetAttackPointGridDistance(*troop, *tower), k.cells, 1e-4f);
        // A troop measures from itself to the footprint, in either order of the arguments.
        EXPECT_NEAR(BattleUtil::GetSqrDistanceBetweenAttackerAndTarget(*tower, *troop), k.cells * u * k.cells * u,
                    1e-3f);
        // The range includes its end: exactly the distance is enough, a hundredth of a cell less
        // is not.
        EXPECT_TRUE(BattleUtil::IsTargetInRange(*troop, *tower, k.cells));
        EXPECT_FALSE(BattleUtil::IsTargetInRange(*troop, *tower, k.cells - 0.01f));
    }
}

TEST_F(FootprintTest, ACircleReachesAFootprintWhenItsNearestPointIsWithinRange) {
    const float u = AStarMap::GridUnit;
    const Ref<AICharacterBase> building = Unit(RTSBattleUtil::GetPosition(30030), 2, 4, EnumAICharacterType::Building);
    const Vector3 c = building->GetNode()->Position();
    // The footprint spans one cell each way along x and two along z.
    EXPECT_TRUE(BattleUtil::IsCircleIntersectRect(c, 0, *building));
    // Ranges are given in cells. Three cells from the centre less the half width of 1 leaves 2,
    // which 2.01 covers and 1.9 does not.
    EXPECT_TRUE(BattleUtil::IsCircleIntersectRect(c + Vector3(3 * u, 0, 0), 2.01f, *building));
    EXPECT_FALSE(BattleUtil::IsCircleIntersectRect(c + Vector3(3 * u, 0, 0), 1.9f, *building));
    // Height is ignored: the 5 along y adds nothing to the 4 - 2 = 2 cells along z.
    EXPECT_TRUE(BattleUtil::IsCircleIntersectRect(c + Vector3(0, 5, 4 * u), 2.01f, *building));
    // Beyond a corner the straight distance counts: 3 and 4 cells out make 5.
    EXPECT_TRUE(BattleUtil::IsCircleIntersectRect(c + Vector3(4 * u, 0, 6 * u), 5.01f, *building));
    EXPECT_FALSE(BattleUtil::IsCircleIntersectRect(c + Vector3(4 * u, 0, 6 * u), 4.9f, *building));
    // A negative range reaches nothing, not even the footprint that holds the centre.
    EXPECT_FALSE(BattleUtil::IsCircleIntersectRect(c + Vector3(3 * u, 0, 0), -3, *building));
    // The distance here is 0. Comparing squares alone, 0 against 0.25, would accept this range, so
    // the sign has to count too.
    EXPECT_FALSE(BattleUtil::IsCircleIntersectRect(c, -0.5f, *building));
}

TEST_F(FootprintTest, PerimeterAndCoveredCellsStartAtTheTopRightCorner) {
    const Ref<AICharacterBase> building = Unit(RTSBattleUtil::GetPosition(30030), 3, 2, EnumAICharacterType::Building);
    // With an even height the centre must lie between two rows for the footprint to cover whole
    // cells. Half a cell up puts it on rows 30 and 31, and the width of 3 on columns 29 to 31.
    building->GetNode()->SetPosition(RTSBattleUtil::GetPosition(30030) + Vector3(0, 0, AStarMap::GridUnit / 2));
    // Writes an empty entry as 0, an id that no cell has.
    const auto ids = [](const std::vector<GridPtr>& cells) {
        std::vector<int32_t> out;
        for (const GridPtr& cell : cells)
            out.push_back(cell ? cell->grid_id : 0);
        return out;
    };
    // The perimeter walks round the edge from the lowest column and row, going up the rows first.
    // The covered cells run along x, one row after another. At 3 by 2 every cell is on the edge,
    // so both lists hold the same six in different order.
    EXPECT_EQ(ids(building->GetOuterGridList()), (std::vector<int32_t>{29030, 29031, 30031, 31031, 31030, 30030}));
    EXPECT_EQ(ids(building->GetOccupiedGridList()), (std::vector<int32_t>{29030, 30030, 31030, 29031, 30031, 31031}));
    // Counted from the nearest footprint cell: column 35 less column 31.
    EXPECT_EQ(BattleUtil::GetGridDistance(m_map->GetGrid(35, 30), *building), 4);

    // At the field's corner the cells beyond its edge are empty entries, in their places.
    const Ref<AICharacterBase> cornered = Unit(RTSBattleUtil::GetPosition(1001), 3, 3, EnumAICharacterType::Building);
    // Centred on (1, 1), the footprint spans columns and rows 0 to 2, so 5 of its 8 edge cells are
    // off the field. Code that walks these lists must expect null entries.
    EXPECT_EQ(ids(cornered->GetOuterGridList()), (std::vector<int32_t>{0, 0, 0, 1002, 2002, 2001, 0, 0}));
    EXPECT_EQ(ids(cornered->GetOccupiedGridList()), (std::vector<int32_t>{0, 0, 0, 0, 1001, 2001, 0, 1002, 2002}));
    // The null entries are passed over, and the distance runs from column 5 to column 2.
    EXPECT_EQ(BattleUtil::GetGridDistance(m_map->GetGrid(5, 1), *cornered), 3);
}

TEST(BattleUtil, SegmentsRectanglesKindsAndShakeDirections) {
    // The circle lies exactly 1 from the segment, and touching counts as meeting.
    EXPECT_TRUE(BattleUtil::IntersectCircle({0, 0, 1}, 1, {-5, 0, 0}, {5, 0, 0}));
    EXPECT_FALSE(BattleUtil::IntersectCircle({0, 0, 2}, 1, {-5, 0, 0}, {5, 0, 0}));
    // The segment ends at x = 5 and is not extended: a centre at 8 is 3 away from that end, while
    // one at 5.5 is only 0.5 away and still meets it.
    EXPECT_FALSE(BattleUtil::IntersectCircle({8, 0, 0}, 1, {-5, 0, 0}, {5, 0, 0}));
    EXPECT_TRUE(BattleUtil::IntersectCircle({5.5f, 0, 0}, 1, {-5, 0, 0}, {5, 0, 0}));
    // The third corner is passed as the origin and not as the true (2, 0, 2), and the answer still
    // comes out right, so it does not rest on that corner.
    EXPECT_TRUE(BattleUtil::PointInRectangle({1, 0, 1}, {0, 0, 0}, {2, 0, 0}, {}, {0, 0, 2}));
    EXPECT_FALSE(BattleUtil::PointInRectangle({3, 0, 1}, {0, 0, 0}, {2, 0, 0}, {}, {0, 0, 2}));
    // A rectangle without extent holds no point, even one on the same line.
    EXPECT_FALSE(BattleUtil::PointInRectangle({1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {}, {0, 0, 0}));
    // The signs of the x and z offsets choose the direction, not the longer axis: (3, -1) is Down
    // although x dominates. An offset of 0 along z goes with the positive side here.
    EXPECT_EQ(BattleUtil::GetDiretion({0, 0, 0}, {3, 0, 0}), EnumTreeExplodeShakeDirection::Left);
    EXPECT_EQ(BattleUtil::GetDiretion({0, 0, 0}, {3, 0, -1}), EnumTreeExplodeShakeDirection::Down);
    EXPECT_EQ(BattleUtil::GetDiretion({0, 0, 0}, {-3, 0, -1}), EnumTreeExplodeShakeDirection::Right);
    EXPECT_EQ(BattleUtil::GetDiretion({0, 0, 0}, {-3, 0, 1}), EnumTreeExplodeShakeDirection::Up);
    EXPECT_EQ(BattleUtil::GetAICharacterTypeByBuildingType(4), EnumAICharacterType::Building);
    EXPECT_EQ(BattleUtil::GetAICharacterTypeByBuildingType(8), EnumAICharacterType::Tower);
    EXPECT_TRUE(BattleUtil::IsTroopType(EnumAICharacterType::ArmoredVehicle));
    // TroopEnd closes the range of troop kinds and is not one itself.
    EXPECT_FALSE(BattleUtil::IsTroopType(EnumAICharacterType::TroopEnd));
    EXPECT_TRUE(BattleUtil::IsBush(28));
    // The cells start at the anchor and grow towards higher columns, so a width of 2 adds column
    // 33.
    EXPECT_EQ(BattleUtil::GetBuildingGridPosList(32016, 2, 1), (std::vector<Vector2>{{32, 16}, {33, 16}}));
    const Vector3 mid = BattleUtil::ParabolaPointForTwoPoint({0, 0, 0}, {10, 0, 0}, {0, 0, 1}, 0.5f);
    EXPECT_NEAR(mid.x, 5, 1e-4f);
    // Halfway along a span of 10 the curve is 5 off the line. Only the size is checked, so either
    // sign of y passes.
    EXPECT_NEAR(std::abs(mid.y), 5, 1e-4f);
}

}  // namespace
}  // namespace kavo::battle
