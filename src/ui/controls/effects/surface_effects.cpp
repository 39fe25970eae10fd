/*
 * Adjusts how a node's surface looks, once by device class for the texture's mip-map bias, and
 * every frame for the scrolling line and the waves. The two animations compute their state from
 * the game time instead of adding to the last frame's, so a skipped frame leaves no error behind.
 */
#include "ui/controls/effects/surface_effects.h"

#include "core/log/debuger.h"
#include "platform/engine/clock.h"
#include "platform/engine/noise.h"
#include "resources/facade/res_mgr.h"

namespace kavo {

void MipmapBiasByDeviceLevel::OnCreate() {
    if (const Ref<engine::Texture> texture = FindMainTexture())
        texture->m_mip_map_bias = static_cast<float>(BiasOfDevice());
    Destroy(Ref(this));
}

Ref<engine::Texture> MipmapBiasByDeviceLevel::FindMainTexture() const {
    const auto renderer = GetComponent<engine::Renderer>();
    // A missing link makes the later ones null too, so the message below names the first that is
    // absent.
    const auto material = renderer ? renderer->SharedMaterial() : nullptr;
    const auto texture = material ? material->MainTexture() : nullptr;
    if (!texture) {
        const std::string missing = !renderer ? "MeshRenderer" : !material ? "Material" : "MainTexture";
        Debuger::LogError("MipmapBiasByDeviceLevel No " + missing + ": " + Name());
    }
    return texture;
}

int32_t MipmapBiasByDeviceLevel::BiasOfDevice() const {
    if (ResMgr::IsHighProfileDevice())
        return high_mipmapbias;
    return ResMgr::IsMediumProfileDevice() ? medium_mipmapbias : low_mipmapbias;
}

void TextureOffsetAnimation::OnUpdate() {
    constexpr float kTilingXInit = 8;
    constexpr float kWidthsPerSecond = -0.2f;
    m_line_renderer->m_property_block.SetVector(
        engine::kMainTextureTransformProperty,
        {kTilingXInit * TilingXMultiplier, 1, kWidthsPerSecond * engine::Time::GameTime(), 0});
}

void WaterPlane::OnStart() {
    mesh = GetComponent<engine::SurfaceRenderer>()->OwnMesh();
    baseVertices = mesh->m_vertices;
}

float WaterPlane::WaveHeight(Vector3 rest, float time) const {
    // The factors multiply into the scale, and with both switches off the height is 0. With a
    // scale of 2, sines of 0.5 and noise of 0.6 give 0.6.
    float height = isSin || isPerlin ? scale : 0;
    if (isSin)
        height *= std::sin(rest.x + time * sinSpeedX) * std::sin(rest.z + time * sinSpeedZ);
    if (isPerlin)
        height *= engine::PerlinNoise(rest.x + time * perlinSpeedX, rest.z + time * perlinSpeedZ);
    return height;
}

void WaterPlane::OnUpdate() {
    const float time = engine::Time::GameTime();
    // Starting again from the rest positions keeps the heights of successive frames from piling
    // up.
    mesh->m_vertices = baseVertices;
    for (Vector3& vertex : mesh->m_vertices)
        vertex.y += WaveHeight(vertex, time);
    mesh->RecalculateBounds();
    if (recalculateNormals)
        mesh->RecalculateNormals();
}

}  // namespace kavo
