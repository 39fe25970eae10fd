#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "platform/engine/component.h"
#include "platform/engine/render/texture.h"

namespace kavo {

namespace engine {
class Material;
class Renderer;
class SpriteRenderer;
}  // namespace engine

/// A named group of fog cells, edited with the map.
struct GridXYData {
    void Fields(auto&& field) {
        field("id", id);
        field("xList", xList);
        field("yList", yList);
    }

    int32_t id = 0;
    std::vector<int32_t> xList;
    std::vector<int32_t> yList;
};

/// Named groups of cells for the coarse fog, kept with the map.
struct WorldMapFogData {
    void Fields(auto&& field) { field("list", list); }

    std::vector<GridXYData> list;
};

/// A coarse fog of 85 × 85 cells over one base renderer. Its mask marks the cells open now and those open before the
/// last unlock, and a time in the base material runs from 0 to 2 so that the shader dissolves the newly opened ones.
class WorldMapFogNew final : public engine::Component {
public:
    static constexpr Color ColorVisible{1, 1, 1, 1};
    static constexpr const char* MaskTex = "_ExploredTex";
    static constexpr const char* StartExploreTime = "_StartExploreTime";
    static constexpr int32_t TextureWidth = 85;
    static constexpr int32_t TextureHeight = 85;
    static constexpr int32_t WidthCellNum = 85;
    static constexpr int32_t HeightCellNum = 85;
    static constexpr int32_t GridWidthPixel = 1;
    static constexpr int32_t GridHeightPixel = 1;

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void Reset();
    void SetGridXYListVisible(const std::vector<int32_t>& x_list, const std::vector<int32_t>& y_list, bool visible,
                              bool need_dissolve);
    void SetBufferData(const std::vector<int32_t>& x_list, const std::vector<int32_t>& y_list, bool alpha);
    void SetBuildSpriteOrderProtrude(Ref<Node> go, bool is_protrude);
    /// Lowers every lifted building, passing over one that lost its sprite, and forgets them all.
    void DisProtrudeAllTmpDic();
    static Color CheckCurColor(bool cur_value, bool old_value, Color color);

    Ref<Node> baseMap;
    Ref<engine::Renderer> baseRender;
    Ref<engine::Material> baseMaterial;
    Ref<engine::Texture> m_mask_tex;
    float starttime = 2;
    float unlockSpeed = 0.5f;
    /// A cell each, from the component's making: cells a script unlocks before the node wakes are kept, and the wake
    /// draws them.
    std::vector<uint8_t> m_buffer = std::vector<uint8_t>(static_cast<size_t>(WidthCellNum) * HeightCellNum);
    std::vector<uint8_t> m_Oldbuffer = std::vector<uint8_t>(static_cast<size_t>(WidthCellNum) * HeightCellNum);
    bool mUpdateBufferReady = false;
    bool mUpdateDissolve = false;
    bool mNeedDissolve = false;
    OrderedMap<std::string, Ref<Node>> orderLayTmpDic;
    std::string helpText;
    int32_t startX = 0;
    int32_t startY = 0;
    int32_t endX = 0;
    int32_t endY = 0;
    int32_t openid = 0;
    bool needAdd = false;

private:
    static Ref<engine::SpriteRenderer> GetSpriteRenderer(Ref<Node> go);
    void WriteMask();
};

}  // namespace kavo
