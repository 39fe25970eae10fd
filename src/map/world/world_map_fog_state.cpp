/*
 * Holds the world map's fog as one byte per pixel, where nonzero means fogged, and answers
 * questions about single cells. Changes come by pixel index, by cell index, or by province and
 * area ids whose cell lists are read from the map's JSON data. Cell writes fill a block of 2 × 2
 * pixels, while cell reads look at the first pixel of the block. The edge tile of a cell is worked
 * out from its eight neighbours on each request and is not stored.
 */
#include "map/world/world_map_fog_state.h"

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/ordered_map.h"
#include "core/json/json_object.h"
#include "map/world/qz_map_util.h"

namespace kavo {
namespace {

constexpr size_t kPixels = static_cast<size_t>(WorldMapFogState::TextureWidth) * WorldMapFogState::TextureHeight;

}  // namespace

WorldMapFogState& WorldMapFogState::Instance() {
    static WorldMapFogState state;
    return state;
}

// The buffer starts at 0, which is all clear; it takes a Reset to fog the map.
WorldMapFogState::WorldMapFogState() : m_buffer(kPixels, 0) {}

void WorldMapFogState::Reset() {
    std::fill(m_buffer.begin(), m_buffer.end(), uint8_t{1});
}

// The index counts pixels, py × 800 + px, unlike the cell index that SetBufferByMapIndex takes.
void WorldMapFogState::SetBufferVisible(int32_t index, bool alpha) {
    At(m_buffer, index) = alpha;
}

bool WorldMapFogState::GetBufferVisible(int32_t index) const {
    return At(m_buffer, index) != 0;
}

void WorldMapFogState::SetPixel(int32_t px, int32_t py, bool alpha) {
    if (px >= 0 && px < TextureWidth && py >= 0 && py < TextureHeight)
        m_buffer[static_cast<size_t>(px + py * TextureWidth)] = alpha;
}

void WorldMapFogState::SetBufferByMapIndex(int32_t map_index, bool alpha) {
    // Cell index 401 is cell (1, 1), so its block starts at pixel (2, 2) and covers bytes 1602,
    // 1603, 2402 and 2403. An index off the map leads to pixels that SetPixel drops.
    const glm::ivec2 first = FogXy2BufferXy(map_index % WidthCellNum, map_index / WidthCellNum);
    for (int32_t dy = 0; dy < GridHeightPixel; ++dy)
        for (int32_t dx = 0; dx < GridWidthPixel; ++dx)
            SetPixel(first.x + dx, first.y + dy, alpha);
}

void WorldMapFogState::SetCellsOf(const JSONObject& data, const std::vector<int32_t>& ids, bool visible) {
    // Every entry is read before a cell changes, so that one that is no list of cells leaves the buffer as it was.
    std::vector<int32_t> cells;
    for (const int32_t id : ids) {
        const std::string key = std::to_string(id);
        // An id without an entry is passed over, and the other ids still apply.
        if (!data.HasField(key))
            continue;
        for (const JSONObject& index : data.GetField(key).AsArray())
            cells.push_back(index.AsInt());
    }
    // The buffer stores fogged rather than visible, hence the negation.
    for (const int32_t index : cells)
        SetBufferByMapIndex(index, !visible);
}

void WorldMapFogState::SetProvinceVisible(int32_t map_id, const std::vector<int32_t>& province, bool visible) {
    SetCellsOf(GetProvinceData(map_id), province, visible);
}

void WorldMapFogState::SetInnerAreaVisible(int32_t map_id, const std::vector<int32_t>& area, bool visible) {
    SetCellsOf(GetInnerAreaData(map_id), area, visible);
}

JSONObject WorldMapFogState::GetProvinceData(int32_t map_id) {
    // Map 3 reads the text named fog_info_3, an object from province id to a list of cell indices.
    return JSONObject(QZMapUtil::GetMapDataText(fmt::format("fog_info_{}", map_id)));
}

JSONObject WorldMapFogState::GetInnerAreaData(int32_t map_id) {
    return JSONObject(QZMapUtil::GetMapDataText(fmt::format("center_area_coords_{}", map_id)));
}

bool WorldMapFogState::IsValidFogXY(int32_t x, int32_t y) {
    return x >= 0 && x < WidthCellNum && y >= 0 && y < HeightCellNum;
}

bool WorldMapFogState::GetFogIsClearByXy(int32_t x, int32_t y) const {
    // Off the map counts as fogged, so cells on the border get edge tiles as if fog lay beyond it.
    if (!IsValidFogXY(x, y))
        return false;
    const glm::ivec2 first = FogXy2BufferXy(x, y);
    return m_buffer[static_cast<size_t>(first.x + first.y * TextureWidth)] == 0;
}

const std::string& WorldMapFogState::FogDisplayType(std::string_view key) {
    static const OrderedMap<std::string, std::string> kTiles = {
        {"Mid", "Fog_middle"},
        {"MidLeft", "Fog_left_middle"},
        {"MidRight", "Fog_right_middle"},
        {"MidTop", "Fog_up_middle"},
        {"MidBot", "Fog_down_middle"},
        {"OuterTopLeft", "Fog_up_left"},
        {"OuterTopRight", "Fog_up_right"},
        {"OuterBotLeft", "Fog_down_left"},
        {"OuterBotRight", "Fog_down_right"},
        {"InnerTopLeft", "Fog_up_left_corner"},
        {"InnerTopRight", "Fog_up_right_corner"},
        {"InnerBotLeft", "Fog_down_left_corner"},
        {"InnerBotRight", "Fog_down_right_corner"},
    };
    return kTiles.At(key);
}

std::vector<std::optional<std::string>> WorldMapFogState::GetFogTypeList(int32_t x, int32_t y) const {
    std::vector<std::optional<std::string>> list(1);
    if (!IsValidFogXY(x, y) || !GetFogIsClearByXy(x, y))
        list[0] = FogDisplayType("Mid");
    const auto clear = [&](int32_t dx, int32_t dy) {
        // Wrapping keeps a coordinate at the int32 limit from overflowing; the wrapped neighbour
        // is still off the map.
        return GetFogIsClearByXy(WrappingAdd(x, dx), WrappingAdd(y, dy));
    };
    const bool l = clear(-1, 0), r = clear(1, 0), u = clear(0, 1), d = clear(0, -1);
    const bool lu = clear(-1, 1), ru = clear(1, 1), ld = clear(-1, -1), rd = clear(1, -1);
    bool left = false, right = false, top = false, bot = false;
    // Each claim that holds overwrites the tile, so the last one wins. The sides it marks keep
    // later, weaker claims from replacing it.
    const auto claim = [&](bool condition, std::string_view key, std::initializer_list<bool*> sides) {
        if (!condition)
            return;
        for (bool* side : sides)
            *side = true;
        list[0] = FogDisplayType(key);
    };
    // Corners of two fogged sides go first, then single sides, then diagonals. For a clear cell
    // fogged only on the left and below, this claims both sides, the single-side claims for them
    // fail, and the result is Fog_up_right_corner.
    claim(!l && !d, "InnerTopRight", {&bot, &left});
    claim(!d && !r, "InnerTopLeft", {&bot, &right});
    claim(!l && !u, "InnerBotRight", {&top, &left});
    claim(!u && !r, "InnerBotLeft", {&top, &right});
    claim(!l && !left, "MidRight", {&left});
    claim(!r && !right, "MidLeft", {&right});
    claim(!u && !top, "MidBot", {&top});
    claim(!d && !bot, "MidTop", {&bot});
    // A diagonal counts only while both sides next to it are unclaimed: fog at the lower left
    // alone gives Fog_up_right.
    claim(!ld && !bot && !left, "OuterTopRight", {});
    claim(!rd && !bot && !right, "OuterTopLeft", {});
    claim(!lu && !top && !left, "OuterBotRight", {});
    claim(!ru && !top && !right, "OuterBotLeft", {});
    return list;
}

}  // namespace kavo
