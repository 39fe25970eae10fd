/*
 * Makes the window classes known by name, to the engine's class registry and to the script module.
 * Native windows go only into the registry, together with the action and view methods that can be
 * called by name. Script windows go into both: the registry gets their two flags as fields, and
 * the module gets the methods and callbacks that scripts use. RegisterWindows is the single entry
 * point for both halves.
 */
#include "platform/engine/class_registry.h"
#include "platform/engine/render/camera.h"
#include "platform/script/module.h"
#include "ui/framework/bindings.h"
#include "ui/framework/windows/form.h"
#include "ui/framework/windows/test_ui_window.h"
#include "ui/framework/windows/view_base.h"
#include "ui/framework/windows/window_base.h"

namespace kavo {
namespace {

using engine::RegisterClass;

// The strings are the names used in messages, such as the "action_init" that WindowManager
// broadcasts, so they have to stay the same when a C++ method is renamed.
void RegisterNativeWindows() {
    RegisterClass<BaseController>("BaseController").Method("action_execute", &BaseController::action_execute);
    RegisterClass<BaseView>("BaseView");
    // The init, uninit, open and close actions are virtual, so these pointers reach a derived
    // controller's override. Several names can share one method: two of them lead to Ignore, which
    // takes no parameters.
    RegisterClass<WindowBaseCtl, BaseController>("WindowBaseCtl")
        .Method("action_init", &WindowBaseCtl::action_init)
        .Method("action_uninit", &WindowBaseCtl::action_uninit)
        .Method("action_open", &WindowBaseCtl::action_open)
        .Method("action_close", &WindowBaseCtl::action_close)
        .Method("action_gem_btn", &WindowBaseCtl::JustRender)
        .Method("action_adv_click_btn", &WindowBaseCtl::Ignore)
        .Method("action__d_adv_item", &WindowBaseCtl::Ignore)
        .Method("action_refresh_adv_window", &WindowBaseCtl::action_refresh_adv_window);
    // view_gem_btn, view_set_adv_info and view_refresh_adv_window are not virtual; a method of the
    // same name in a derived view is not reached through these pointers.
    RegisterClass<WindowBaseView, BaseView>("WindowBaseView")
        .Method("view_init", &WindowBaseView::view_init)
        .Method("view_uninit", &WindowBaseView::view_uninit)
        .Method("view_open", &WindowBaseView::view_open)
        .Method("view_close", &WindowBaseView::view_close)
        .Method("view_gem_btn", &WindowBaseView::view_gem_btn)
        .Method("view_set_adv_info", &WindowBaseView::view_set_adv_info)
        .Method("view_refresh_adv_window", &WindowBaseView::view_refresh_adv_window);
    RegisterClass<Form>("Form");
    RegisterClass<FormParam>("FormParam");
    RegisterClass<TestUIWindow>("TestUIWindow");
}

// The two flags are registered as fields under names without the "m_" prefix. Scripts get them
// only through IsOpaqueView and IsFloatView, which read and do not set.
void RegisterScriptWindows(script::Module& lua) {
    RegisterClass<ViewBase>("ViewBase")
        .Field("is_opaque_view", &ViewBase::m_is_opaque_view)
        .Field("is_float_view", &ViewBase::m_is_float_view);
    RegisterClass<ViewBaseLua, ViewBase>("ViewBaseLua");
    RegisterClass<ViewBaseNative, ViewBase>("ViewBaseNative");

    using Touch = ViewBase::TouchCallback;
    // SetCameraCallback sets a static member shared by all script windows, so a second call
    // replaces the first callback for every window. The touch callbacks and the two update
    // callbacks belong to one view each.
    lua.Class<ViewBase, engine::Component>("ViewBase")
        .Static("SetCameraCallback",
                [](decltype(ViewBase::ProcessCameraCallback) callback) { ViewBase::ProcessCameraCallback = callback; })
        .Field("UpdateCallback", &ViewBase::UpdateCallback)
        .Field("LateUpdateCallback", &ViewBase::LateUpdateCallback)
        .Method("Init", &ViewBase::Init)
        .Method("OnMessage", &ViewBase::OnMessage)
        .Method("UpdateView", &ViewBase::UpdateView)
        .Method("SetFootExtra", &ViewBase::SetFootExtra)
        .Method("GetFootExtra", &ViewBase::GetFootExtra)
        .Method("IsFullView", &ViewBase::IsFullView)
        .Method("IsOpaqueView", [](const ViewBase& view) { return view.m_is_opaque_view; })
        .Method("IsFloatView", [](const ViewBase& view) { return view.m_is_float_view; })
        .Method("GetViewCamera", &ViewBase::GetViewCamera)
        .Method("GetScrollCamera", &ViewBase::GetScrollCamera)
        .Method("GetCameraDepth", &ViewBase::GetCameraDepth)
        .Method("SetCameraDepth", &ViewBase::SetCameraDepth)
        .Method("SetCameraEnable", &ViewBase::SetCameraEnable)
        .Method("SetCameraActive", &ViewBase::SetCameraActive)
        .Method("SetTouchOtherCallback", [](ViewBase& view, Touch callback) { view.m_touch_other_callback = callback; })
        .Method("SetTouchSelfCallback", [](ViewBase& view, Touch callback) { view.m_touch_self_callback = callback; })
        .Method("ProcessCamera", &ViewBase::ProcessCamera)
        .Method("SetUICameraLayer", [](ViewBase&, Ref<Node> camera, int32_t /*layer*/, int32_t depth) {
            // Scripts pass a layer as well, but it is dropped: the camera is limited to the layer
            // its node has at that moment, so the node's layer has to be set before this call.
            ViewBase::SetUICameraLayer(camera, depth);
        });
    // Adds just the callback to what ViewBase offers. ViewBaseNative is in the class registry but
    // gets no script class of its own here.
    lua.Class<ViewBaseLua, ViewBase>("ViewBaseLua").Field("InitFinishCallback", &ViewBaseLua::InitFinishCallback);
}

}  // namespace

void RegisterWindows(script::Module& lua) {
    RegisterNativeWindows();
    RegisterScriptWindows(lua);
}

}  // namespace kavo
