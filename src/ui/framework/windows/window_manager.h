#pragma once

#include <string>
#include <string_view>

#include "platform/engine/fwd.h"

/// Owns the UI root and the pool of native windows.
namespace kavo::WindowManager {

inline constexpr std::string_view WINDOW_END = "_uiwindow";
inline constexpr std::string_view SCENE_END = "_scene";

void Init();
/// Sends "action_uninit" to every pooled window and destroys the UI root.
void UnInit();

/// The plugin's window. When it is not pooled, `force` creates it, hidden, and sends it "action_init".
Ref<Node> GetPluginTrans(std::string_view plugin_name, bool force, std::string_view node_name = "");
/// Hides and destroys the pooled window of that node name.
void RemoveWindow(std::string_view key);
/// The name, without "_uiwindow", of the window that holds the node; "" outside any.
std::string GetWindowName(Ref<Node> node);

}  // namespace kavo::WindowManager
