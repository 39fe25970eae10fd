/*
 * Keeps the state of an 85 by 85 cell fog in two byte buffers and turns it into a mask for the
 * base material. Edits touch the buffers and raise a flag; the next OnUpdate writes the whole mask
 * and, when asked, restarts the dissolve time. The old buffer holds the state from before the last
 * opening, which is what sets newly opened cells apart. Separately, building sprites can be raised
 * in sorting order, and their nodes are kept by name so that they can be lowered together.
 */
#include "map/world/world_map_fog_new.h"

#include "base/console.h"
#include "map/world/world_map_fog.h"
#include "platform/engine/clock.h"
#include "platform/engine/render/renderer.h"

namespace kavo {
namespace {

constexpr size_t kCells = static_cast<size_t>(WorldMapFogNew::WidthCellNum) * WorldMapFogNew::HeightCellNum;
constexpr int32_t kLiftedOrder = 4;
constexpr int32_t kGroundOrder = 1;
constexpr float kDissolveEnd = 2;

}  // namespace

// Packs both states into one pixel: alpha 0 means open now, blue 0 means open before. From white,
// a cell just opened (true, false) gives (1, 1, 1, 0), and one open for longer (true, true) gives
// (1, 1, 0, 0).
Color WorldMapFogNew::CheckCurColor(bool cur_value, bool old_value, Color color) {
    return {color.r, color.g, old_value ? 0.0f : color.b, cur_value ? 0.0f : color.a};
}

void WorldMapFogNew::OnDestroy() {
    engine::DestroyNow(m_mask_tex);
}

void WorldMapFogNew::OnCreate() {
    m_mask_tex = engine::Create<engine::Texture>(TextureWidth, TextureHeight, ColorVisible);
    // Bilinear sampling must not blend the map's edge cells with the opposite edge.
    m_mask_tex->m_wrap_mode = engine::TextureWrapMode::Clamp;
    if (baseMap)
        baseRender = baseMap->GetComponentInChildren<engine::Renderer>(Search::WithInactive);
    if (baseRender)
        baseMaterial = OwnMaterial(baseRender);
    if (baseMaterial) {
        baseMaterial->SetTexture(MaskTex, m_mask_tex);
        baseMaterial->SetFloat(StartExploreTime, starttime);
    }
    // The texture starts all visible; cells unlocked before the wake are drawn by the first update.
    if (!mUpdateBufferReady)
        Reset();
}

void WorldMapFogNew::Reset() {
    mUpdateBufferReady = false;
    mUpdateDissolve = false;
    // Two zero bytes map to the same white pixel that is set below, so the mask matches the
    // buffers without a flagged update.
    std::fill(m_buffer.begin(), m_buffer.end(), uint8_t{0});
    std::fill(m_Oldbuffer.begin(), m_Oldbuffer.end(), uint8_t{0});
    // Before the wake there is no texture yet; the wake makes it all visible.
    if (m_mask_tex)
        m_mask_tex->SetPixels(std::vector<engine::Texture::Pixel>(kCells, engine::ToPixel(ColorVisible)));
}

void WorldMapFogNew::SetGridXYListVisible(const std::vector<int32_t>& x_list, const std::vector<int32_t>& y_list,
                                          bool visible, bool need_dissolve) {
    if (x_list.empty() || y_list.empty()) {
        console::LogError("WorldMapFogError：传入的解锁数据为空");
        return;
    }
    SetBufferData(x_list, y_list, visible);
    mNeedDissolve = need_dissolve;
    mUpdateBufferReady = true;
}

// Leaves the redraw flag alone, so a direct caller's edits stay off the mask until an update is
// flagged.
void WorldMapFogNew::SetBufferData(const std::vector<int32_t>& x_list, const std::vector<int32_t>& y_list, bool alpha) {
    if (x_list.empty() || y_list.empty())
        return;
    // The copy has to come before the writes, or the new cells would count as open before. Closing
    // cells leaves the old state as it was.
    if (alpha)
        m_Oldbuffer = m_buffer;
    // Pairs end with the shorter list, and those off the map are dropped. Cell (3, 2) is byte 3 +
    // 2 × 85 = 173.
    for (size_t i = 0; i < x_list.size() && i < y_list.size(); ++i) {
        const int32_t x = x_list[i];
        const int32_t y = y_list[i];
        if (x >= 0 && x < WidthCellNum && y >= 0 && y < HeightCellNum)
            m_buffer[static_cast<size_t>(x + y * WidthCellNum)] = alpha;
    }
}

Ref<engine::SpriteRenderer> WorldMapFogNew::GetSpriteRenderer(Ref<Node> go) {
    const Ref<engine::SpriteRenderer> sprite =
        go ? go->GetComponentInChildren<engine::SpriteRenderer>(Search::WithInactive) : nullptr;
    if (!sprite)
        console::LogError("GetSpriteRenderer: " + (go ? go->Name() : std::string()) + " 子节点下无spriterenderer");
    return sprite;
}

void WorldMapFogNew::SetBuildSpriteOrderProtrude(Ref<Node> go, bool is_protrude) {
    const Ref<engine::SpriteRenderer> sprite = GetSpriteRenderer(go);
    // A null node ends here too, before its name is read.
    if (!sprite)
        return;
    if (is_protrude) {
        sprite->m_sorting_order = kLiftedOrder;
        if (!orderLayTmpDic.Contains(go->Name()))
            orderLayTmpDic.Set(go->Name(), go);
    } else {
        sprite->m_sorting_order = kGroundOrder;
        orderLayTmpDic.Remove(go->Name());
    }
}

void WorldMapFogNew::DisProtrudeAllTmpDic() {
    for (const auto& [name, node] : orderLayTmpDic)
        if (const Ref<engine::SpriteRenderer> sprite = GetSpriteRenderer(node))
            sprite->m_sorting_order = kGroundOrder;
    orderLayTmpDic.Clear();
}

void WorldMapFogNew::WriteMask() {
    if (!m_mask_tex)
        return;
    std::vector<engine::Texture::Pixel> pixels(kCells);
    for (size_t i = 0; i < kCells; ++i)
        pixels[i] = engine::ToPixel(CheckCurColor(m_buffer[i] != 0, m_Oldbuffer[i] != 0, ColorVisible));
    m_mask_tex->SetPixels(std::move(pixels));
}

void WorldMapFogNew::OnUpdate() {
    if (mUpdateBufferReady) {
        mUpdateBufferReady = false;
        WriteMask();
        starttime = 0;
        if (mNeedDissolve)
            mUpdateDissolve = true;
    }
    if (!mUpdateDissolve)
        return;
    // At the default speed of 0.5 the run from 0 to 2 takes about four seconds.
    starttime += engine::Time::DeltaTime() * unlockSpeed;
    if (starttime >= kDissolveEnd)
        mUpdateDissolve = false;
    // The step that reaches 2 is still sent, since the flag drops only for the next frame.
    if (baseMaterial)
        baseMaterial->SetFloat(StartExploreTime, starttime);
}

}  // namespace kavo
