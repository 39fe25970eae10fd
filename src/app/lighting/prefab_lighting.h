#pragma once

#include <vector>

#include "platform/engine/render/lighting.h"
#include "platform/engine/render/renderer.h"

/// Baked lighting that travels with a template, so that it looks the same wherever it is instantiated.
namespace kavo {

/// Brings the template's lightmaps into the scene when it is enabled.
class PrefabLightmapData final : public engine::Component {
public:
    struct RendererInfo {
        void Fields(auto&& field) {
            field("renderer", renderer);
            field("lightmapIndex", lightmapIndex);
            field("lightmapOffsetScale", lightmapOffsetScale);
        }

        Ref<engine::Renderer> renderer;
        /// Counts in `m_Lightmaps`.
        int32_t lightmapIndex = 0;
        Vector4 lightmapOffsetScale{1, 1, 0, 0};
    };

    /// Adds the lightmaps that the scene lacks, and points the renderers at their places there.
    void Apply();
    const std::vector<Ref<engine::Texture>>& GetLightmaps() const { return m_Lightmaps; }

    void OnEnable() override { Apply(); }

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<Ref<engine::Texture>> m_Lightmaps;
};

/// Gives the scene the template's fog when it is enabled. Low-level devices get none.
class PrefabSceneSettingsData final : public engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override;

    bool fog = false;
    Color fogColor = kClear;
    float fogDensity = 0;
    engine::FogMode fogMode = engine::FogMode::Linear;
    float fogStartDistance = 0;
    float fogEndDistance = 0;
};

struct LightmapInfo {
    void Fields(auto&& field) {
        field("lightmapIndex", lightmapIndex);
        field("lightmapOffset", lightmapOffset);
    }

    int32_t lightmapIndex = 0;
    Vector4 lightmapOffset{0};
};

/// Holds what the baker wrote for one node; the game does not read it.
class LightData final : public engine::Component {
public:
    LightmapInfo info;
};

}  // namespace kavo
