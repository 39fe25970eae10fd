/*
 * Applies updates to the stored blocks and colours, then traces each connected area of one
 * alliance and display type and publishes its outlines or meshes. Colours are stored before
 * HandleData or HandleOverviewData runs, since both look them up while tracing. Both walk the
 * blocks through ForEachRegion; for each area UpdateLineDict fills the shared line dictionary,
 * which is drained before the next area. Results gather in local lists and move into the store
 * under m_data_lock at the end, so a pass that throws leaves the earlier results in place.
 */
#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "map/territory/alliance_territory_border_generator.h"

namespace kavo::territory {
namespace {

constexpr const char* kDefaultColor = "#FFFFFFFF";

template <class List>
void CheckLength(const List& list, size_t length, const char* what) {
    // A longer list passes, and its extra entries are not read.
    if (list.size() < length)
        throw RangeError(fmt::format("the list of {} has {} entries, fewer than {}", what, list.size(), length));
}

void CheckBlocks(const BlockLists& blocks) {
    const size_t n = blocks.x.size();
    CheckLength(blocks.y, n, "block rows");
    CheckLength(blocks.aid, n, "block alliances");
    CheckLength(blocks.seq, n, "block sequence numbers");
    CheckLength(blocks.status, n, "block states");
}

DisplayType ToDisplay(int32_t status) {
    // A number outside the enum, such as 7, is kept, and the fill then joins only blocks that also
    // carry 7.
    return static_cast<DisplayType>(status);
}

}  // namespace

void RegionPass::SetColors(const ColorLists& colors) {
    CheckLength(colors.color, colors.aid.size(), "alliance colours");
    for (size_t j = 0; j < colors.aid.size(); ++j)
        m_store.m_color_dict.Set(colors.aid[j], colors.color[j]);
}

void RegionPass::CheckUpdate(const BlockLists& blocks, const ColorLists& colors, const std::vector<int32_t>* remove_x,
                             const std::vector<int32_t>* remove_y) {
    CheckBlocks(blocks);
    CheckLength(colors.color, colors.aid.size(), "alliance colours");
    for (size_t i = 0; i < blocks.x.size(); ++i)
        BlockDict::CheckInRegion(blocks.x[i], blocks.y[i]);
    // Removal needs both lists. With either one missing, or no x given, it is skipped here and in
    // UpdateData alike.
    if (remove_x && remove_y && !remove_x->empty()) {
        CheckLength(*remove_y, remove_x->size(), "removed rows");
        for (size_t i = 0; i < remove_x->size(); ++i)
            BlockDict::CheckInRegion((*remove_x)[i], (*remove_y)[i]);
    }
}

void RegionPass::UpdateData(int32_t row, int32_t col, const BlockLists& blocks, const ColorLists& colors,
                            const std::vector<int32_t>* remove_x, const std::vector<int32_t>* remove_y,
                            bool base_view) {
    // A block that is refused halfway would leave the blocks before it stored without their alliances' colours.
    CheckUpdate(blocks, colors, remove_x, remove_y);
    bool changed = false;
    // Removal comes first and forgets the sequence number, so a block named in both lists is
    // stored anew even with an older number.
    if (remove_x && remove_y && !remove_x->empty()) {
        for (size_t i = 0; i < remove_x->size(); ++i)
            changed |= m_store.m_block_dict.Remove((*remove_x)[i], (*remove_y)[i]);
    }
    for (size_t i = 0; i < blocks.x.size(); ++i)
        changed |= m_store.m_block_dict.Set(blocks.x[i], blocks.y[i], blocks.aid[i], blocks.seq[i],
                                            BlockStatus::Occupied, ToDisplay(blocks.status[i]));
    SetColors(colors);
    if (base_view) {
        HandleData(row, col);
    } else if (changed) {
        float width = 0;
        {
            // The lock covers only the copy of the width. HandleOverviewData takes the same lock
            // itself, so it is let go before that call.
            const std::lock_guard lock(m_store.m_data_lock);
            width = m_store.m_line_width;
        }
        HandleOverviewData(width, row, col);
    }
}

void RegionPass::UpdateBuildingData(int32_t row, int32_t col, BuildingLists buildings, const ColorLists& colors,
                                    bool base_view) {
    const size_t n = buildings.x.size();
    CheckLength(buildings.y, n, "building rows");
    CheckLength(buildings.size, n, "building sizes");
    CheckLength(buildings.aid, n, "building alliances");
    CheckLength(buildings.seq, n, "building sequence numbers");
    CheckLength(buildings.time, n, "building times");
    CheckLength(buildings.status, n, "building states");
    CheckLength(colors.color, colors.aid.size(), "alliance colours");
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    // Times 30, 10, 20 give the order 1, 2, 0. Where two buildings overlap, `Set` lets the later
    // one in only with a higher sequence number; with equal numbers the earlier one stays.
    std::ranges::stable_sort(order, [&](size_t a, size_t b) { return buildings.time[a] < buildings.time[b]; });

    // The length checks come before this, so a list that is too short throws while the old blocks
    // and colours are still stored.
    m_store.m_color_dict.Clear();
    m_store.m_block_dict.Clear();
    bool changed = false;
    for (const size_t i : order)
        changed |=
            m_store.m_block_dict.SetArea(buildings.x[i], buildings.y[i], buildings.size[i], buildings.aid[i],
                                         buildings.seq[i], BlockStatus::Occupied, ToDisplay(buildings.status[i]));
    SetColors(colors);
    if (!changed)
        return;
    if (base_view) {
        HandleData(row, col);
        return;
    }
    float width = 0;
    {
        const std::lock_guard lock(m_store.m_data_lock);
        width = m_store.m_line_width;
    }
    HandleOverviewData(width, row, col);
}

const std::string& RegionPass::ColorOf(const BlockValue& start) const {
    static const std::string kDefault = kDefaultColor;
    // Invalid blocks need no entry among the colours; for other blocks a missing colour ends the
    // whole pass.
    if (start.Display == DisplayType::Invalid)
        return kDefault;
    if (const std::string* color = m_store.m_color_dict.Find(start.Aid))
        return *color;
    throw RangeError(fmt::format("alliance {} has no colour", start.Aid));
}

// InQueue marks a block that already belongs to a traced area. An area starts at its first block
// in slot order, and the fill marks the rest before the walk reaches them. The marks are taken off
// afterwards, also when `trace` throws, or the next pass would skip those blocks.
void RegionPass::ForEachRegion(bool overview, const std::function<void(Coords, const BlockValue&)>& trace) {
    BlockDict& blocks = m_store.m_block_dict;
    const auto undo_marks = [&] {
        blocks.ForEach([](int32_t, BlockValue& value) {
            if (value.Status == BlockStatus::InQueue)
                value.Status = BlockStatus::Occupied;
        });
    };
    try {
        blocks.ForEach([&](int32_t key, BlockValue& value) {
            if (value.Status != BlockStatus::Occupied)
                return;
            // Testing the start is enough: a fill joins only equal alliances and display types, so
            // it can't reach a block left out here.
            if (overview && (value.Aid == 0 || value.Display == DisplayType::Constructing))
                return;
            // A copy, as the fill changes the status of the stored value. Below, key 12034 becomes
            // block (12, 34).
            const BlockValue start = value;
            trace({key / 1000, key % 1000}, start);
        });
    } catch (...) {
        undo_marks();
        throw;
    }
    undo_marks();
}

void RegionPass::HandleData(int32_t row, int32_t col) {
    std::vector<std::vector<Vector3>> points;
    std::vector<std::string> colors;
    std::vector<int32_t> displays;
    ForEachRegion(false, [&](Coords start, const BlockValue& value) {
        UpdateLineDict(start);
        const std::string& color = ColorOf(value);
        // An area with holes gives several outlines, so colour and display type are repeated for
        // each to keep the three lists in step.
        for (auto& array : m_store.m_line_dict.GetPointArrayList(row, col)) {
            points.push_back(std::move(array));
            colors.push_back(color);
            displays.push_back(static_cast<int32_t>(value.Display));
        }
    });
    const std::lock_guard lock(m_store.m_data_lock);
    m_store.m_point_array_list = std::move(points);
    m_store.m_color_list = std::move(colors);
    m_store.m_display_type_list = std::move(displays);
}

void RegionPass::HandleOverviewData(float line_width, int32_t row, int32_t col) {
    std::vector<OverviewMeshData> meshes;
    std::vector<std::string> colors;
    ForEachRegion(true, [&](Coords start, const BlockValue& value) {
        UpdateLineDict(start);
        const std::string& color = ColorOf(value);
        for (auto& mesh : m_store.m_line_dict.GetMeshDataList(line_width, row, col)) {
            meshes.push_back(std::move(mesh));
            colors.push_back(color);
        }
    });
    const std::lock_guard lock(m_store.m_data_lock);
    m_store.m_mesh_data_list = std::move(meshes);
    m_store.m_mesh_color_list = std::move(colors);
}

void RegionPass::UpdateLineDict(Coords start) {
    LineDictionary& lines = m_store.m_line_dict;
    BlockDict& blocks = m_store.m_block_dict;
    CoordsStack& stack = m_store.m_coords_stack;
    lines.Clear();
    BlockValue* first = blocks.Find(start);
    if (!first)
        return;
    const int64_t aid = first->Aid;
    const DisplayType display = first->Display;
    first->Status = BlockStatus::InQueue;
    stack.Clear();
    stack.Push(start);
    while (stack.Count() > 0) {
        const Coords c = stack.Pop();
        if (blocks.At(c).Aid != aid)
            continue;
        const int32_t x = c.x;
        const int32_t y = c.y;
        // Each edge has the block on its right: block (2, 3) has the Upward edge (2, 3)->(2, 4) on
        // the side facing (1, 3). The four edges run round the block, so the outline still closes
        // when shared sides are left out.
        const struct {
            Coords n;
            Line edge;
        } kSides[] = {
            {{x - 1, y}, {{x, y}, {x, y + 1}, LineDirection::Upward}},
            {{x, y + 1}, {{x, y + 1}, {x + 1, y + 1}, LineDirection::Rightward}},
            {{x + 1, y}, {{x + 1, y + 1}, {x + 1, y}, LineDirection::Downward}},
            {{x, y - 1}, {{x + 1, y}, {x, y}, LineDirection::Leftward}},
        };
        for (const auto& side : kSides) {
            // At x = 399 the neighbour 400 fails IsSameSvr; at x = 0 the neighbour -1 passes it,
            // but `Find` refuses it. Both give null, so the rim of the region gets an edge.
            BlockValue* neighbour = IsSameSvr(c, side.n) ? blocks.Find(side.n) : nullptr;
            const bool belongs = neighbour && neighbour->Status != BlockStatus::Empty && neighbour->Aid == aid &&
                                 neighbour->Display == display;
            // A neighbour already InQueue belongs too, so no edge is drawn between two blocks of
            // the area.
            if (!belongs) {
                lines.AddLine(side.edge);
            } else if (neighbour->Status == BlockStatus::Occupied) {
                // Marked when pushed, not when popped, so a block reached from several sides
                // enters the stack once and the stack's fixed size is enough.
                neighbour->Status = BlockStatus::InQueue;
                stack.Push(side.n);
            }
        }
    }
}

}  // namespace kavo::territory
