/*
 * Hands out camera depths and layers to windows and to the scroll views inside them. A window gets
 * a pooled camera, a layer and a block of `WINDOW_DEPTH` depths; a scroll view then reserves one
 * depth from the block of the window above it, shares that window's layer and is moved aside along
 * x. The window must therefore hold its slot before its scroll views ask. Returning the window's
 * slot gives back the camera, the layer and the reserved scroll depths. All of this lives in one
 * shared state that `Init` replaces, so `Init` comes before any other call.
 */
#include "ui/framework/windows/ui_camera_maneger.h"

#include <fmt/format.h>

#include "base/console.h"
#include "base/restart_state.h"
#include "base/text.h"
#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "net/log/log_util.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/event_camera.h"
#include "resources/legacy/resource_manager.h"
#include "resources/pools/obj_instantian.h"
#include "ui/facade/wrappers/ui_util.h"
#include "ui/framework/windows/window_manager.h"

namespace kavo::UICameraManeger {
namespace {

using engine::Camera;

constexpr const char* m_camera_prefab_name = "prefab/ui/UICamera";
// Both ends are included, which gives 19 layers for windows, 13 to 31.
constexpr int32_t CAMERA_BEGIN_LAYER = 13;
constexpr int32_t CAMERA_END_LAYER = 31;
// Taken when no window layer is left, and by cameras that lie in the pool.
constexpr int32_t UI_TEMP_LAYER = 12;
constexpr int32_t UI_CAMERA_DEPTH = 10;
constexpr int32_t CAMERA_BEGIN_DEPTH = 20;
constexpr float X_OFFSET = 1500;
/// From this many layers on, each new one is reported to the server.
constexpr int32_t kManyLayers = 15;

/// The cameras of one start: `Init` makes them anew.
struct Cameras {
    ObjInstantian m_ui_camera_pool;
    OrderedMap<Ref<Node>, CameraSlot> m_used_camera_dic;
    /// Every layer handed out so far, and whether it is in use.
    std::map<int32_t, bool> m_layer_status_dic;
    // Keyed by the scroll view's node, so a node that asks again finds its earlier reservation.
    OrderedMap<Ref<Node>, ScrollInfo> m_scroll_camera_dic;
    Ref<Camera> m_first_uicamera;
};
RestartState<Cameras> s_state;

void SetLocalX(Ref<Node> node, float x) {
    node->SetLocalPosition({x, node->LocalPosition().y, node->LocalPosition().z});
}

void ReportLayerCount(int32_t count) {
    std::string line = fmt::format("[Layer Alloc] {} ", count);
    for (const auto& [window, slot] : s_state->m_used_camera_dic)
        line += Value(window).ToString() + ",";
    LogUtil::OperateLog(line);
}

int32_t GetLayer() {
    // Layers in use are already true, so the exchange changes only the free one it finds. The
    // search runs from the highest layer down: with 13 to 16 handed out and 14 and 15 free, it
    // returns 15.
    for (auto entry = s_state->m_layer_status_dic.rbegin(); entry != s_state->m_layer_status_dic.rend(); ++entry)
        if (!std::exchange(entry->second, true))
            return entry->first;

    const int32_t count = CountOf(s_state->m_layer_status_dic);
    // Layers are handed out without gaps, so the count gives the next one: after three it is 16.
    // After 19 it would be 32, beyond the last layer.
    if (CAMERA_BEGIN_LAYER + count > CAMERA_END_LAYER) {
        Debuger::LogError("no free layer.");
        // This layer is never entered in the status map, so `ReuseLayer` ignores it and several
        // windows may have it at once.
        return UI_TEMP_LAYER;
    }
    if (count >= kManyLayers)
        ReportLayerCount(count);
    s_state->m_layer_status_dic[CAMERA_BEGIN_LAYER + count] = true;
    return CAMERA_BEGIN_LAYER + count;
}

void ReuseLayer(int32_t layer) {
    if (s_state->m_layer_status_dic.contains(layer))
        s_state->m_layer_status_dic[layer] = false;
}

void ReAllocationLayerDepth(CameraQueueObj& slot, int32_t depth) {
    // A window with a depth of its own choosing is marked static, and the search below passes over
    // it. With other windows at depths 20 and 34 and a static one at 500, a window that asks for 0
    // gets 34 + 14 = 48.
    slot.m_is_static_depth |= depth != 0;
    slot.m_camera_depth = depth != 0 ? depth : CAMERA_BEGIN_DEPTH;
    for (const auto& [window, other] : s_state->m_used_camera_dic)
        if (depth == 0 && other.get() != &slot && !other->m_is_static_depth)
            slot.m_camera_depth = std::max(slot.m_camera_depth, other->m_camera_depth + WINDOW_DEPTH);
    slot.m_layer = GetLayer();
}

void PlaceCamera(Ref<Node> camera, const CameraQueueObj& slot) {
    UiUtil::SetUICameraLayer(camera, slot.m_layer);
    camera->GetComponent<Camera>()->m_depth = static_cast<float>(slot.m_camera_depth);
}

void SetCamera(CameraQueueObj& slot) {
    slot.m_camera = s_state->m_ui_camera_pool.AddItem();
    slot.m_camera->SetName(fmt::format("UICamera_{}", slot.m_layer));
    slot.m_camera->GetComponent<Camera>()->SetEnabled(true);
    slot.m_camera->GetComponent<Camera>()->m_orthographic_size = 1;
    PlaceCamera(slot.m_camera, slot);
}

CameraSlot GetWindowCamera(Ref<Node> window, int32_t depth) {
    s_state->m_used_camera_dic.TryAdd(window, std::make_shared<CameraQueueObj>(window, nullptr, window));
    const CameraSlot slot = s_state->m_used_camera_dic.At(window);
    // Depth and layer come first, because `SetCamera` names and places the camera by them.
    ReAllocationLayerDepth(*slot, depth);
    SetCamera(*slot);
    widgets::EventCamera::SortByDepth();
    return slot;
}

// Walks up from the node, itself included, to the nearest one whose name contains the window
// suffix; null when there is none.
Ref<Node> GetWindowsTrans(Ref<Node> node) {
    while (node && !Contains(node->Name(), WindowManager::WINDOW_END))
        node = node->Parent();
    return node;
}

void ReCalScrollCameraPos(Ref<Node> node) {
    // Nodes already moved aside push the next one further out. If the first two both start at x 0,
    // they end up at 1500 and 3000. Positions left of zero do not count.
    float furthest = 0;
    for (const auto& [other, info] : s_state->m_scroll_camera_dic)
        if (other && other != node)
            furthest = std::max(furthest, other->LocalPosition().x);
    SetLocalX(node, furthest + node->LocalPosition().x + X_OFFSET);
}

const ScrollInfo* ReserveScrollDepth(Ref<Node> node) {
    const Ref<Node> window = GetWindowsTrans(node);
    const CameraSlot slot = s_state->m_used_camera_dic.Get(window);
    if (!slot) {
        console::Log(window ? "ERROR: not window camera queue!" : "ERROR: find window not exist!");
        return nullptr;
    }
    // A node that asks again keeps its depth and is not moved a second time.
    if (const ScrollInfo* known = s_state->m_scroll_camera_dic.Find(node))
        return known;

    // Entry 0 is true from the start, as it stands for the window's own camera. The first scroll
    // view in a window at depth 20 thus gets 21 and the thirteenth 33, just below the next
    // window's 34.
    const auto index = std::ranges::find(slot->m_depth_use_list, false) - slot->m_depth_use_list.begin();
    if (index == WINDOW_DEPTH) {
        console::Log("ERROR: Scroll view camera use over!");
        return nullptr;
    }
    At(slot->m_depth_use_list, index) = true;
    // Records the node's x before the next call moves it; `ResetPos` needs that value to put the
    // node back.
    const ScrollInfo info{node, WrappingAdd(slot->m_camera_depth, static_cast<int32_t>(index)), slot->m_layer,
                          node->LocalPosition().x};
    ReCalScrollCameraPos(node);
    return &s_state->m_scroll_camera_dic.Set(node, info);
}

void ResetPos(const ScrollInfo& info) {
    if (info.m_trans)
        SetLocalX(info.m_trans, info.m_parent_x_offset);
}

void ReturnWindowScrollCamera(CameraQueueObj& slot, bool consider_active) {
    for (const ScrollInfo& info : s_state->m_scroll_camera_dic.Values()) {
        // The distance from the window's depth tells whose reservation this is: 1 to 13 belong to
        // this window, while 0 is its own camera and the rest lie in other blocks.
        const int32_t index = WrappingSubtract(info.m_depth, slot.m_camera_depth);
        if (index <= 0 || index >= WINDOW_DEPTH || (consider_active && info.m_trans && info.m_trans->ActiveSelf()))
            continue;
        s_state->m_scroll_camera_dic.Remove(info.m_trans);
        ResetPos(info);
        At(slot.m_depth_use_list, index) = false;
    }
}

bool HasAskingNode(const CameraQueueObj& slot) {
    if (!slot.m_use_tran)
        console::Log("No such speical scroll camera");
    return static_cast<bool>(slot.m_use_tran);
}

}  // namespace

void Init(Ref<Node> root) {
    s_state.Reset();
    s_state->m_ui_camera_pool.Init(root, ResourceManager::Load(m_camera_prefab_name).As<Node>(), 0, 0, 1);

    // The first item of the pool stays out for good. With empty masks it neither draws nor
    // receives events, but gives callers of `GetUICamera` a valid camera.
    const Ref<Node> placeholder = s_state->m_ui_camera_pool.AddItem();
    placeholder->SetName("UICamera_Real");
    placeholder->GetComponent<widgets::EventCamera>()->m_receiver_mask = 0;
    s_state->m_first_uicamera = placeholder->GetComponent<Camera>();
    s_state->m_first_uicamera->m_depth = UI_CAMERA_DEPTH;
    s_state->m_first_uicamera->m_orthographic_size = 1;
    s_state->m_first_uicamera->m_culling_mask = s_state->m_first_uicamera->m_event_mask = 0;
}

CameraSlot GetCamera(Ref<Node> node, bool is_window_camera, int32_t depth) {
    if (is_window_camera)
        return GetWindowCamera(node, depth);
    // Has no window set, so `ReturnCamera` ignores such a slot. If no depth could be reserved, the
    // slot is still returned, with depth and layer 0.
    const auto answer = std::make_shared<CameraQueueObj>(nullptr, nullptr, node);
    if (const ScrollInfo* info = ReserveScrollDepth(node)) {
        answer->m_camera_depth = info->m_depth;
        answer->m_layer = info->m_layer;
    }
    return answer;
}

bool ReturnWindowCamera(Ref<Node> window, bool consider_active) {
    const CameraSlot slot = s_state->m_used_camera_dic.Get(window);
    if (!slot || !slot->m_camera)
        return s_state->m_used_camera_dic.empty();
    slot->m_camera->GetComponent<Camera>()->SetEnabled(false);
    // Moves the camera off the window's layer before that layer becomes free for another window.
    UiUtil::SetUICameraLayer(slot->m_camera, UI_TEMP_LAYER);
    s_state->m_ui_camera_pool.ReturnItem(slot->m_camera, true);
    ReturnWindowScrollCamera(*slot, consider_active);
    s_state->m_used_camera_dic.Remove(window);
    ReuseLayer(slot->m_layer);
    return true;
}

void ReturnCamera(const CameraSlot& slot, bool consider_active) {
    if (slot && slot->m_uiwindow)
        ReturnWindowCamera(slot->m_uiwindow, consider_active);
}

Ref<Camera> GetUICamera() {
    return s_state->m_first_uicamera;
}

Ref<Camera> GetUICameraByWindow(std::string_view name) {
    // Compares the names of the nodes that asked; among windows of the same name, the first in the
    // map wins.
    for (const auto& [window, slot] : s_state->m_used_camera_dic)
        if (slot->m_use_tran && slot->m_use_tran->Name() == name)
            return slot->m_camera->GetComponent<Camera>();
    return {};
}

Ref<Camera> GetUICameraByTrans(Ref<Node> node) {
    const Ref<Node> window = GetWindowsTrans(node);
    return window ? GetUICameraByWindow(window->Name()) : nullptr;
}

// Puts a node tree on the slot's layer and a camera on the slot's layer and depth, then sorts the
// event cameras again because a depth may have changed.
void SetUILayerDepth(Ref<Node> root, Ref<Node> camera, const CameraQueueObj& slot) {
    Util::SetLayer(root, slot.m_layer);
    PlaceCamera(camera, slot);
    widgets::EventCamera::SortByDepth();
}

CameraSlot HandleSpeicialCamera(Ref<Node> camera, const std::vector<ScrollInfo>& content) {
    const CameraSlot slot = GetCamera(camera, false, 0);
    SetSpeicalCamera(*slot, content);
    return slot;
}

void SetSpeicalCamera(const CameraQueueObj& slot, const std::vector<ScrollInfo>& content) {
    if (!HasAskingNode(slot))
        return;
    PlaceCamera(slot.m_use_tran, slot);
    for (const ScrollInfo& info : content) {
        // Here the recorded x serves as an offset from the camera: with the camera at 1500 and an
        // offset of 20, the content goes to 1520, so it keeps its place relative to the camera.
        SetLocalX(info.m_trans, slot.m_use_tran->LocalPosition().x + info.m_parent_x_offset);
        Util::SetLayer(info.m_trans, slot.m_layer);
    }
}

// Restores only the content's local x; its layer and the camera's position stay as they are.
void ReturnSpecialCamera(const CameraQueueObj& slot, const std::vector<ScrollInfo>& content) {
    if (HasAskingNode(slot))
        std::ranges::for_each(content, ResetPos);
}

}  // namespace kavo::UICameraManeger
