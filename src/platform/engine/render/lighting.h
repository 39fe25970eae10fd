#pragma once

#include <vector>

#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/engine/render/texture.h"

/// Lights, fog, lightmaps and quality. They keep their state, but the presenter draws everything unlit.
namespace kavo::engine {

KAVO_ENUM(LightType, Spot, Directional, Point);
KAVO_ENUM(FogMode, Linear = 1, Exponential, ExponentialSquared);
/// Whether the lightmaps come with direction textures.
KAVO_ENUM(LightmapsMode, NonDirectional, CombinedDirectional);

class Light final : public Component {
public:
    LightType m_type = LightType::Directional;
    Color m_color = kWhite;
    float m_intensity = 1;
    int32_t m_culling_mask = -1;
};

struct RenderSettings {
    /// The scene's.
    static RenderSettings& Current() {
        static RenderSettings settings;
        return settings;
    }

    Color m_ambient_light{0.2f, 0.2f, 0.2f, 1};
    bool m_fog = false;
    FogMode m_fog_mode = FogMode::ExponentialSquared;
    Color m_fog_color{0.5f, 0.5f, 0.5f, 1};
    float m_fog_density = 0.01f;
    float m_fog_start_distance = 0;
    float m_fog_end_distance = 300;
    /// The colour textures that a renderer's lightmap index counts in.
    std::vector<Ref<Texture>> m_lightmaps;
    LightmapsMode m_lightmaps_mode = LightmapsMode::NonDirectional;
};

struct QualitySettings {
    static QualitySettings& Current() {
        static QualitySettings settings;
        return settings;
    }

    /// 0 is the highest.
    int32_t m_level = 0;
    /// How many times textures are halved.
    int32_t m_texture_limit = 0;
    int32_t m_vsync_count = 0;
    /// 0 is off, 1 where a texture asks for it, 2 everywhere.
    int32_t m_anisotropic_filtering = 1;
};

}  // namespace kavo::engine
