/*
 * Connects the facade to the rest of the program in one call. It points the InterfaceHooks at RIVO
 * functions, so that code calling through the hooks reaches them, and then registers the layout,
 * window component and RIVO bindings with the given Lua module.
 */
#include "ui/facade/register.h"

#include "resources/facade/interface_hooks.h"
#include "ui/facade/bindings.h"
#include "ui/facade/rivo/clipping.h"
#include "ui/facade/rivo/nodes.h"
#include "ui/facade/rivo/particles.h"

namespace kavo {

void RegisterFacade(script::Module& lua) {
    InterfaceHooks::s_add_child = RIVO::AddChild;
    InterfaceHooks::s_destroy_children_when_frame_end = RIVO::DestroyChildrenWhenFrameEnd;
    InterfaceHooks::s_adapt_particles = [](Ref<Node> node) { RIVO::AdaptParticles(node); };
    InterfaceHooks::s_update_clip = RIVO::UpdateClip;
    InterfaceHooks::s_set_active = [](bool active, Ref<Node> node) { RIVO::SetActive(active, node); };
    InterfaceHooks::s_get_active = [](Ref<Node> node) { return RIVO::GetActive(node); };
    RegisterLayout(lua);
    RegisterWindowComponents(lua);
    RIVO::BindCore(lua);
    RIVO::BindWidgets(lua);
    RIVO::BindEffects(lua);
    RIVO::BindViews(lua);
}

}  // namespace kavo
