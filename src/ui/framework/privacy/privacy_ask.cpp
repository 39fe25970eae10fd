/*
 * Shows the privacy notice in a window and runs a callback once the player agrees. The controller
 * takes the callback from the opening parameters and has the view rendered; agreeing runs it and
 * then closes the window through the message bus. The view shows its long text through a second
 * camera, which follows the window's own camera, lies one step above it and belongs to the overlay
 * cameras only while the notice is open. Initialisation must come first, as it finds the scroll
 * view and cameras that opening and closing use.
 */
#include "ui/framework/privacy/privacy_ask.h"

#include "core/bus/msg_manager.h"
#include "core/config/const.h"
#include "core/config/login_model.h"
#include "net/tables/data_op.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/engine/class_registry.h"
#include "platform/script/convert.h"
#include "platform/widgets/draggable_camera.h"
#include "platform/widgets/event_camera.h"
#include "ui/controls/scroll/qz_scroll_view.h"
#include "ui/controls/scroll/qz_viewport.h"
#include "ui/facade/rivo/nodes.h"
#include "ui/framework/bindings.h"
#include "ui/framework/plugins/plugin_manager.h"
#include "ui/framework/privacy/privacy_alert.h"
#include "ui/framework/windows/urp_base_camera.h"

namespace kavo {
namespace {

// More than the 100 of the login page, so the notice gets the greater depth of the two.
constexpr int32_t kDepthAboveBasic = 500;
constexpr std::string_view kContentRoot = "privacy_ask_page/pop_window_frame/info_root/content_root/";

/// A key of the server's privacy table, and its label below `kContentRoot`.
constexpr std::pair<const char*, const char*> kTexts[] = {
    {"ui1_title", "title_lb"},
    {"ui1_content", "detail_scroll_view/objects_panel/position_root/content_lb"},
    {"ui1_button", "agree_tracking_btn/agree_tracking_lb"},
};

/// Tries the system alert's callback in a test scene.
class PrivacyAlertTest final : public engine::Component {
    void OnStart() override {
        const Ref<canvas::Text> label = GetNode()->Find("Button/Text")->GetComponent<canvas::Text>();
        // The click only installs the callback; the label changes when the alert later calls it.
        GetNode()->Find("Button")->GetComponent<canvas::Button>()->m_on_click +=
            [label] { PrivacyAlert::onClickButton = [label](const std::string&) { label->SetText("已点击"); }; };
    }
};

}  // namespace

JSONObject DocmData::GetUserPrivacyJson() {
    return LoginModel::ReadLocalizedDocument("Config/doc_user_privacy_");
}

Routine PrivacyAskCtl::action_open(Params param) {
    co_await WindowBaseCtl::action_open(param);
    const Value callback = param.Get("m_ok_callback");
    // Native callers pass an Action, scripts pass a function. Unbox tells them apart, and the
    // script function is wrapped so that both are called alike later.
    _okCallback =
        callback.Unbox<Action>() ? callback.To<Action>() : script::AsDelegate<Action>(script::Function(callback));
    RenderView(param);
    co_await NextFrame();
}

Routine PrivacyAskCtl::action_close(Params param) {
    RenderView(param);
    co_await NextFrame();
}

void PrivacyAskCtl::action_agree_tracking_btn() {
    // Once for each opening: a second agreement, which reaches the notice after its close, must not run it again.
    std::exchange(_okCallback, {})();
    // The bus routes this key to the plugin "PrivacyAsk" and so back to this window. The callback
    // has already run by then.
    MsgManager::Broadcast("PrivacyAsk:action_close");
}

void PrivacyAskView::view_init(Params) {
    m_ui_container.Prepare({"detail_scroll_view", "view_camera"});
    SetWindowDepth(Const::State().LAYER_BASIC + kDepthAboveBasic);
    _scrollView = m_ui_container["detail_scroll_view"].transform()->GetComponent<QZScrollView>();
    // Called here by hand, so that the scroll view is set up before view_open updates it.
    _scrollView->Start();
    _cameraTrans = m_ui_container["view_camera"].transform();
    _uiCamera = _cameraTrans->GetComponent<widgets::EventCamera>();
    _cameraTrans->GetComponent<QZViewport>()->sourceCamera = WindowCamera();
    const auto draggable = _cameraTrans->GetComponent<widgets::DraggableCamera>();
    // Measured before the constraint is switched on, which holds the camera within these bounds.
    draggable->MeasureBounds();
    draggable->ConstrainToBounds(true);
}

Routine PrivacyAskView::view_open(Params) {
    RIVO::SetActive(true, GetNode());
    // Both cameras stay off for the first frame after activation. They come back in the same step
    // that writes the texts, so the window is not drawn with its old ones.
    SetCameraActive(false);
    co_await NextFrame();

    SetCameraActive(true);
    for (const auto& [key, path] : kTexts)
        SetSelfText(DataOp::GetUserPrivacyValueByKey(key), std::string(kContentRoot) + path);
    // Each showing may bring another camera out of the pool.
    _cameraTrans->GetComponent<QZViewport>()->sourceCamera = WindowCamera();
    // Comes after the texts, because the length of the content decides how far it can scroll.
    _scrollView->UpdateView(true);
    SetCameraDepth();
    co_await NextFrame();
}

Routine PrivacyAskView::view_close(Params) {
    GetNode()->SetActive(false);
    // Undoes the AddOverlayCamera of SetCameraDepth; without it the camera of a closed window
    // would stay among the overlays.
    URPBaseCamera::RemoveOverlayCamera(ScrollCamera());
    co_return;
}

Ref<engine::Camera> PrivacyAskView::ScrollCamera() const {
    // The node "view_camera" carries this camera together with the viewport, the event camera and
    // the dragging.
    return _cameraTrans->GetComponent<engine::Camera>();
}

void PrivacyAskView::SetCameraActive(bool value) {
    ScrollCamera()->SetEnabled(value);
    WindowCamera()->SetEnabled(value);
}

// Repeated at each opening, because view_close takes the camera off the overlays.
void PrivacyAskView::SetCameraDepth() {
    const int32_t own_layer = engine::LayerMask(GetNode()->Layer());
    // One above the window, so that the scrolled text is drawn over the window's frame: a window
    // at 700 gives 701.
    ScrollCamera()->m_depth = static_cast<float>(window_depth() + 1);
    // Adds the window's layer and keeps the layers the camera already draws.
    ScrollCamera()->m_culling_mask |= own_layer;
    URPBaseCamera::AddOverlayCamera(ScrollCamera());
    // Assigned, not added: this event camera reacts to the window's layer alone.
    _uiCamera->m_receiver_mask = own_layer;
    // Needed after the depth has changed, so that input is offered to the cameras in their new
    // order.
    widgets::EventCamera::SortByDepth();
}

std::string PrivacyAskView::GetUserPrivacyString(int32_t key) const {
    // Key 7 reads the member "info" of the entry "7"; if there is none, the result is empty.
    const JSONObject text = _privacyJson[std::to_string(key)]["info"];
    return text ? text.str() : "";
}

void RegisterPrivacyWindow() {
    // Without this definition, registering the plugin "PrivacyAsk" would log that its class does
    // not exist.
    PluginManager::DefineClass("PrivacyAskCtl");
    engine::RegisterClass<PrivacyAskCtl, WindowBaseCtl>("PrivacyAskCtl")
        .Method("action_agree_tracking_btn", &PrivacyAskCtl::action_agree_tracking_btn);
    engine::RegisterClass<PrivacyAskView, WindowBaseView>("PrivacyAskView");
    engine::RegisterClass<PrivacyAlertTest>("PrivacyAlertTest");
}

}  // namespace kavo
