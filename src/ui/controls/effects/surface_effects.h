#pragma once

#include <vector>

#include "platform/engine/render/renderer.h"

/// Components that tune or animate the surface of their own node.
namespace kavo {

/// Sets the mip-map bias of the node's main texture, for all of its users, and removes itself.
class MipmapBiasByDeviceLevel final : public engine::Component {
public:
    void OnCreate() override;

    int32_t high_mipmapbias = 0;
    int32_t medium_mipmapbias = 1;
    int32_t low_mipmapbias = 2;

private:
    /// Logs what is missing.
    Ref<engine::Texture> FindMainTexture() const;
    int32_t BiasOfDevice() const;
};

/// Scrolls the texture of the node's line along it.
class TextureOffsetAnimation final : public engine::Component {
public:
    void OnStart() override { m_line_renderer = GetComponent<engine::LineRenderer>(); }
    void OnUpdate() override;

    float TilingXMultiplier = 1;

private:
    Ref<engine::LineRenderer> m_line_renderer;
};

/// Makes waves on the node's own copy of its mesh: sines, noise, or their product.
class WaterPlane final : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    float scale = 1;
    float sinSpeedX = 1;
    float sinSpeedZ = 1;
    float perlinSpeedX = 1;
    float perlinSpeedZ = 1;
    bool recalculateNormals = true;
    bool isSin = false;
    bool isPerlin = true;

private:
    float WaveHeight(Vector3 rest, float time) const;

    Ref<engine::Mesh> mesh;
    std::vector<Vector3> baseVertices;
};

/// Names shaders so that they load with the template; nothing reads it.
class WarmShader final : public engine::Component {
public:
    std::vector<Ref<engine::Shader>> shader_variants;
};

}  // namespace kavo
