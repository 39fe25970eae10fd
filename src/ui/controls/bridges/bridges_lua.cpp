/*
 * Makes the bridge components known in two places: the engine's class registry and the Lua module.
 * RegisterBridges is the way in and runs the three steps in turn, first the engine classes, then
 * the bridges that report through a shared callback, then the listeners with callbacks of their
 * own. The strings are the names that the outside uses, so renaming a C++ member leaves them
 * valid, while changing a string breaks whatever refers to it.
 */
#include "platform/engine/animation/animator.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "ui/controls/bindings.h"
#include "ui/controls/bridges/animator_events.h"
#include "ui/controls/bridges/canvas_bridges.h"
#include "ui/controls/bridges/on_click_handle.h"
#include "ui/controls/bridges/on_click_poly_handle.h"
#include "ui/controls/bridges/on_drag_handle.h"
#include "ui/controls/bridges/on_press_handle.h"
#include "ui/controls/bridges/on_ui_event_handle.h"
#include "ui/controls/bridges/qz_drag.h"

namespace kavo {
namespace {

using engine::Component;
using engine::RegisterClass;

// Some classes get only this engine registration and no Lua class from RegisterBridges:
// OnClickPolyHandle, UIDragListener, IrregularButton, AnimatorEventBridge and
// QZCSharpAnimatorEvent.
void RegisterComponents() {
    RegisterClass<OnClickHandle>("OnClickHandle")
        .Field("trigger", &OnClickHandle::trigger)
        .Field("delay", &OnClickHandle::delay)
        .Field("style", &OnClickHandle::style);
    RegisterClass<OnPressHandle>("OnPressHandle");
    RegisterClass<OnDragHandle>("OnDragHandle");
    // This class is abstract, since Deliver is pure virtual. It is registered for the field and
    // method that its two subclasses share, and they name it as their base instead of listing
    // these again.
    RegisterClass<AnimatorEventBridge>("AnimatorEventBridge")
        .Field("animator", &AnimatorEventBridge::animator)
        .Method("TriggerEvent", &AnimatorEventBridge::TriggerEvent);
    RegisterClass<QZAnimatorEvent, AnimatorEventBridge>("QZAnimatorEvent");
    RegisterClass<QZCSharpAnimatorEvent, AnimatorEventBridge>("QZCSharpAnimatorEvent");
    RegisterClass<OnClickPolyHandle>("OnClickPolyHandle").Field("pc2ds", &OnClickPolyHandle::pc2ds);
    RegisterClass<OnUIEventHandle>("OnUIEventHandle");
    RegisterClass<UIDragListener>("UIDragListener");
    RegisterClass<IrregularButton>("IrregularButton");
    RegisterClass<QZDrag>("QZDrag").Field("CanCallBackDistance", &QZDrag::CanCallBackDistance);
}

// The callback setters are static: a script sets one function for all components of a type and
// tells the nodes apart by the arguments it receives.
void BindMessageBridges(script::Module& lua) {
    lua.Enum<OnClickHandle::Trigger>("OnClickHandle.Trigger");
    lua.Class<OnClickHandle, Component>("OnClickHandle")
        .Static("SetClickCallback", &OnClickHandle::SetClickCallback)
        .Field("trigger", &OnClickHandle::trigger)
        .Field("delay", &OnClickHandle::delay)
        .Field("style", &OnClickHandle::style);
    lua.Class<OnPressHandle, Component>("OnPressHandle").Static("SetPressCallback", &OnPressHandle::SetPressCallback);
    lua.Class<OnDragHandle, Component>("OnDragHandle").Static("SetDragCallback", &OnDragHandle::SetDragCallback);
    // Bound directly under Component, because AnimatorEventBridge has no Lua class here. That is
    // why the inherited TriggerEvent is listed again.
    lua.Class<QZAnimatorEvent, Component>("QZAnimatorEvent")
        .Static("SetAnimCallback", &QZAnimatorEvent::SetAnimCallback)
        .Method("TriggerEvent", &QZAnimatorEvent::TriggerEvent);
}

// Here the callbacks are fields that scripts assign on a component, in contrast to the static
// setters of the message bridges.
void BindListeners(script::Module& lua) {
    auto events = lua.Class<OnUIEventHandle, Component>("OnUIEventHandle");
    events.Field("onClick", &OnUIEventHandle::onClick)
        .Field("onPress", &OnUIEventHandle::onPress)
        .Field("onScroll", &OnUIEventHandle::onScroll)
        .Field("onDrag", &OnUIEventHandle::onDrag)
        .Field("onDragStart", &OnUIEventHandle::onDragStart)
        .Field("onDragOver", &OnUIEventHandle::onDragOver)
        .Field("onDragOut", &OnUIEventHandle::onDragOut)
        .Field("onDragEnd", &OnUIEventHandle::onDragEnd);
    // A script function serves as any delegate, so making one of these types gives the function back.
    for (const char* type : {"VoidDelegate", "BoolDelegate", "FloatDelegate", "VectorDelegate", "ObjectDelegate"})
        events.Static(type, [](script::Function function) { return function; });

    lua.Class<QZDrag, Component>("QZDrag")
        .Field("DragLeftCallback", &QZDrag::DragLeftCallback)
        .Field("DragRightCallback", &QZDrag::DragRightCallback)
        .Field("CanCallBackDistance", &QZDrag::CanCallBackDistance)
        .Method("SetCallback", &QZDrag::SetCallback)
        .Method("OnPress", &QZDrag::OnPress);
}

}  // namespace

void RegisterBridges(script::Module& lua) {
    RegisterComponents();
    BindMessageBridges(lua);
    BindListeners(lua);
}

}  // namespace kavo
