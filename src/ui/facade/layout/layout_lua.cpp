/*
 * Makes the layout box and its two enums known to the engine's class registry and to Lua. Both
 * registrations go through AddFields, so a field added there reaches templates and scripts alike.
 */
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "ui/facade/bindings.h"
#include "ui/facade/layout/render_container.h"

namespace kavo {
namespace {

/// Templates and scripts know the same fields.
template <class Builder>
Builder AddFields(Builder builder) {
    // The private lift state of the box is not listed. Fields are bound as plain members, so
    // writing m_size or m_margin does not by itself set m_is_dirty.
    return builder.Field("m_name", &RenderContainer::m_name)
        .Field("m_id", &RenderContainer::m_id)
        .Field("m_margin", &RenderContainer::m_margin)
        .Field("m_size", &RenderContainer::m_size)
        .Field("m_auto_width", &RenderContainer::m_auto_width)
        .Field("m_auto_height", &RenderContainer::m_auto_height)
        .Field("m_is_dirty", &RenderContainer::m_is_dirty)
        .Field("m_layout_type", &RenderContainer::m_layout_type)
        .Field("m_border", &RenderContainer::m_border)
        .Field("m_align", &RenderContainer::m_align)
        .Field("m_pivot", &RenderContainer::m_pivot)
        .Field("m_is_size_ingore_margin", &RenderContainer::m_is_size_ingore_margin)
        .Field("m_is_child_ignore", &RenderContainer::m_is_child_ignore)
        .Field("m_padding", &RenderContainer::m_padding);
}

}  // namespace

void RegisterLayout(script::Module& lua) {
    AddFields(engine::RegisterClass<RenderContainer>("RenderContainer"));
    // ForceRefresh is added for scripts only, after the shared fields, on the builder that
    // AddFields hands back.
    AddFields(lua.Class<RenderContainer, engine::Component>("RenderContainer"))
        .Method("ForceRefresh", &RenderContainer::ForceRefresh);
    lua.Enum<LayoutType>("LayoutType");
    lua.Enum<Anchor>("Anchor");
}

}  // namespace kavo
