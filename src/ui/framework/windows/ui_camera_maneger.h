#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/fwd.h"

namespace kavo {

/// The depths that one window owns: its own camera's and those of 13 scroll views.
inline constexpr int32_t WINDOW_DEPTH = 14;

/// A shown window's camera slot. For a scroll view it holds only the asking node, the depth and the layer.
struct CameraQueueObj {
    Ref<Node> m_uiwindow;
    Ref<Node> m_camera;
    Ref<Node> m_use_tran;
    int32_t m_camera_depth = 0;
    int32_t m_layer = 0;
    bool m_is_static_depth = false;
    std::array<bool, WINDOW_DEPTH> m_depth_use_list{true};
};
using CameraSlot = std::shared_ptr<CameraQueueObj>;

/// A node that was moved aside for a scroll view's own camera.
struct ScrollInfo {
    Ref<Node> m_trans;
    int32_t m_depth = 0;
    int32_t m_layer = 0;
    /// Its local x before that.
    float m_parent_x_offset = 0;
};

/// Gives every shown window a camera and a layer of its own, so that windows stack by camera depth and never draw
/// each other's widgets.
namespace UICameraManeger {

/// Forgets all slots and makes its cameras under `root` from now on.
void Init(Ref<Node> root);

/// A window's slot at `depth`, or with 0 above all other windows that asked for 0; a window returns its slot before
/// it asks again. For a scroll view, a depth inside its window's range.
CameraSlot GetCamera(Ref<Node> node, bool is_window_camera, int32_t depth);
/// With `consider_active`, scroll views that are still active keep their depths. False when there was no slot.
bool ReturnWindowCamera(Ref<Node> window, bool consider_active);
void ReturnCamera(const CameraSlot& slot, bool consider_active);

/// A placeholder that draws nothing.
Ref<engine::Camera> GetUICamera();
Ref<engine::Camera> GetUICameraByWindow(std::string_view name);
Ref<engine::Camera> GetUICameraByTrans(Ref<Node> node);

void SetUILayerDepth(Ref<Node> root, Ref<Node> camera, const CameraQueueObj& slot);

/// Gives a scroll view's own camera a depth, and moves it and its content out of the window camera's sight.
CameraSlot HandleSpeicialCamera(Ref<Node> camera, const std::vector<ScrollInfo>& content);
void SetSpeicalCamera(const CameraQueueObj& slot, const std::vector<ScrollInfo>& content);
/// Moves the content back. The depth stays reserved until the window returns its slot.
void ReturnSpecialCamera(const CameraQueueObj& slot, const std::vector<ScrollInfo>& content);

}  // namespace UICameraManeger
}  // namespace kavo
