#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/ref.h"

namespace kavo::pathfinding {
class PathGrid;
}

namespace kavo::battle {

/// One cell of the battle field. Cells (x, y) run from 1 to 100 along world x and z; the id is x * 1000 + y.
struct Grid {
    static std::shared_ptr<Grid> New(int32_t grid_id, int32_t x, int32_t y, Vector3 pos);

    bool IsBuildingRuin() const { return m_is_building_ruin; }
    void SetIsBuildingRuin(bool ruin) { m_is_building_ruin = ruin; }

    // Top is the low-z side of the cell, Right its low-x side.
    Vector3 GetTopRightPosition() const;
    Vector3 GetTopLeftPosition() const;
    Vector3 GetBottomLeftPosition() const;
    Vector3 GetBottomRightPosition() const;

    int32_t grid_id = 0;
    int32_t x = 0;
    int32_t y = 0;
    bool IsObstacle = false;
    bool IsOilDrum = false;
    Vector3 Pos{0};
    bool IsDirty = false;
    bool m_is_building_ruin = false;
};

using GridPtr = std::shared_ptr<Grid>;

/// The battle field's cells tied to one graph of the active path grid: cell (x, y) is the graph node
/// (x - 1 + OffsetWidth, y - 1 + OffsetDepth), so the field sits centred in a larger graph.
class AStarMap {
public:
    static constexpr int32_t WalkableTag = 0;
    static constexpr int32_t UnWalkableTag = 1;
    static constexpr int32_t OilDrumTag = 2;
    static inline const Vector3 Origin{0, 0, 0};
    /// One unit in the last place above the float nearest to 0.992.
    static constexpr float GridUnit = 0.99200004f;
    static constexpr int32_t Width = 100;
    static constexpr int32_t Height = 100;
    static constexpr int32_t SoliderGridGraphId = 0;
    static constexpr int32_t TankGridGraphId = 1;
    static constexpr int32_t PlaneGridGraphId = 2;

    AStarMap() { ++s_cells_epoch; }
    AStarMap(const AStarMap&) = delete;
    AStarMap& operator=(const AStarMap&) = delete;
    ~AStarMap() { ++s_cells_epoch; }

    /// `grid_array` holds Width * Height cells, [x - 1][y - 1] at index (x - 1) * Height + (y - 1). Raises when
    /// there is no active graph, or `grid_graph_id` names none: the active grid is the only graph, number 0.
    void Init(std::vector<GridPtr> grid_array, int32_t grid_graph_id, int32_t erode);
    void Uninit() {}
    /// Rewrites the node tags of the dirty cells before the graph's next search.
    void UpdateAStarPath();

    bool IsWalkable(const GridPtr& grid, uint32_t traversable_tags) const {
        return IsGridWalkable(grid.get(), traversable_tags);
    }
    bool IsGridWalkable(const Grid* grid, uint32_t traversable_tags) const;
    GridPtr GetGrid(int32_t x, int32_t y) const;
    GridPtr GetGridByPosition(Vector3 position) const;
    /// The cell of a cell number, as `GetGridByPosition` finds it, without taking a share of it.
    const Grid* FindGridById(int32_t id) const {
        const int32_t x = id / 1000, y = id % 1000;
        if (x < 1 || y < 1 || x > Width || y > Height || m_grid_array.empty())
            return nullptr;
        return m_grid_array[static_cast<size_t>((x - 1) * Height + (y - 1))].get();
    }
    static Vector3 GetPositionByGrid(const GridPtr& grid) { return grid->Pos; }
    void SetGridWalkable(const std::vector<GridPtr>& grids);
    int32_t GetGridGraphId() const { return m_grid_graph_id; }
    int32_t OffsetWidth() const;
    int32_t OffsetDepth() const;
    Ref<pathfinding::PathGrid> GridGraph() const { return m_grid_graph; }
    /// Changes whenever a map is made, set up or gone, and only counts up: while it has one value, every map that
    /// stands holds the same cells and graph. Whether a cell may be entered changes with the graph's own epoch.
    static uint64_t CellsEpoch() { return s_cells_epoch; }

    // Set up by `Init` alone, which keeps `CellsEpoch`.
    std::vector<GridPtr> m_grid_array;
    int32_t m_grid_graph_id = 0;
    Ref<pathfinding::PathGrid> m_grid_graph;

private:
    static inline uint64_t s_cells_epoch = 0;
};

}  // namespace kavo::battle
