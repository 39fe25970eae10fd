#pragma once

#include "platform/engine/render/property_block.h"
#include "platform/engine/render/shader.h"

namespace kavo::engine {

/// A shader and the values of its properties.
class Material final : public Object, public PropertyBlock {
public:
    /// Named after the shader. Without one it uses the default shader.
    explicit Material(Ref<Shader> shader = {});

    /// A new material with the same name, shader and values.
    Ref<Material> Copy() const;

    /// Never empty: the default shader stands in for a missing one.
    Ref<Shader> GetShader() const { return m_shader ? m_shader : Shader::Find(Shader::kDefault); }
    void SetShader(Ref<Shader> shader) { m_shader = shader; }

    /// The shader's, until one is set; -1 returns to it.
    int32_t RenderQueue() const { return m_render_queue == -1 ? GetShader()->m_render_queue : m_render_queue; }
    void SetRenderQueue(int32_t queue) { m_render_queue = queue; }

    Color MainColor() const { return GetColor(kColorProperty, kWhite); }
    void SetMainColor(Color color) { SetColor(kColorProperty, color); }
    Ref<Texture> MainTexture() const { return GetTexture(kMainTextureProperty); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(kMainTextureProperty, texture); }

private:
    friend class Renderer;

    /// The renderer whose own copy this is.
    Ref<Object> m_owner;
    Ref<Shader> m_shader;
    int32_t m_render_queue = -1;
};

}  // namespace kavo::engine
