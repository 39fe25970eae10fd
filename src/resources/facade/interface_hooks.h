#pragma once

#include <string>

#include "base/error.h"
#include "platform/engine/fwd.h"

/// What the resources do to the interface's nodes and icons when they place what they loaded. The interface stands
/// above the resources, so it sets these at its registration (`RegisterFacade`, `RegisterFramework` and
/// `RegisterControls`); until then using one raises.
namespace kavo::InterfaceHooks {

/// As `RIVO.AddChild`, `RIVO.DestroyChildrenWhenFrameEnd`, `RIVO.AdaptParticles` and `RIVO.UpdateClip`.
inline Ref<Node> (*s_add_child)(Ref<Node> parent, Ref<Node> prefab) = nullptr;
inline void (*s_destroy_children_when_frame_end)(Ref<Node> parent) = nullptr;
inline void (*s_adapt_particles)(Ref<Node> node) = nullptr;
inline void (*s_update_clip)(Ref<Node> node) = nullptr;
/// As `RIVO.SetActive` and `RIVO.GetActive`.
inline void (*s_set_active)(bool active, Ref<Node> node) = nullptr;
inline bool (*s_get_active)(Ref<Node> node) = nullptr;
/// Gives a placed view the component through which its window's scripts reach it.
inline void (*s_make_view)(Ref<Node> view) = nullptr;

/// The icon that a node's icon component asks for, through `wanted`; false when it has no icon component.
inline bool (*s_wanted_icon)(Ref<Node> node, std::string& wanted) = nullptr;
/// The icon loader's start, stop and load (`IconCtrl`).
inline void (*s_icons_init)() = nullptr;
inline void (*s_icons_uninit)() = nullptr;
inline bool (*s_load_icon)(Ref<Node> node, const std::string& icon_name, bool is_default) = nullptr;

/// The hook, which must be set.
template <class Hook>
Hook Need(Hook hook) {
    return Require(hook, "the interface's registration");
}

}  // namespace kavo::InterfaceHooks
