/*
 * Turns a unit's footprint, m_width by m_height cells centred on its node, into grid cells and
 * world points. Left lies towards larger x and top towards smaller z, so offsets to the right are
 * negative. The corner Grid methods aim at the middle of a corner cell, while the Position methods
 * give the outer corner, half a cell further out on both axes. Both lists count up from the
 * top-right cell, are worked out from the node's position on each call, and are empty without a
 * map.
 */
#include "battle/data/rts_battle_util.h"
#include "battle/units/ai_character_base.h"

namespace kavo::battle {
namespace {
constexpr float u = AStarMap::GridUnit;
}

GridPtr AICharacterBase::GetCenterGrid() const {
    return m_astar_map ? m_astar_map->GetGridByPosition(GetNode()->Position()) : nullptr;
}

namespace {
GridPtr CellAt(const std::shared_ptr<AStarMap>& map, Vector3 position) {
    return map ? map->GetGridByPosition(position) : nullptr;
}
}  // namespace

GridPtr AICharacterBase::GetTopRightGrid() const {
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    // For a unit 3 wide and 2 high the offset is -1 cell in x and -0.5 in z, the middle of the
    // corner cell; a size of 1 gives no offset. The sizes are floats because 3 / 2 in integers
    // would lose the half.
    return CellAt(m_astar_map, GetNode()->Position() + Vector3(-(w / 2 - 0.5f) * u, 0, -(h / 2 - 0.5f) * u));
}

GridPtr AICharacterBase::GetBottomRightGrid() const {
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    return CellAt(m_astar_map, GetNode()->Position() + Vector3(-(w / 2 - 0.5f) * u, 0, (h / 2 - 0.5f) * u));
}

GridPtr AICharacterBase::GetTopLeftGrid() const {
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    return CellAt(m_astar_map, GetNode()->Position() + Vector3((w / 2 - 0.5f) * u, 0, -(h / 2 - 0.5f) * u));
}

GridPtr AICharacterBase::GetBottomLeftGrid() const {
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    return CellAt(m_astar_map, GetNode()->Position() + Vector3((w / 2 - 0.5f) * u, 0, (h / 2 - 0.5f) * u));
}

Vector3 AICharacterBase::GetTopLeftPosition() const {
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    // The same 3 by 2 unit gets 1.5 cells in x and -1 in z, on the footprint's edge.
    return GetNode()->Position() + Vector3(w / 2 * u, 0, -h / 2 * u);
}

Vector3 AICharacterBase::GetTopRightPosition() const {
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    return GetNode()->Position() + Vector3(-w / 2 * u, 0, -h / 2 * u);
}

Vector3 AICharacterBase::GetBottomLeftPosition() const {
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    return GetNode()->Position() + Vector3(w / 2 * u, 0, h / 2 * u);
}

Vector3 AICharacterBase::GetBottomRightPosition() const {
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    return GetNode()->Position() + Vector3(-w / 2 * u, 0, h / 2 * u);
}

namespace {
/// The coordinates of the top-right cell, also where that corner lies beyond the field's edge: the lists below then
/// hold empty entries for the cells that are not on the field.
std::optional<std::pair<int32_t, int32_t>> TopRightCoord(Vector3 position, int32_t width, int32_t height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    return RTSBattleUtil::GetPositionCoord(position + Vector3(-(w / 2 - 0.5f) * u, 0, -(h / 2 - 0.5f) * u));
}
}  // namespace

// Walks round the edge from the top-right cell. A 3 by 3 unit with that cell at (4, 4) gives
// (4,4), (4,5), (4,6), (5,6), (6,6), (6,5), (6,4), (5,4).
std::vector<GridPtr> AICharacterBase::GetOuterGridList() const {
    std::vector<GridPtr> ring;
    const auto corner = TopRightCoord(GetNode()->Position(), m_width, m_height);
    if (!corner || !m_astar_map)
        return ring;
    const auto [x0, y0] = *corner;
    const int32_t w = m_width, h = m_height;
    for (int32_t r = 0; r <= h - 1; ++r)
        ring.push_back(m_astar_map->GetGrid(x0, y0 + r));
    if (w > 1)
        for (int32_t c = 1; c <= w - 1; ++c)
            ring.push_back(m_astar_map->GetGrid(x0 + c, y0 + h - 1));
    // Starts one row in, at h - 2, because the row before has already added the corner at h - 1.
    for (int32_t r = h - 2; r >= 0; --r)
        ring.push_back(m_astar_map->GetGrid(x0 + w - 1, y0 + r));
    // Leaves out both ends of this row, which the two columns have added.
    for (int32_t c = w - 2; c >= 1; --c)
        ring.push_back(m_astar_map->GetGrid(x0 + c, y0));
    return ring;
}

std::vector<GridPtr> AICharacterBase::GetOccupiedGridList() const {
    std::vector<GridPtr> cells;
    const auto corner = TopRightCoord(GetNode()->Position(), m_width, m_height);
    if (!corner || !m_astar_map || m_width <= 0 || m_height <= 0)
        return cells;
    // Goes row by row, so the cell at column c of row r has index r * m_width + c. Cells off the
    // field keep their place in the list, which keeps that index valid.
    for (int32_t r = 0; r < m_height; ++r)
        for (int32_t c = 0; c < m_width; ++c)
            cells.push_back(m_astar_map->GetGrid(corner->first + c, corner->second + r));
    return cells;
}

}  // namespace kavo::battle
