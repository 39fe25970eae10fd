/*
 * Checks how placement cells are numbered and how a grid's quad mesh follows the sets of valid and
 * invalid cells. CityCellMgr is one shared instance, so the fixture initialises it again for each
 * test, and the tests read its mesh and its list of rewritten cells directly. Calls within a test
 * build on one another, because an update is compared with the sets given before it.
 */
#include "game_support/game_test.h"
#include "platform/engine/render/renderer.h"
#include "ui/controls/grid/cell_grid.h"

namespace kavo::test {
namespace {

using Status = CellGridMesh::EnumCellStatus;
using Cells = std::map<int32_t, bool>;

TEST(CellIds, NegativeCoordinatesKeepBothHalvesPositive) {
    struct Case {
        int32_t x, z, id;
    };
    // A negative half n is stored as 1000 - n: -2 becomes 1002, so (-2, 5) gives 1002 * 10000 + 5
    // = 10020005.
    for (const Case c : {Case{3, 5, 30005}, Case{-2, 5, 10020005}, Case{3, -1, 31001}, Case{0, 0, 0}}) {
        EXPECT_EQ(CityCellMgr::GetGridIdByCoord(c.x, c.z), c.id);
        EXPECT_EQ(CityCellMgr::HeadNumToNormal(c.id / 10000), c.x);
        EXPECT_EQ(CityCellMgr::HeadNumToNormal(c.id % 10000), c.z);
    }
}

class PlacementGrid : public GameTest {
protected:
    PlacementGrid() {
        Build(R"({"name": "cell_item", "children": [{"name": "mesh", "components": [{"type": "MeshFilter"}]}]})");
        Grid().Init(4, 3);
    }
    static CityCellMgr& Grid() { return CityCellMgr::Instatnce(); }
    // Reads the first of the cell's four vertices: (3, 2) is quad 3 + 4 * 2 = 11, which begins at
    // vertex 44. The row stride is the width given to Init above, so this does not fit a grid of
    // another width.
    static Vector2 UvOf(int32_t x, int32_t z) { return Grid().m_mesh->m_uv[static_cast<size_t>(x + 4 * z) * 4]; }
};

TEST_F(PlacementGrid, RewritesOnlyTheCellsWhoseStateChanged) {
    const Ref<engine::MeshFilter> filter = Node::FindInScene("cell_item/mesh")->GetComponent<engine::MeshFilter>();
    ASSERT_EQ(filter->m_mesh, Grid().m_mesh);
    EXPECT_EQ(filter->m_mesh->m_vertices[0], Vector3(-0.48f, 0, -0.48f)) << "a gap of 0.04 between neighbours";

    Grid().UpdateEditCell(false, Cells{{10001, true}}, Cells{{20001, true}});
    EXPECT_EQ(Grid().m_update_pos_list, (std::vector<int32_t>{10001, 20001}));
    EXPECT_EQ(UvOf(1, 1), Vector2(0.55f, 0)) << "valid";
    EXPECT_EQ(UvOf(2, 1), Vector2(0.55f, 0.55f)) << "invalid";
    Grid().UpdateEditCell(false, Cells{{10001, true}}, Cells{{20001, true}});
    EXPECT_TRUE(Grid().m_update_pos_list.empty()) << "the same sets change nothing";

    // Cell 20001 is invalid before and after, yet it is rewritten because the flag has changed.
    Grid().UpdateEditCell(true, Cells{}, Cells{{20001, true}, {30002, true}});
    EXPECT_EQ(Grid().m_update_pos_list, (std::vector<int32_t>{10001, 20001, 30002}));
    EXPECT_EQ(UvOf(1, 1), Vector2(0, 0.55f)) << "back to normal once in neither set";
    EXPECT_EQ(UvOf(3, 2), Vector2(0, 0)) << "merged cells are hidden";

    // The reset returns the cells of the last sets to normal; 10001 is normal already and is not
    // listed.
    Grid().SetEditCell();
    EXPECT_EQ(Grid().m_update_pos_list, (std::vector<int32_t>{20001, 30002}));
    EXPECT_EQ(UvOf(3, 2), Vector2(0, 0.55f));
    Grid().UpdateEditCell(false, Cells{}, Cells{});
    EXPECT_TRUE(Grid().m_update_pos_list.empty()) << "no previous sets after a reset";

    Grid().UpdateEditCell(false, Cells{{90009, true}}, Cells{});
    EXPECT_TRUE(m_log.Contains("不存在的节点:90009"));
    EXPECT_TRUE(Grid().m_update_pos_list.empty());
}

TEST_F(PlacementGrid, ARefusedGridLeavesTheCellsAndTheirMesh) {
    EXPECT_THROW(Grid().Init(-1, 3), Error);
    // The product is 10^10 cells, more than an int32_t holds. Both refusals must come before the
    // old cells are dropped, or the update below would not find cell (3, 2).
    EXPECT_THROW(Grid().InitItem(100000, 100000), Error);
    Grid().UpdateEditCell(false, Cells{{30002, true}}, Cells{});
    EXPECT_EQ(Grid().m_update_pos_list, (std::vector<int32_t>{30002}));
    EXPECT_EQ(UvOf(3, 2), Vector2(0.55f, 0));
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(PlacementGrid, TheFightMapsGridHasAQuadPerCell) {
    Grid().Init(128, 128);
    EXPECT_EQ(Grid().m_mesh->m_vertices.size(), 65536u);
    EXPECT_EQ(Grid().m_mesh->m_triangles.size(), 98304u);
    EXPECT_EQ(Grid().m_mesh->m_triangles[6 * 16383 + 5], 4 * 16383);
}

TEST_F(PlacementGrid, AnEditGridIsCentredOnItsNode) {
    const Ref<Node> node =
        Build(R"({"name": "edit", "components": [{"type": "MeshFilter"}, {"type": "CityEditCell"}]})");
    Lua().SetGlobal("grid", node->GetComponent<CityEditCell>());
    RunLua(R"(
        grid:InitEditCell(3, 3, 2, 1)
        grid:UpdateUV({CityCell.GetGridIdByCoord(-1, -1), CityCell.GetGridIdByCoord(5, 0)}, {2, 2})
        local c = CityEditCell.GetColorByType(2)
        assert(math.abs(c.g - 0.878) < 1e-6)
    )");
    const Ref<engine::Mesh> mesh = node->GetComponent<engine::MeshFilter>()->m_mesh;
    // Three cells of side 2 span -3 to 3 around the node.
    EXPECT_EQ(mesh->m_vertices[0], Vector3(-3, 0, -3));
    EXPECT_EQ(mesh->m_uv[0], Vector2(0.55f, 0)) << "cell (-1, -1) is the first quad";
    EXPECT_TRUE(m_log.Contains("不存在的节点:50000"));
}

}  // namespace
}  // namespace kavo::test
