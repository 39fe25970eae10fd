/*
 * Names a new material after its shader and makes independent copies.
 */
#include "platform/engine/render/material.h"

namespace kavo::engine {

Material::Material(Ref<Shader> shader) : m_shader(shader) {
    SetName(GetShader()->Name());
}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = Create<Material>(m_shader);
    // Assigns the property values alone, so the copy's `m_owner` stays empty.
    static_cast<PropertyBlock&>(*copy) = *this;
    copy->m_render_queue = m_render_queue;
    copy->SetName(Name());
    return copy;
}

}  // namespace kavo::engine
