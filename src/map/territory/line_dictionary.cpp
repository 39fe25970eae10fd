/*
 * Holds the directed unit edges of a region and joins them end to start into closed outlines,
 * given out as corner points or band meshes. `PopLine` without an argument picks where an outline
 * begins, and `PopLine` with a corner follows the chain from there. The cursors of the first
 * search only move forward until `Clear` resets them, so edges are all added first, then drained,
 * with `Clear` before the next fill.
 */
#include "map/territory/line_dictionary.h"

#include <fmt/format.h>

namespace kavo::territory {
namespace {

constexpr std::array<const char*, 5> kDirectionNames = {"Upward", "Rightward", "Downward", "Leftward", "None"};

const char* NameOf(LineDirection direction) {
    return kDirectionNames.at(static_cast<size_t>(direction));
}

/// The inner vertex's offset at a corner, in units of the line width: the sum of both edges' inward normals.
Vector2 InwardOffset(LineDirection last, LineDirection current) {
    using enum LineDirection;
    if ((last == Upward && current == Rightward) || (last == Rightward && current == Upward))
        return {1, -1};
    if ((last == Rightward && current == Downward) || (last == Downward && current == Rightward))
        return {-1, -1};
    if ((last == Downward && current == Leftward) || (last == Leftward && current == Downward))
        return {-1, 1};
    // What remains is Leftward with Upward, whose normals are (0, 1) and (1, 0). The tests above
    // take each pair in both orders, because the sum is the same at an outer and an inner turn.
    return {1, 1};
}

}  // namespace

std::string Line::ToString() const {
    return fmt::format("Line: [{}]({}, {})->({}, {})", NameOf(Direction), From.x * 100, From.y * 100, To.x * 100,
                       To.y * 100);
}

// One entry for each of 401 × 401 corners in four directions, 643204 in all. An axis has one
// corner more than blocks, as block 399 ends at corner 400.
LineDictionary::LineDictionary(int32_t line_count) : m_slots(static_cast<size_t>(kCorners) * kCorners * 4, -1) {
    // A region has at most this many edges in one direction.
    const auto reserved = static_cast<size_t>(std::clamp(line_count, 0, kCorners * kCorners));
    for (Direction& direction : m_map)
        direction.m_order.reserve(reserved);
    m_values.reserve(reserved * 4);
}

bool LineDictionary::IsCorner(Coords corner) {
    return corner.x >= 0 && corner.x < kCorners && corner.y >= 0 && corner.y < kCorners;
}

int32_t LineDictionary::CornerIndex(Coords corner) {
    return corner.y * kCorners + corner.x;
}

void LineDictionary::AddLine(const Line& line) {
    if (!IsCorner(line.From) || line.Direction == LineDirection::None)
        throw RangeError(fmt::format("no edge can start at ({}, {})", line.From.x, line.From.y));
    const auto d = static_cast<size_t>(line.Direction);
    Direction& direction = m_map[d];
    int32_t& slot = SlotOf(CornerIndex(line.From), d);
    if (slot < 0) {
        if (!m_reuse.empty()) {
            slot = m_reuse.back();
            m_reuse.pop_back();
        } else {
            slot = static_cast<int32_t>(m_values.size());
            m_values.emplace_back();
        }
        direction.m_order.push_back(CornerIndex(line.From));
    }
    m_values[static_cast<size_t>(slot)] = {static_cast<int16_t>(line.From.x), static_cast<int16_t>(line.From.y),
                                           static_cast<int16_t>(line.To.x), static_cast<int16_t>(line.To.y),
                                           line.Direction};
    ++m_count;
}

// The caller has checked that the slot is not -1. The edge is copied out and its index given back
// before `slot` is cleared; the corner stays in m_order for the cursor to pass over.
Line LineDictionary::Take(size_t direction, int32_t corner) {
    int32_t& slot = SlotOf(corner, direction);
    const LineValue& value = m_values[static_cast<size_t>(slot)];
    const Line line{{value.FromX, value.FromY}, {value.ToX, value.ToY}, value.Direction};
    m_reuse.push_back(slot);
    slot = -1;
    --m_count;
    return line;
}

std::optional<Line> LineDictionary::PopLine() {
    while (m_ptr_d <= 3) {
        const auto d = static_cast<size_t>(m_ptr_d);
        Direction& direction = m_map[d];
        while (direction.m_cursor < direction.m_order.size()) {
            // The cursor also moves past edges that the chain search has already taken, so a drain
            // looks at each entry no more than once.
            const int32_t corner = direction.m_order[direction.m_cursor++];
            if (SlotOf(corner, d) >= 0)
                return Take(d, corner);
        }
        ++m_ptr_d;
    }
    return std::nullopt;
}

std::optional<Line> LineDictionary::PopLine(Coords from) {
    if (!IsCorner(from))
        return std::nullopt;
    const int32_t corner = CornerIndex(from);
    // Two edges leave a corner where two blocks of the region touch only diagonally. The lower
    // direction is taken first and the other waits for a later call.
    for (size_t d = 0; d < m_map.size(); ++d)
        if (SlotOf(corner, d) >= 0)
            return Take(d, corner);
    return std::nullopt;
}

void LineDictionary::Clear() {
    for (size_t d = 0; d < m_map.size(); ++d) {
        Direction& direction = m_map[d];
        for (const int32_t corner : direction.m_order)
            SlotOf(corner, d) = -1;
        direction.m_order.clear();
        direction.m_cursor = 0;
    }
    m_values.clear();
    m_reuse.clear();
    m_count = 0;
    m_ptr_d = 0;
}

// Blocks times 3, divided by 10: x = 10 in col 1 is block 410, which lies at 123. Map y becomes
// world z.
Vector3 LineDictionary::Coords2WorldPos(Coords coords, int32_t row, int32_t col) {
    const auto world = [](int64_t blocks) {
        return static_cast<float>(blocks) * static_cast<float>(kBlockSize) / static_cast<float>(kWorld2MapCoordsRatio);
    };
    return {world(coords.x + int64_t{col} * kBidBase), 0, world(coords.y + int64_t{row} * kBidBase)};
}

std::vector<std::vector<Vector3>> LineDictionary::GetPointArrayList(int32_t row, int32_t col) {
    std::vector<std::vector<Vector3>> arrays;
    while (m_count > 0) {
        const std::optional<Line> first = PopLine();
        if (!first)
            break;
        Line last = *first;
        std::vector<Vector3> points;
        while (const std::optional<Line> next = PopLine(last.To)) {
            // Only a turn gives a point, so a straight side adds nothing between its ends.
            if (next->Direction != last.Direction)
                points.push_back(Coords2WorldPos(next->From, row, col));
            last = *next;
        }
        // The first edge may lie in the middle of a side, and then its start is no corner. A
        // single block runs Upward, Rightward, Downward, Leftward: the loop finds three turns, and
        // the fourth, at the first edge's start, is added here.
        if (last.Direction != first->Direction)
            points.push_back(Coords2WorldPos(first->From, row, col));
        arrays.push_back(std::move(points));
    }
    return arrays;
}

std::vector<OverviewMeshData> LineDictionary::GetMeshDataList(float line_width, int32_t row, int32_t col) {
    std::vector<OverviewMeshData> meshes;
    while (m_count > 0) {
        const std::optional<Line> first = PopLine();
        if (!first)
            break;
        OverviewMeshData mesh;
        Line last = *first;
        while (const std::optional<Line> next = PopLine(last.To)) {
            if (next->Direction != last.Direction)
                AddMeshData(last, *next, line_width, row, col, mesh);
            last = *next;
        }
        if (last.Direction != first->Direction)
            AddMeshData(last, *first, line_width, row, col, mesh);
        const auto n = static_cast<int32_t>(mesh.Vertices.size());
        // Joins the last corner back to the first. Vertices 0 and 1 are the first corner's outer
        // and inner points, n - 2 and n - 1 the last corner's.
        mesh.Triangles.insert(mesh.Triangles.end(), {0, n - 1, n - 2, 1, n - 1, 0});
        meshes.push_back(std::move(mesh));
    }
    return meshes;
}

void LineDictionary::AddMeshData(const Line& last_line, const Line& current_line, float line_width, int32_t row,
                                 int32_t col, OverviewMeshData& mesh_data) {
    auto& vertices = mesh_data.Vertices;
    auto& uv = mesh_data.UV;
    const Vector3 corner = Coords2WorldPos(last_line.To, row, col);
    const Vector2 offset = InwardOffset(last_line.Direction, current_line.Direction) * line_width;
    vertices.push_back(corner);
    vertices.push_back(corner + Vector3(offset.x, 0, offset.y));
    uv.insert(uv.end(), {Vector2(1, 0), Vector2(1, 1)});
    const auto n = static_cast<int32_t>(vertices.size());
    // The first corner has no segment behind it yet; GetMeshDataList links it to the last one at
    // the end.
    if (n <= 3)
        return;
    // The segment from the previous corner gets four vertices of its own, so that its u runs from 0 to 1.
    const auto at = [n](int32_t index) { return static_cast<ptrdiff_t>(n + index); };
    // Copied by value, because the inserts below shift or reallocate the vector.
    const Vector3 previous_inner = vertices[static_cast<size_t>(n - 3)];
    const Vector3 previous_outer = vertices[static_cast<size_t>(n - 4)];
    vertices.insert(vertices.begin() + at(-2), previous_inner);
    vertices.insert(vertices.begin() + at(-2), previous_outer);
    uv.insert(uv.begin() + at(-2), Vector2(0, 1));
    uv.insert(uv.begin() + at(-2), Vector2(0, 0));
    // n is the size before the inserts. At the second corner it is 4: vertices 2 and 3 are the
    // previous outer and inner points, 4 and 5 the new ones, and the triangles are (4, 3, 2) and
    // (5, 3, 4).
    mesh_data.Triangles.insert(mesh_data.Triangles.end(), {n, n - 1, n - 2, n + 1, n - 1, n});
}

std::string LineDictionary::ToString() const {
    std::string text = "LineDictionary {\n";
    for (size_t d = 0; d < m_map.size(); ++d)
        for (const int32_t corner : m_map[d].m_order)
            if (const int32_t slot = SlotOf(corner, d); slot >= 0) {
                const LineValue& value = m_values[static_cast<size_t>(slot)];
                const Line line{{value.FromX, value.FromY}, {value.ToX, value.ToY}, value.Direction};
                text += fmt::format("    [{}]{}\n", NameOf(line.Direction), line.ToString());
            }
    return text + "}";
}

}  // namespace kavo::territory
