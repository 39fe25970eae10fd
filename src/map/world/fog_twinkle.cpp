/*
 * Drives two fog effects through material properties: nodes that pulse in colour, and a mask
 * texture with cells cut out. For the pulse, calls from outside only move entries between a
 * running and a clearing table, and OnUpdate does the colouring, guarded by a flag that spares
 * idle frames. For the mask, OnCreate gathers the renderers, and SetGridXYListVisible builds the
 * texture, hands it to them and refills its pixels on later calls.
 */
#include "map/world/fog_twinkle.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/parallel_lists.h"
#include "platform/engine/clock.h"
#include "platform/engine/render/renderer.h"

namespace kavo {

// Forgets the entries without touching a material, so the nodes keep the colour last painted.
void FogNearTwinkle::Reset() {
    m_twink_id_dict.Clear();
    m_clear_twink_id_dict.Clear();
}

void FogNearTwinkle::SetGridTwinkle(const std::vector<Ref<Node>>& trans_list, int32_t twinkle_type,
                                    const std::vector<float>& twink_time_list,
                                    const std::vector<float>& twinkle_offset_x_list,
                                    const std::vector<float>& twinkle_offset_y_list, bool is_twinkle) {
    if (trans_list.empty())
        return;
    TwinColor colors;
    if (is_twinkle) {
        colors = WorldMapFog::GetTwinkColor(WorldMapFog::FogTwinkleColorList, twinkle_type);
        // Every node and its entries are checked before any node starts to twinkle.
        RequireParallel(trans_list.size(), twink_time_list, twinkle_offset_x_list, twinkle_offset_y_list);
        if (std::ranges::any_of(trans_list, [](const Ref<Node>& node) { return !node; }))
            throw Error("a twinkling node is gone");
    }
    // Raised for stopping too, because the resting colour is painted by the next OnUpdate.
    mUpdateTwinkleReady = true;
    if (!is_twinkle) {
        for (const Ref<Node> node : trans_list)
            ClearTwink(node);
        return;
    }
    for (size_t i = 0; i < trans_list.size(); ++i) {
        const Ref<Node> node = trans_list[i];
        TwinkTransStruct twinkle{node, {}, twink_time_list[i], twinkle_type, 0, 0, colors};
        // A renderer on the node itself wins; only without one are those below it used, inactive
        // ones included.
        if (const Ref<engine::Renderer> own = node->GetComponent<engine::Renderer>())
            twinkle.renderers.push_back(own);
        else
            twinkle.renderers = node->GetComponentsInChildren<engine::Renderer>(Search::WithInactive);
        const Vector4 offset(twinkle_offset_x_list[i], twinkle_offset_y_list[i], 0, 0);
        for (const Ref<engine::Renderer> renderer : twinkle.renderers)
            OwnMaterial(renderer)->SetVector(MaskOffsetProperty, offset);
        m_twink_id_dict.Set(node, std::move(twinkle));
    }
}

// Only queues the node for repainting. The flag needs no raising here: OnUpdate lowers it only
// when nothing is twinkling, so a running entry means it is still up.
void FogNearTwinkle::ClearTwink(Ref<Node> node) {
    TwinkTransStruct* running = m_twink_id_dict.Find(node);
    if (!running)
        return;
    if (!m_clear_twink_id_dict.Contains(node))
        m_clear_twink_id_dict.Set(node, std::move(*running));
    m_twink_id_dict.Remove(node);
}

void FogNearTwinkle::SetColor(const TwinkTransStruct& twinkle, Color color) {
    for (const Ref<engine::Renderer> renderer : twinkle.renderers)
        if (renderer)
            OwnMaterial(renderer)->SetColor(ColorProperty, color);
}

void FogNearTwinkle::OnUpdate() {
    if (!mUpdateTwinkleReady)
        return;
    // Stopped nodes are painted first, so one that was stopped and started again since the last
    // update ends with its twinkle colour.
    for (const auto& [node, twinkle] : m_clear_twink_id_dict)
        SetColor(twinkle, NoTwinkleColor);
    m_clear_twink_id_dict.Clear();
    const float now = engine::Time::RealTime();
    for (const auto& [node, twinkle] : m_twink_id_dict)
        SetColor(twinkle,
                 WorldMapFog::TwinkleColorAt(twinkle.colors, WorldMapFog::FogTwinkleCurve, twinkle.begin_time, now));
    // Checked after the clearing pass, so the last stopped node has its resting colour before
    // updates go idle.
    if (m_twink_id_dict.empty())
        mUpdateTwinkleReady = false;
}

void FogExploreRange::OnDestroy() {
    engine::DestroyNow(m_mask_tex);
}

void FogExploreRange::OnCreate() {
    for (const Ref<Node> child : GetNode()->Children())
        if (child->Name() != "background")
            if (const Ref<engine::Renderer> renderer = child->GetComponent<engine::Renderer>())
                renderers.push_back(renderer);
}

// Needed only when the texture object is replaced; later SetPixels calls write into the one
// already bound.
void FogExploreRange::SetRenderers() {
    if (!m_mask_tex)
        return;
    for (const Ref<engine::Renderer> renderer : renderers)
        if (renderer)
            OwnMaterial(renderer)->SetTexture(MaskTex, m_mask_tex);
}

void FogExploreRange::Reset() {
    if (!m_mask_tex)
        return;
    // The width is read from the texture because TextureSize can be 0 while the texture is one
    // pixel wide.
    const auto side = static_cast<size_t>(m_mask_tex->Width());
    m_mask_tex->SetPixels(std::vector<engine::Texture::Pixel>(side * side, engine::ToPixel(ColorInVisible)));
}

// Each call starts from a fully visible mask, so cells cut by an earlier call come back unless
// listed again.
void FogExploreRange::SetGridXYListVisible(int32_t cell_size, const std::vector<int32_t>& x_list,
                                           const std::vector<int32_t>& y_list) {
    if (cell_size < 1 || cell_size > kMaxCells) {
        console::Write(console::Level::Error,
                       fmt::format("FogExploreRange: a cell size of {} is out of range", cell_size));
        return;
    }
    RequireParallel(x_list.size(), y_list);
    // The size alone does not show that a texture exists: 2 cells at 5 pixels give 10, which is
    // also TextureSize's initial value.
    if (const int32_t wanted = CheckedMultiply(cell_size, PixelScale); TextureSize != wanted || !m_mask_tex) {
        engine::Destroy(m_mask_tex);
        TextureSize = wanted;
        // Without pixels to a cell nothing is cut, and one visible pixel stands for the whole mask.
        const int32_t side = std::max(TextureSize, 1);
        m_mask_tex = engine::Create<engine::Texture>(side, side, ColorVisible);
        // Each cell's block keeps its hard edge when the small mask is stretched over the ground.
        m_mask_tex->m_filter_mode = engine::FilterMode::Point;
        SetRenderers();
    }
    const int32_t side = m_mask_tex->Width();
    std::vector<engine::Texture::Pixel> pixels(static_cast<size_t>(side) * static_cast<size_t>(side),
                                               engine::ToPixel(ColorVisible));
    const engine::Texture::Pixel cut = engine::ToPixel(ColorInVisible);
    for (size_t i = 0; i < x_list.size(); ++i) {
        // With 10 cells at 5 pixels the side is 50, and cell (2, 3) covers x 10 to 14 and y 15 to
        // 19, starting at index 10 + 15 * 50 = 760. The 64-bit product keeps a far-off coordinate
        // from overflowing.
        const int64_t x0 = int64_t{x_list[i]} * PixelScale;
        const int64_t y0 = int64_t{y_list[i]} * PixelScale;
        for (int32_t dy = 0; dy < PixelScale; ++dy)
            for (int32_t dx = 0; dx < PixelScale; ++dx) {
                const int64_t px = x0 + dx;
                const int64_t py = y0 + dy;
                // Tested per pixel, so cells outside the mask are skipped and cannot wrap into a
                // neighbouring row.
                if (px >= 0 && px < side && py >= 0 && py < side)
                    pixels[static_cast<size_t>(px + py * side)] = cut;
            }
    }
    m_mask_tex->SetPixels(std::move(pixels));
}

}  // namespace kavo
