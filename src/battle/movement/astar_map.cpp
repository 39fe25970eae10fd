/*
 * Keeps the battle cells and mirrors their obstacle flags into node tags of the path grid. Init
 * must come first: it takes the cells, ties them to the active graph and marks them all dirty.
 * Changes then go one way, from a cell's flags through its dirty mark to a queued work item that
 * writes the tag. Walkability is answered from the graph, not from the flags, so a change shows
 * only once that item has run.
 */
#include "battle/movement/astar_map.h"

#include <string>

#include "base/error.h"
#include "battle/data/rts_battle_util.h"
#include "platform/pathfinding/path_grid.h"

namespace kavo::battle {

std::shared_ptr<Grid> Grid::New(int32_t grid_id, int32_t x, int32_t y, Vector3 pos) {
    auto grid = std::make_shared<Grid>();
    grid->grid_id = grid_id;
    grid->x = x;
    grid->y = y;
    grid->Pos = pos;
    return grid;
}

Vector3 Grid::GetTopRightPosition() const {
    // Half a cell is about 0.496, so a cell at (10, 0, 10) has this corner near (9.504, 0, 9.504).
    // Height is kept.
    const float h = AStarMap::GridUnit * 0.5f;
    return Pos - Vector3(h, 0, h);
}

Vector3 Grid::GetTopLeftPosition() const {
    const float h = AStarMap::GridUnit * 0.5f;
    return Pos + Vector3(h, 0, -h);
}

Vector3 Grid::GetBottomLeftPosition() const {
    const float h = AStarMap::GridUnit * 0.5f;
    return Pos + Vector3(h, 0, h);
}

Vector3 Grid::GetBottomRightPosition() const {
    const float h = AStarMap::GridUnit * 0.5f;
    return Pos + Vector3(-h, 0, h);
}

void AStarMap::Init(std::vector<GridPtr> grid_array, int32_t grid_graph_id, int32_t erode) {
    // Checked before anything changes, because the index arithmetic elsewhere relies on a full
    // field.
    if (grid_array.size() != static_cast<size_t>(Width * Height))
        throw RangeError("a battle grid needs " + std::to_string(Width * Height) + " cells");
    ++s_cells_epoch;
    m_grid_array = std::move(grid_array);
    m_grid_graph_id = grid_graph_id;
    // The graph knows nothing of these cells yet, so each one has to be written once. Entries must
    // not be null.
    for (const GridPtr& grid : m_grid_array)
        grid->IsDirty = true;
    // The active path grid is the one graph there is.
    const Ref<pathfinding::PathGrid> graph = pathfinding::PathGrid::Active();
    if (!graph || grid_graph_id != 0)
        throw TypeError("graph " + std::to_string(grid_graph_id) + " is not a grid graph");
    m_grid_graph = graph;
    m_grid_graph->SetErosion(erode);
    UpdateAStarPath();
}

void AStarMap::UpdateAStarPath() {
    if (!m_grid_graph)
        return;
    // The cells are shared, so the item sees the flags as they are when it runs.
    std::vector<GridPtr> cells = m_grid_array;
    const int32_t offset_width = OffsetWidth();
    const int32_t offset_depth = OffsetDepth();
    const Ref<pathfinding::PathGrid> graph = m_grid_graph;
    // The item owns shares of the cells and copies of the offsets instead of using this map, so it
    // can run after the map is gone.
    graph->AddWorkItem([cells = std::move(cells), offset_width, offset_depth, graph] {
        for (int32_t y = 1; y <= Height; ++y) {
            for (int32_t x = 1; x <= Width; ++x) {
                // Cells are stored column by column: (3, 7) is at 2 * 100 + 6 = 206. In a graph of
                // 120 by 120 the offsets are 10, which gives node (12, 16).
                const GridPtr& grid = cells[static_cast<size_t>((x - 1) * Height + (y - 1))];
                if (!grid->IsDirty)
                    continue;
                const pathfinding::GridNode node{x - 1 + offset_width, y - 1 + offset_depth};
                // The oil drum flag matters only on an obstacle; a cell that is none gets the
                // walkable tag regardless.
                if (graph && graph->Contains(node))
                    graph->SetTag(node, !grid->IsObstacle ? WalkableTag : grid->IsOilDrum ? OilDrumTag : UnWalkableTag);
                grid->IsDirty = false;
            }
        }
        return true;
    });
}

bool AStarMap::IsGridWalkable(const Grid* grid, uint32_t traversable_tags) const {
    const pathfinding::PathGrid* graph = m_grid_graph.Get();
    if (!grid || !graph)
        return false;
    const pathfinding::GridNode node{grid->x - 1 + (graph->Width() - Width) / 2,
                                     grid->y - 1 + (graph->Depth() - Height) / 2};
    return graph->CanEnter(node, traversable_tags);
}

GridPtr AStarMap::GetGrid(int32_t x, int32_t y) const {
    // Coordinates start at 1, so 0 is outside the field. Callers must expect null there and before
    // Init.
    if (x < 1 || y < 1 || x > Width || y > Height || m_grid_array.empty())
        return nullptr;
    return m_grid_array[static_cast<size_t>((x - 1) * Height + (y - 1))];
}

GridPtr AStarMap::GetGridByPosition(Vector3 position) const {
    const int32_t id = RTSBattleUtil::GetPositionId(position);
    const Vector2 coord = RTSBattleUtil::Id2Coord(id);
    return GetGrid(static_cast<int32_t>(coord.x), static_cast<int32_t>(coord.y));
}

void AStarMap::SetGridWalkable(const std::vector<GridPtr>& grids) {
    for (const GridPtr& cell : grids) {
        // The given cells serve as coordinates only; the flags are changed on this map's own cell.
        // Null and outside cells are skipped.
        if (const GridPtr own = cell ? GetGrid(cell->x, cell->y) : nullptr) {
            own->IsObstacle = false;
            own->IsDirty = true;
        }
    }
    // Called once after the loop, so the whole batch goes into one work item.
    UpdateAStarPath();
}

int32_t AStarMap::OffsetWidth() const {
    // Integer division: a width of 121 also gives 10, leaving the odd column at the high end.
    // IsGridWalkable repeats this formula, and the two must stay equal.
    return m_grid_graph ? (m_grid_graph->Width() - Width) / 2 : 0;
}
int32_t AStarMap::OffsetDepth() const {
    return m_grid_graph ? (m_grid_graph->Depth() - Height) / 2 : 0;
}

}  // namespace kavo::battle
