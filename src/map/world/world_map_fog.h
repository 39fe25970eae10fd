#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "platform/engine/component.h"
#include "platform/engine/curve.h"
#include "platform/engine/render/texture.h"

namespace kavo {

namespace engine {
class Material;
class Renderer;
}  // namespace engine

/// One colour cycle of a twinkle.
struct TwinColor {
    void Fields(auto&& field) {
        field("start_color", start_color);
        field("end_color", end_color);
        field("speed", speed);
    }

    Color start_color{0};
    Color end_color{0};
    /// Seconds per cycle.
    float speed = 1;
};

/// Draws the world map's fog of war from the shared fog state into an 800 × 800 mask, and flashes groups of cells in
/// a twinkle texture. Changes are uploaded once, in the next frame.
class WorldMapFog final : public engine::Component {
public:
    static constexpr Color ColorVisible{0, 0, 0, 0};
    static constexpr Color ColorInVisible{0, 0, 0, 0.5f};
    static constexpr Color NoTwinkleColor{0.5f, 0.5f, 0.5f, 0.5f};
    static constexpr const char* MaskTex = "_MaskTex";
    static constexpr const char* TwinkleTex = "_FlashTex1";
    static constexpr int32_t TextureWidth = 800;
    static constexpr int32_t TextureHeight = 800;
    static constexpr int32_t WidthCellNum = 400;
    static constexpr int32_t HeightCellNum = 400;
    static constexpr int32_t GridWidthPixel = TextureWidth / WidthCellNum;
    static constexpr int32_t GridHeightPixel = TextureHeight / HeightCellNum;

    /// Shared with the near-fog twinkle; copied from the last fog made.
    static engine::Curve FogTwinkleCurve;
    static std::vector<TwinColor> FogTwinkleColorList;

    struct FogTwinkStruct {
        std::vector<int32_t> x;
        std::vector<int32_t> y;
        float begin_time = 0;
        int32_t type = 0;
        TwinColor colors;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Reset();
    void SetGridXYListVisible(const std::vector<int32_t>& x_list, const std::vector<int32_t>& y_list, bool visible,
                              bool tween, int32_t start_grid_id);
    void SetProvinceVisible(int32_t map_id, const std::vector<int32_t>& province, bool visible);
    void SetInnerAreaVisible(int32_t map_id, const std::vector<int32_t>& area, bool visible);
    void SetGridXYListTwinkle(const std::vector<int32_t>& x_list, const std::vector<int32_t>& y_list,
                              int32_t twinkle_type, float twinkle_time, bool is_twinkle);
    void ClearTwink(int32_t twinkle_type);

    /// Both colours of a twinkle type, from the list set in the scene.
    static const TwinColor& GetTwinkColor(const std::vector<TwinColor>& list, int32_t type);
    /// The colour of a cycle that began at `begin_time`, at the real time `now`.
    static Color TwinkleColorAt(const TwinColor& colors, const engine::Curve& curve, float begin_time, float now);

    /// Rebuilds the mask from the fog state, as a frame after a change does.
    void RebuildMask();

    Ref<engine::Texture> m_mask_tex;
    Ref<engine::Texture> m_twinkle_tex;
    bool mUpdateBufferReady = false;
    bool mUpdateTwinkleReady = false;
    OrderedMap<int32_t, FogTwinkStruct> m_twink_type_dict;
    OrderedMap<int32_t, FogTwinkStruct> m_clear_twink_type_dict;
    engine::Curve curve;
    std::vector<TwinColor> color_list;

private:
    void PaintTwinkle(const FogTwinkStruct& twinkle, Color color);

    std::vector<engine::Texture::Pixel> m_twinkle_pixels;
};

/// The renderer's own material, made for it when it has none.
Ref<engine::Material> OwnMaterial(const Ref<engine::Renderer>& renderer);

/// Sets a texture property on the material of every renderer at or below `node`, inactive ones included.
void SetTextureOnRenderers(Ref<Node> node, std::string_view property, Ref<engine::Texture> texture);

}  // namespace kavo
