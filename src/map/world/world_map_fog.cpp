/*
 * Keeps two textures for the world map's fog: a mask that says which pixels are fogged, and a
 * twinkle layer that flashes chosen cells. Setters don't touch the textures; they change the
 * shared fog state or the twinkle lists and raise a flag, and OnUpdate does the painting and
 * uploading. The mask is rebuilt from WorldMapFogState, a singleton, while the twinkle layer is
 * painted into a pixel array owned by the component. OnCreate has to run first, since Reset and
 * OnUpdate write to the textures it makes.
 */
#include "map/world/world_map_fog.h"

#include "base/arithmetic.h"
#include "base/parallel_lists.h"
#include "map/world/world_map_fog_state.h"
#include "platform/engine/clock.h"
#include "platform/engine/render/renderer.h"

namespace kavo {

using engine::Texture;

// Static copies of the curve and colours of whichever fog ran OnCreate last. The painting below
// reads the component's own members instead.
engine::Curve WorldMapFog::FogTwinkleCurve;
std::vector<TwinColor> WorldMapFog::FogTwinkleColorList;

namespace {

// Pixel arrays here are row by row, so a pixel's index is x + y * TextureWidth.
constexpr size_t kPixels = static_cast<size_t>(WorldMapFog::TextureWidth) * WorldMapFog::TextureHeight;

bool InTexture(int32_t px, int32_t py) {
    return px >= 0 && px < WorldMapFog::TextureWidth && py >= 0 && py < WorldMapFog::TextureHeight;
}

}  // namespace

Ref<engine::Material> OwnMaterial(const Ref<engine::Renderer>& renderer) {
    // A renderer without a material is given an empty one first, so that there is a material to
    // set the texture on.
    if (!renderer->SharedMaterial())
        renderer->SetMaterial(engine::Create<engine::Material>());
    return renderer->GetMaterial();
}

void SetTextureOnRenderers(Ref<Node> node, std::string_view property, Ref<Texture> texture) {
    // Inactive children are included, so a renderer that is switched on later already has its
    // texture.
    for (const Ref<engine::Renderer> renderer : node->GetComponentsInChildren<engine::Renderer>(Search::WithInactive))
        OwnMaterial(renderer)->SetTexture(property, texture);
}

void WorldMapFog::OnCreate() {
    FogTwinkleCurve = curve;
    FogTwinkleColorList = color_list;
    // Both textures must exist before they are handed to the renderers and before Reset fills
    // them. Later changes replace only the pixels, so the renderers keep valid references.
    m_mask_tex = engine::Create<Texture>(TextureWidth, TextureHeight, ColorInVisible);
    m_twinkle_tex = engine::Create<Texture>(TextureWidth, TextureHeight, NoTwinkleColor);
    SetTextureOnRenderers(GetNode(), MaskTex, m_mask_tex);
    SetTextureOnRenderers(GetNode(), TwinkleTex, m_twinkle_tex);
    Reset();
}

// The textures are the scene's until destroyed; a fog made and dropped again and again must not keep them.
void WorldMapFog::OnDestroy() {
    // The shared fog state is left alone here; the next fog clears it through the Reset in its
    // OnCreate.
    engine::DestroyNow(m_mask_tex);
    engine::DestroyNow(m_twinkle_tex);
}

void WorldMapFog::Reset() {
    // A pending rebuild is dropped because the whole mask is written directly below.
    // mUpdateTwinkleReady is left as it is: if it is still set, the next update finds both lists
    // empty, uploads once and clears it.
    mUpdateBufferReady = false;
    m_twinkle_pixels.assign(kPixels, engine::ToPixel(NoTwinkleColor));
    m_twinkle_tex->SetPixels(m_twinkle_pixels);
    m_mask_tex->SetPixels(std::vector<Texture::Pixel>(kPixels, engine::ToPixel(ColorInVisible)));
    WorldMapFogState::Instance().Reset();
    // Waiting clears can be dropped together with the running twinkles, since every twinkle pixel
    // has just been overwritten.
    m_twink_type_dict.Clear();
    m_clear_twink_type_dict.Clear();
}

void WorldMapFog::SetGridXYListVisible(const std::vector<int32_t>& x_list, const std::vector<int32_t>& y_list,
                                       bool visible, bool /*tween*/, int32_t /*start_grid_id*/) {
    if (x_list.empty() || y_list.empty())
        return;
    // Comes before the loop because y_list is indexed by the length of x_list.
    RequireParallel(x_list.size(), y_list);
    WorldMapFogState& state = WorldMapFogState::Instance();
    for (size_t i = 0; i < x_list.size(); ++i) {
        const int32_t x = x_list[i];
        const int32_t y = y_list[i];
        for (int32_t dy = 0; dy < GridHeightPixel; ++dy)
            for (int32_t dx = 0; dx < GridWidthPixel; ++dx) {
                // Worked out in 64 bits so that a far-off cell can't wrap round into the texture:
                // 4294967296 cut down to 32 bits would be 0 and pass as a valid column. Hence the
                // range test before each cast.
                const int64_t px = int64_t{x} * GridWidthPixel + dx;
                const int64_t py = int64_t{y} * GridHeightPixel + dy;
                // Tested pixel by pixel, so a cell that straddles the border still changes the
                // part inside. The flag is inverted because the buffer holds nonzero for fog, as
                // RebuildMask reads it.
                if (std::in_range<int32_t>(px) && std::in_range<int32_t>(py) &&
                    InTexture(static_cast<int32_t>(px), static_cast<int32_t>(py)))
                    state.SetBufferVisible(static_cast<int32_t>(px + py * TextureWidth), !visible);
            }
    }
    // Only marks the mask as stale, so several calls before the next update cost a single rebuild.
    mUpdateBufferReady = true;
}

void WorldMapFog::SetProvinceVisible(int32_t map_id, const std::vector<int32_t>& province, bool visible) {
    if (province.empty())
        return;
    // Here visible is passed on as it is, while the grid version above hands over its opposite.
    WorldMapFogState::Instance().SetProvinceVisible(map_id, province, visible);
    mUpdateBufferReady = true;
}

void WorldMapFog::SetInnerAreaVisible(int32_t map_id, const std::vector<int32_t>& area, bool visible) {
    if (area.empty())
        return;
    WorldMapFogState::Instance().SetInnerAreaVisible(map_id, area, visible);
    mUpdateBufferReady = true;
}

const TwinColor& WorldMapFog::GetTwinkColor(const std::vector<TwinColor>& list, int32_t type) {
    // Types 1 to 3 have their own entry and others share entry 0, so type 7 gets the first colour.
    // The list needs four entries to serve them all.
    return At(list, type >= 1 && type <= 3 ? type : 0);
}

void WorldMapFog::SetGridXYListTwinkle(const std::vector<int32_t>& x_list, const std::vector<int32_t>& y_list,
                                       int32_t twinkle_type, float twinkle_time, bool is_twinkle) {
    if (x_list.empty() || y_list.empty())
        return;
    RequireParallel(x_list.size(), y_list);
    // Raised before the early return below, so that stopping a twinkle also gets a pass that wipes
    // its pixels.
    mUpdateTwinkleReady = true;
    // A type has at most one running twinkle; a new one replaces the cells of the old one and does
    // not add to them.
    ClearTwink(twinkle_type);
    if (!is_twinkle)
        return;
    FogTwinkStruct twinkle{{}, {}, twinkle_time, twinkle_type, GetTwinkColor(color_list, twinkle_type)};
    for (size_t i = 0; i < x_list.size(); ++i) {
        const int32_t x = x_list[i];
        const int32_t y = y_list[i];
        // A cell off the grid has no pixels to flash.
        if (!WorldMapFogState::IsValidFogXY(x, y))
            continue;
        // Cells are expanded to pixels once, here, so that each update only has to walk the
        // finished lists.
        for (int32_t j = 0; j < GridWidthPixel; ++j)
            for (int32_t k = 0; k < GridHeightPixel; ++k) {
                twinkle.x.push_back(x * GridWidthPixel + j);
                twinkle.y.push_back(y * GridHeightPixel + k);
            }
    }
    // Stored even if no cell was valid; such an entry paints nothing but still counts as running
    // until it is cleared.
    m_twink_type_dict.Set(twinkle_type, std::move(twinkle));
}

void WorldMapFog::ClearTwink(int32_t twinkle_type) {
    FogTwinkStruct* running = m_twink_type_dict.Find(twinkle_type);
    if (!running)
        return;
    // An entry already waiting here means no update has run since it was put aside. If A was on
    // screen and B replaced it, then C replaces B before the next update, A has to stay for
    // wiping, while B was never painted and can be dropped.
    if (!m_clear_twink_type_dict.Contains(twinkle_type))
        m_clear_twink_type_dict.Set(twinkle_type, std::move(*running));
    // Removed only after the move, since running points into this dictionary.
    m_twink_type_dict.Remove(twinkle_type);
}

Color WorldMapFog::TwinkleColorAt(const TwinColor& colors, const engine::Curve& curve, float begin_time, float now) {
    // speed is the length of one cycle, so a larger value flashes more slowly, and it must not be
    // 0. With begin 10, now 15 and speed 2, t is 2.5 and the phase 0.5. Before the begin time the
    // phase is negative, because trunc rounds towards zero.
    const float t = (now - begin_time) / colors.speed;
    const float phase = t - std::trunc(t);
    const float v = curve.Evaluate(phase);
    // Unclamped, so a curve that leaves 0 to 1 carries the colour past its two ends.
    return LerpUnclamped(colors.start_color, colors.end_color, v);
}

// Writes to the pixel array only; nothing shows until OnUpdate uploads it.
void WorldMapFog::PaintTwinkle(const FogTwinkStruct& twinkle, Color color) {
    const Texture::Pixel pixel = engine::ToPixel(color);
    for (size_t i = 0; i < twinkle.x.size() && i < twinkle.y.size(); ++i)
        if (InTexture(twinkle.x[i], twinkle.y[i]))
            m_twinkle_pixels[static_cast<size_t>(twinkle.x[i] + twinkle.y[i] * TextureWidth)] = pixel;
}

void WorldMapFog::RebuildMask() {
    const std::vector<uint8_t>& fogged = WorldMapFogState::Instance().Buffer();
    const Texture::Pixel clear = engine::ToPixel(ColorVisible);
    const Texture::Pixel fog = engine::ToPixel(ColorInVisible);
    std::vector<Texture::Pixel> pixels(kPixels);
    // Relies on the state's buffer having at least kPixels entries in the same row order as the
    // texture.
    for (size_t i = 0; i < kPixels; ++i)
        pixels[i] = fogged[i] ? fog : clear;
    m_mask_tex->SetPixels(std::move(pixels));
}

void WorldMapFog::OnUpdate() {
    if (mUpdateBufferReady) {
        // Lowered before the rebuild, which reads the complete state and so covers all the changes
        // made up to now.
        mUpdateBufferReady = false;
        RebuildMask();
    }
    if (!mUpdateTwinkleReady)
        return;
    // Wiping comes before painting. In the reverse order, a cell shared by an old and a new
    // twinkle would lose its new colour.
    for (const auto& [type, twinkle] : m_clear_twink_type_dict)
        PaintTwinkle(twinkle, NoTwinkleColor);
    m_clear_twink_type_dict.Clear();
    // One time for the whole pass keeps twinkles with equal begin time and speed in step. Where
    // types overlap, the one later in the dictionary's order wins.
    const float now = engine::Time::RealTime();
    for (const auto& [type, twinkle] : m_twink_type_dict)
        PaintTwinkle(twinkle, TwinkleColorAt(twinkle.colors, curve, twinkle.begin_time, now));
    m_twinkle_tex->SetPixels(m_twinkle_pixels);
    // Checked after the upload, so the pass that wipes the last twinkle still reaches the texture.
    // While one is running, the whole layer is uploaded at each update.
    if (m_twink_type_dict.empty())
        mUpdateTwinkleReady = false;
}

}  // namespace kavo
