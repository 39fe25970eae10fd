#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"
#include "ui/framework/windows/ui_camera_maneger.h"

namespace kavo {

class QZScrollView;
namespace Xml2Prefab {
struct RenderTree;
}

/// The root component of a window that the scripts drive. The window brings its own camera, the child "UICamera", and
/// borrows only a layer and a depth; it shows once the scripts call `SetCameraDepth` or `ProcessCamera`.
class ViewBase : public engine::Component {
public:
    using TouchCallback = Delegate<void(Ref<Node>)>;

    /// Hears every script window's cameras being shown or hidden.
    static inline Delegate<void(Ref<Node>, Ref<ViewBase>, bool)> ProcessCameraCallback;

    /// Fits the layout to the screen and finds the cameras, once.
    void Init();
    virtual bool OnMessage(std::string_view /*message*/, const Params& /*param*/) { return true; }
    void UpdateView();

    /// The height of "foot/foot_extra_height_root" in the pages of a full view.
    void SetFootExtra(float height);
    float GetFootExtra() const;
    /// It has a page with a head, a body and a foot.
    bool IsFullView() const { return m_is_full_view; }

    Ref<engine::Camera> GetViewCamera() const { return m_camera; }
    Ref<engine::Camera> GetScrollCamera(std::string_view name) const;
    int32_t GetCameraDepth() const;
    void SetCameraDepth(int32_t depth);
    void ProcessCamera(bool show);
    /// Switches touches and dragging, for the window and its scroll views.
    void SetCameraEnable(bool enabled);
    /// Switches their drawing.
    void SetCameraActive(bool active);
    /// Limits the camera to its node's present layer.
    static void SetUICameraLayer(Ref<Node> camera, int32_t depth);

    void OnUpdate() override;
    void OnLateUpdate() override { LateUpdateCallback(); }
    void OnDisable() override { ProcessCamera(false); }
    void OnQuit() override { ProcessCameraCallback = nullptr; }

    Action UpdateCallback;
    Action LateUpdateCallback;
    /// When a touch begins outside or inside the window; they get the node that was hit.
    TouchCallback m_touch_other_callback;
    TouchCallback m_touch_self_callback;
    /// Only the scripts read these.
    bool m_is_opaque_view = false;
    bool m_is_float_view = false;

private:
    void AdaptToScreen();
    void TakeSlot();
    void UpdateAllURPOverlayCamera(bool show);
    void ReportTouch(Vector2 position);
    std::vector<Ref<QZScrollView>> ScrollViews() const;

    CameraSlot m_camera_obj;
    int32_t m_window_depth = -1;
    std::shared_ptr<Xml2Prefab::RenderTree> m_render_tree;
    std::vector<Ref<QZScrollView>> m_views;
    Ref<engine::Camera> m_camera;
    Ref<widgets::EventCamera> m_ui_camera;
    int32_t m_inner_cam_depth = 0;
    bool m_is_full_view = false;
    bool m_is_init = false;
    bool _hasAddURPOverlay = false;
};

/// The clicks and presses of its window go to the scripts' callbacks instead of the bus.
class ViewBaseLua final : public ViewBase {
public:
    void OnCreate() override;
    void OnStart() override;

    /// Called once, after the first `Init`.
    Action InitFinishCallback;
};

class ViewBaseNative final : public ViewBase {};

}  // namespace kavo
