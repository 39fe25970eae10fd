#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "map/world/world_map_fog.h"

namespace kavo {

namespace engine {
class Renderer;
}

/// Makes whole fog pieces pulse in the colour cycles of the world-map fog's twinkle.
class FogNearTwinkle final : public engine::Component {
public:
    static constexpr const char* ColorProperty = "_Color";
    static constexpr const char* MaskOffsetProperty = "_FlashOffset";
    static constexpr Color NoTwinkleColor = WorldMapFog::NoTwinkleColor;

    struct TwinkTransStruct {
        Ref<Node> trans;
        std::vector<Ref<engine::Renderer>> renderers;
        float begin_time = 0;
        int32_t type = 0;
        float offset_x = 0;
        float offset_y = 0;
        TwinColor colors;
    };

    void OnUpdate() override;

    void Reset();
    void SetGridTwinkle(const std::vector<Ref<Node>>& trans_list, int32_t twinkle_type,
                        const std::vector<float>& twink_time_list, const std::vector<float>& twinkle_offset_x_list,
                        const std::vector<float>& twinkle_offset_y_list, bool is_twinkle);
    void ClearTwink(Ref<Node> node);

    OrderedMap<Ref<Node>, TwinkTransStruct> m_twink_id_dict;
    OrderedMap<Ref<Node>, TwinkTransStruct> m_clear_twink_id_dict;
    bool mUpdateTwinkleReady = false;

private:
    static void SetColor(const TwinkTransStruct& twinkle, Color color);
};

/// A square mask of N × N cells, each `PixelScale` pixels a side, with the listed cells cut out.
class FogExploreRange final : public engine::Component {
public:
    static constexpr const char* MaskTex = "_MaskTex";
    static constexpr Color ColorVisible{1, 1, 1, 1};
    static constexpr Color ColorInVisible{0, 0, 0, 0};

    void OnCreate() override;
    void OnDestroy() override;
    void SetRenderers();
    void Reset();
    void SetGridXYListVisible(int32_t cell_size, const std::vector<int32_t>& x_list,
                              const std::vector<int32_t>& y_list);

    Ref<engine::Texture> m_mask_tex;
    int32_t TextureSize = 10;
    int32_t PixelScale = 5;
    /// A larger mask than this many cells a side is refused.
    static constexpr int32_t kMaxCells = 1024;
    std::vector<Ref<engine::Renderer>> renderers;
};

}  // namespace kavo
