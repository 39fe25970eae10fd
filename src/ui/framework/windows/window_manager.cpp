/*
 * Creates native windows on demand and keeps them in a pool below one UI root. GetPluginTrans
 * looks a window up by its node name and, when forced, instantiates the template for the screen's
 * shape, pools it hidden and announces it with "action_init". Before the pool takes another
 * window, WindowPreAddCallback clears out hidden ones if the limit is reached. The pool and the
 * root live in s_state, so Init has to run before windows are asked for, and UnInit ends their
 * use.
 */
#include "ui/framework/windows/window_manager.h"

#include "base/console.h"
#include "base/restart_state.h"
#include "base/text.h"
#include "core/bus/msg_manager.h"
#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "platform/engine/device.h"
#include "resources/legacy/resource_manager.h"
#include "resources/pools/object_pool.h"
#include "ui/framework/windows/window_base.h"

namespace kavo::WindowManager {
namespace {

// Both the pool's size and the count at which WindowPreAddCallback starts to clear: with 6 windows
// pooled it returns at once, with 7 it deletes hidden ones.
constexpr int32_t MAX_WINDOW_NUM = 7;
constexpr const char* s_root_name = "prefab/ui/UI_root";
constexpr const char* s_window_path = "prefab/ui/ui_window/";
constexpr const char* s_window_ipad_path = "prefab/ui/ui_window_ipad/";
constexpr const char* s_window_other_path = "prefab/ui/ui_window_other/";
/// Height over width; screens between the two use the default templates.
constexpr double kSquatScreen = 1.45;
constexpr double kTallScreen = 1.78;
/// The UI lies this far above the world's origin, out of the scene cameras' sight.
constexpr float kRootHeight = 100;

using Pool = ObjectPool<std::string, Ref<Node>>;

// Pairs a hidden window's node count with its pool key, for sorting.
struct NodeStat {
    int32_t node;
    std::string name;
};

/// The window pool and the UI root of one start.
struct Windows {
    Ref<Node> s_root;
    Pool s_window_pool{MAX_WINDOW_NUM};
};
RestartState<Windows> s_state;

// "Chat_uiwindow" gives "Chat".
std::string PluginOf(std::string_view node_name) {
    return ReplaceAll(node_name, WINDOW_END, "");
}

bool IsWhiteListWindow(std::string_view key) {
    return key == "Chat_uiwindow";
}

// An active window has to stay, and the white-listed one stays even while hidden. An entry whose
// window is null counts as removable unless its key is white-listed.
bool WindowCanRemove(const std::string& key, Ref<Node> window) {
    return !(window && window->ActiveSelf()) && !IsWhiteListWindow(key);
}

// A window that is still active goes back into the pool instead of being destroyed.
void WindowRemove(const std::string& key, Ref<Node> window) {
    if (window && window->ActiveSelf())
        s_state->s_window_pool.AddObject(key, window);
    else
        DestroyNow(window);
}

void WindowPreAddCallback() {
    if (s_state->s_window_pool.GetObjectSize() < MAX_WINDOW_NUM)
        return;
    // Collected first and deleted afterwards, so that the pool's hash does not change while it is
    // being walked.
    std::vector<NodeStat> hidden;
    for (const auto& [key, window] : s_state->s_window_pool.GetObjectHash()) {
        if (!window || !WindowCanRemove(key, window))
            continue;
        if (const Ref<WindowBaseView> view = window->GetComponent<WindowBaseView>())
            hidden.push_back({view->TotalNodeCount(), key});
        else
            console::LogError("PREFAB_ERROR_NO_WindowBaseView:" + key);
    }
    // Largest first: windows of 120 and 300 nodes are deleted as 300, then 120. The loop does not
    // stop once there is room; it goes through the whole list. Windows without a WindowBaseView
    // never get on it.
    std::ranges::stable_sort(hidden, std::greater(), &NodeStat::node);
    for (const NodeStat& stat : hidden)
        s_state->s_window_pool.DeleteObject(stat.name);
}

// A 2048 by 1536 portrait screen has a ratio of 1.33 and tries the ipad template; 1920 by 1080
// gives 1.778, just under the tall limit, and uses the default; 2340 by 1080 gives 2.17 and tries
// the other folder. A null result there falls back to the default template.
Ref<Node> InstantiateWindow(const std::string& name) {
    const double ratio = static_cast<double>(engine::Screen::Height()) / engine::Screen::Width();
    Ref<Node> window;
    if (ratio < kSquatScreen) {
        console::LogWarning("Load ipad window:" + name);
        window = ResourceManager::LoadInstantiate(s_window_ipad_path + name);
    } else if (ratio > kTallScreen) {
        console::LogWarning("Load other window" + name);
        window = ResourceManager::LoadInstantiate(s_window_other_path + name);
    }
    return window ? window : ResourceManager::LoadInstantiate(s_window_path + name);
}

}  // namespace

void Init() {
    s_state.Reset();
    // The callbacks are set before any window can be added, so the limits hold from the first one.
    s_state->s_window_pool.HandlePreAddCallback = WindowPreAddCallback;
    s_state->s_window_pool.CanRemove = WindowCanRemove;
    s_state->s_window_pool.HandleRemove = WindowRemove;
    s_state->s_root = ResourceManager::LoadInstantiate(s_root_name);
    s_state->s_root->SetLocalPosition(s_state->s_root->LocalPosition() + Vector3(0, kRootHeight, 0));
    UICameraManeger::Init(s_state->s_root);
}

void UnInit() {
    // Sent before the pool is cleared, while the windows are still there to answer.
    for (const std::string& key : s_state->s_window_pool.GetObjectHash().Keys())
        MsgManager::Broadcast(MsgHelper::Action(PluginOf(key), "action_uninit"));
    s_state->s_window_pool.Clear();
    DestroyNow(s_state->s_root);
    s_state.Reset();
}

// Without a node name, plugin "Chat" is looked up as "Chat_uiwindow". A failed load returns null
// and pools nothing, so the next forced call tries again.
Ref<Node> GetPluginTrans(std::string_view plugin_name, bool force, std::string_view node_name) {
    const std::string name = node_name.empty() ? std::string(plugin_name).append(WINDOW_END) : std::string(node_name);
    Ref<Node> window = s_state->s_window_pool[name];
    if (window || !force)
        return window;

    window = InstantiateWindow(name);
    if (!window) {
        Debuger::LogError(std::string("[GetPluginTrans]: window not exist! : ").append(plugin_name));
        return {};
    }
    window->SetParent(s_state->s_root, Keep::Local);
    window->SetLocalScale(Vector3(1));
    window->SetLocalPosition(Vector3(0));
    // Pooled before "action_init" goes out, so that a lookup made by its handler finds this window
    // instead of creating a second one.
    s_state->s_window_pool.AddObject(name, window);
    Util::SetActive(window, false);
    MsgManager::Broadcast(MsgHelper::Action(plugin_name, "action_init"), {{"trans", window}});
    return window;
}

void RemoveWindow(std::string_view key) {
    const std::string name(key);
    if (const Ref<Node> window = s_state->s_window_pool[name]) {
        // Hidden first, because WindowCanRemove refuses an active window and WindowRemove would
        // put it back in the pool.
        Util::SetActive(window, false);
        s_state->s_window_pool.DeleteObject(name);
    }
}

// Starts at the node itself and climbs, so the nearest enclosing window wins. A null node gives
// "".
std::string GetWindowName(Ref<Node> node) {
    while (node && !node->Name().ends_with(WINDOW_END))
        node = node->Parent();
    return node ? PluginOf(node->Name()) : "";
}

}  // namespace kavo::WindowManager
