/*
 * Merges a template's baked lightmaps into the scene's shared list and copies its fog into the
 * scene's render settings. `Apply` first clears dead entries out of the scene's list, then finds
 * or adds each of the template's textures, and last turns the renderers' indices from places in
 * the template into places in the scene.
 */
#include "app/lighting/prefab_lighting.h"

#include "resources/facade/res_mgr.h"

namespace kavo {
namespace {

using Lightmaps = std::vector<Ref<engine::Texture>>;

// When nothing is found, the distance to the end equals the old size, which is just the place that
// `push_back` then fills. Templates that share a texture thus share one entry.
int32_t FindOrAppend(Lightmaps& lightmaps, Ref<engine::Texture> texture) {
    const auto index = static_cast<int32_t>(std::ranges::find(lightmaps, texture) - lightmaps.begin());
    if (index == CountOf(lightmaps))
        lightmaps.push_back(texture);
    return index;
}

/// The lightmaps behind a dropped one move up, and the renderers that use them must follow.
void DropMissing(Lightmaps& lightmaps) {
    // The old order is kept because the renderers' indices still count in it. With [A, null, B]
    // the list becomes [A, B]: index 2 is looked up as B and becomes 1, and index 1 becomes -1.
    const Lightmaps before = lightmaps;
    if (std::erase_if(lightmaps, std::logical_not()) == 0)
        return;
    for (const Ref<Node> root : Node::Roots()) {
        // Inactive renderers are renumbered too, or they would show a wrong lightmap once
        // activated.
        for (const auto renderer : root->GetComponentsInChildren<engine::Renderer>(Search::WithInactive)) {
            int32_t& index = renderer->m_lightmap_index;
            if (index >= 0 && index < CountOf(before))
                index = before[index] ? FindOrAppend(lightmaps, before[index]) : -1;
        }
    }
}

}  // namespace

void PrefabLightmapData::Apply() {
    if (m_RendererInfo.empty())
        return;
    Lightmaps& scene = engine::RenderSettings::Current().m_lightmaps;
    // Must come before the places are taken, since it shifts the entries.
    DropMissing(scene);
    std::vector<int32_t> places;
    for (const Ref<engine::Texture> texture : m_Lightmaps)
        places.push_back(FindOrAppend(scene, texture));
    for (const RendererInfo& info : m_RendererInfo) {
        if (!info.renderer)
            continue;
        // `places` is parallel to `m_Lightmaps`: if the template's texture 0 landed at 3 in the
        // scene, an index of 0 becomes 3.
        info.renderer->m_lightmap_index = At(places, info.lightmapIndex);
        info.renderer->m_lightmap_scale_offset = info.lightmapOffsetScale;
    }
}

void PrefabSceneSettingsData::OnCreate() {
    // Until `ResMgr` has been initialised the device is not asked about, and the fog stays as the
    // template has it.
    if (ResMgr::State().m_has_init && ResMgr::IsLowProfileDevice())
        fog = false;
}

void PrefabSceneSettingsData::OnEnable() {
    engine::RenderSettings& scene = engine::RenderSettings::Current();
    scene.m_fog = fog;
    scene.m_fog_color = fogColor;
    scene.m_fog_density = fogDensity;
    scene.m_fog_mode = fogMode;
    scene.m_fog_start_distance = fogStartDistance;
    scene.m_fog_end_distance = fogEndDistance;
}

}  // namespace kavo
