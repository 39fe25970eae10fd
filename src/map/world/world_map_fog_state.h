#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/maths.h"

namespace kavo {

class JSONObject;

/// Which cells of the world map's fog of war are still fogged: 400 × 400 cells of 2 × 2 pixels of an 800 × 800
/// buffer. One instance is shared by the fog renderer and the scripts' questions.
class WorldMapFogState {
public:
    static constexpr int32_t TextureWidth = 800;
    static constexpr int32_t TextureHeight = 800;
    static constexpr int32_t WidthCellNum = 400;
    static constexpr int32_t HeightCellNum = 400;
    static constexpr int32_t GridWidthPixel = 2;
    static constexpr int32_t GridHeightPixel = 2;

    enum class EnumFogSide : int32_t { Left = 0, Right = 1, Top = 2, Bot = 3 };

    static WorldMapFogState& Instance();

    /// Everything fogged.
    void Reset();
    /// True means fogged.
    void SetBufferVisible(int32_t index, bool alpha);
    bool GetBufferVisible(int32_t index) const;
    void SetBufferByMapIndex(int32_t map_index, bool alpha);
    void SetProvinceVisible(int32_t map_id, const std::vector<int32_t>& province, bool visible);
    void SetInnerAreaVisible(int32_t map_id, const std::vector<int32_t>& area, bool visible);
    static JSONObject GetProvinceData(int32_t map_id);
    static JSONObject GetInnerAreaData(int32_t map_id);
    bool GetFogIsClearByXy(int32_t x, int32_t y) const;
    static bool IsValidFogXY(int32_t x, int32_t y);
    static glm::ivec2 FogXy2BufferXy(int32_t x, int32_t y) { return {x * GridWidthPixel, y * GridHeightPixel}; }
    /// The edge tile of the cell; nothing for a clear cell among clear neighbours.
    std::vector<std::optional<std::string>> GetFogTypeList(int32_t x, int32_t y) const;

    /// The tile of each side key.
    static const std::string& FogDisplayType(std::string_view key);

    const std::vector<uint8_t>& Buffer() const { return m_buffer; }

private:
    WorldMapFogState();
    void SetCellsOf(const JSONObject& data, const std::vector<int32_t>& ids, bool visible);
    void SetPixel(int32_t px, int32_t py, bool alpha);

    std::vector<uint8_t> m_buffer;
};

}  // namespace kavo
