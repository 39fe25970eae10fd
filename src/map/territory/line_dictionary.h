#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "map/territory/block_dict.h"
#include "platform/engine/maths.h"

/// The boundary of one territory region as unit edges between block corners, chained into closed outlines.
namespace kavo::territory {

/// Map coordinates per block, and map coordinates per world unit.
inline constexpr int32_t kBlockSize = 3;
inline constexpr int32_t kWorld2MapCoordsRatio = 10;

enum class LineDirection : int32_t { Upward = 0, Rightward = 1, Downward = 2, Leftward = 3, None = 4 };

/// One unit edge between two corners; the region lies to the right of its direction of travel.
struct Line {
    Coords From;
    Coords To;
    LineDirection Direction = LineDirection::None;

    std::string ToString() const;
};

struct LineValue {
    int16_t FromX = 0;
    int16_t FromY = 0;
    int16_t ToX = 0;
    int16_t ToY = 0;
    LineDirection Direction = LineDirection::None;
};

/// An overview outline as a band of quads along the inside of its edge.
struct OverviewMeshData {
    std::vector<Vector3> Vertices;
    std::vector<int32_t> Triangles;
    std::vector<Vector2> UV;
};

/// The fill stack: packed block numbers, at most one per block of a region.
class CoordsStack {
public:
    CoordsStack() : m_stack(static_cast<size_t>(kBidBase) * kBidBase) {}

    void Push(Coords coords) { m_stack.at(static_cast<size_t>(++m_ptr)) = Coords2Bid(coords); }
    Coords Pop() { return Bid2Coords(m_stack.at(static_cast<size_t>(m_ptr--))); }
    int32_t Count() const { return m_ptr + 1; }
    void Clear() { m_ptr = -1; }

private:
    std::vector<int32_t> m_stack;
    int32_t m_ptr = -1;
};

/// The edges of one region by direction and starting corner. A corner has at most one outgoing edge per direction.
class LineDictionary {
public:
    explicit LineDictionary(int32_t line_count);

    void AddLine(const Line& line);
    /// The first stored edge, trying the directions in order.
    std::optional<Line> PopLine();
    /// The edge leaving `from`, trying Upward, Rightward, Downward, Leftward.
    std::optional<Line> PopLine(Coords from);
    void Clear();
    int32_t Count() const { return m_count; }

    static Vector3 Coords2WorldPos(Coords coords, int32_t row, int32_t col);
    /// One array of corners per closed outline, in travel order, without repeating the first. Empties the dictionary.
    std::vector<std::vector<Vector3>> GetPointArrayList(int32_t row, int32_t col);
    /// One band per closed outline, `line_width` wide. Empties the dictionary.
    std::vector<OverviewMeshData> GetMeshDataList(float line_width, int32_t row, int32_t col);
    static void AddMeshData(const Line& last_line, const Line& current_line, float line_width, int32_t row, int32_t col,
                            OverviewMeshData& mesh_data);

    std::string ToString() const;

private:
    static constexpr int32_t kCorners = kBidBase + 1;

    struct Direction {
        /// Corners in the order their edges were added; removed ones are passed over.
        std::vector<int32_t> m_order;
        size_t m_cursor = 0;
    };

    static int32_t CornerIndex(Coords corner);
    static bool IsCorner(Coords corner);
    /// The value index of the corner's edge in that direction, or -1. The four directions of a corner lie together.
    int32_t& SlotOf(int32_t corner, size_t direction) { return m_slots[static_cast<size_t>(corner) * 4 + direction]; }
    int32_t SlotOf(int32_t corner, size_t direction) const {
        return m_slots[static_cast<size_t>(corner) * 4 + direction];
    }
    Line Take(size_t direction, int32_t corner);

    int32_t m_count = 0;
    std::array<Direction, 4> m_map;
    std::vector<int32_t> m_slots;
    std::vector<LineValue> m_values;
    std::vector<int32_t> m_reuse;
    int32_t m_ptr_d = 0;
};

}  // namespace kavo::territory
