#pragma once

#include <string>
#include <string_view>

#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"

/// Small widget chores of native code. A missing node changes nothing and reads as empty.
namespace kavo::UiUtil {

/// An HTML colour such as "#c7c8c8ff"; white for any other text.
Color IntToColor(std::string_view c);
/// The markup tag, such as "[FF7F00]".
std::string ColorToString(Color color);

/// These act on the first label or slider at or below the node. A missing slider is logged.
void SetLabel(Ref<Node> trans, std::string label);
std::string GetLabel(Ref<Node> trans);
void SetSlider(Ref<Node> root, float val);
float GetSlider(Ref<Node> root);

/// Puts `obj` at the parent's origin, unturned and unscaled.
void SetParent(Ref<Node> obj, Ref<Node> parent);

/// Gives the node's widget the size of its texture.
void MakePixelPerfect(Ref<Node> icon_tran);
/// The same, scaled so that the longer side is `max_size`.
void AdjustToMaxSize(Ref<Node> icon_tran, float max_size);
/// The same for the first texture widget at or below the node, times `size`.
void SetObjAdaptTexture(Ref<Node> go, float size);

/// Puts the subtree on the layer, and has its root's camera see and touch only that layer.
void SetUICameraLayer(Ref<Node> scroll_view_camera, int32_t layer);

}  // namespace kavo::UiUtil
