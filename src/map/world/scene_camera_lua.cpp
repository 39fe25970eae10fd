/*
 * Makes the scene camera, its pointer record and the scene event handle known to the engine's
 * class registry and to Lua. Both sides work by name: each entry pairs a string with a pointer to
 * a C++ member. The registry gets a short list of settings, while the Lua bindings also open up
 * the live touch state, the events and the input-processing methods. No camera is created or read
 * here; the code is one run of registrations that keeps no state of its own.
 */
#include "platform/engine/class_registry.h"
#include "platform/engine/render/camera.h"
#include "platform/script/module.h"
#include "ui/facade/components/scene_camera.h"

namespace kavo {

// Renaming a C++ member is caught at compile time through its member pointer, but the string
// beside it is not checked. A changed string compiles and then breaks the scripts that still use
// the old name.
void BindSceneCamera(script::Module& lua) {
    using Cam = SceneCamera;
    using Pointer = Cam::MouseOrTouch;
    // These eight settings are listed again in the Lua class further down. The two lists are
    // independent, so a new setting has to be added to both to be known on both sides; debug, for
    // one, is bound for Lua and not listed here.
    engine::RegisterClass<SceneCamera>("SceneCamera")
        .Field("eventReceiverMask", &Cam::eventReceiverMask)
        .Field("allowMultiTouch", &Cam::allowMultiTouch)
        .Field("mouseDragThreshold", &Cam::mouseDragThreshold)
        .Field("mouseClickThreshold", &Cam::mouseClickThreshold)
        .Field("touchDragThreshold", &Cam::touchDragThreshold)
        .Field("touchClickThreshold", &Cam::touchClickThreshold)
        .Field("scrollAxisName", &Cam::scrollAxisName)
        .Field("fallThrough", &Cam::fallThrough);
    // The registry entry names two methods and no field; the handle's SceneCamera field is bound
    // for Lua alone.
    engine::RegisterClass<OnSceneEventHandle>("OnSceneEventHandle")
        .Method("OnClick", &OnSceneEventHandle::OnClick)
        .Method("OnPress", &OnSceneEventHandle::OnPress);

    // The dotted names mirror the C++ nesting, which keeps these enums apart from others that
    // might share their short names.
    lua.Enum<Cam::ControlScheme>("SceneCamera.ControlScheme");
    lua.Enum<Cam::ClickNotification>("SceneCamera.ClickNotification");
    // Bound without a base class, unlike the two components below, so scripts get none of the
    // component members on it. deltaTime is bound as a method and has to be called, while the
    // other entries are read as fields.
    lua.Class<Pointer>("SceneCamera.MouseOrTouch")
        .Field("pos", &Pointer::pos)
        .Field("lastPos", &Pointer::lastPos)
        .Field("delta", &Pointer::delta)
        .Field("totalDelta", &Pointer::totalDelta)
        .Field("pressedCam", &Pointer::pressedCam)
        .Field("last", &Pointer::last)
        .Field("current", &Pointer::current)
        .Field("pressed", &Pointer::pressed)
        .Field("dragged", &Pointer::dragged)
        .Field("pressTime", &Pointer::pressTime)
        .Field("clickTime", &Pointer::clickTime)
        .Field("clickNotification", &Pointer::clickNotification)
        .Field("touchBegan", &Pointer::touchBegan)
        .Field("pressStarted", &Pointer::pressStarted)
        .Field("dragStarted", &Pointer::dragStarted)
        .Method("deltaTime", &Pointer::deltaTime);
    // currentCamera and the three onAll events go through the static forms because they belong to
    // the class and are shared by its cameras; currentTouch, currentTouchID and the rest of the
    // fields belong to one camera. currentRay and cachedCamera are given a getter and no setter,
    // so they are for reading.
    lua.Class<Cam, engine::Component>("SceneCamera")
        .Event("onScreenResize", &Cam::onScreenResize)
        .Field("eventReceiverMask", &Cam::eventReceiverMask)
        .Field("debug", &Cam::debug)
        .Field("allowMultiTouch", &Cam::allowMultiTouch)
        .Field("mouseDragThreshold", &Cam::mouseDragThreshold)
        .Field("mouseClickThreshold", &Cam::mouseClickThreshold)
        .Field("touchDragThreshold", &Cam::touchDragThreshold)
        .Field("touchClickThreshold", &Cam::touchClickThreshold)
        .Field("scrollAxisName", &Cam::scrollAxisName)
        .Field("lastTouchPosition", &Cam::lastTouchPosition)
        .Field("curTouchPosition", &Cam::curTouchPosition)
        .Field("lastWorldPosition", &Cam::lastWorldPosition)
        .Field("lastHit", &Cam::lastHit)
        .StaticField("currentCamera", &Cam::currentCamera)
        .Field("currentScheme", &Cam::currentScheme)
        .Field("currentTouchID", &Cam::currentTouchID)
        .Field("currentKey", &Cam::currentKey)
        .Field("currentTouch", &Cam::currentTouch)
        .Field("fallThrough", &Cam::fallThrough)
        .Event("onClick", &Cam::onClick)
        .Event("onDoubleClick", &Cam::onDoubleClick)
        .Event("onHover", &Cam::onHover)
        .Event("onPress", &Cam::onPress)
        .Event("onScroll", &Cam::onScroll)
        .Event("onDrag", &Cam::onDrag)
        .Event("onDragStart", &Cam::onDragStart)
        .Event("onDragOver", &Cam::onDragOver)
        .Event("onDragOut", &Cam::onDragOut)
        .Event("onDragEnd", &Cam::onDragEnd)
        .Event("onDrop", &Cam::onDrop)
        .Event("onKey", &Cam::onKey)
        .Event("onMouseMove", &Cam::onMouseMove)
        .Event("onScale", &Cam::onScale)
        .Event("onScaleStart", &Cam::onScaleStart)
        .Event("onScaleEnd", &Cam::onScaleEnd)
        .StaticEvent("onAllClick", &Cam::onAllClick)
        .StaticEvent("onAllDragStart", &Cam::onAllDragStart)
        .StaticEvent("onAllDragEnd", &Cam::onAllDragEnd)
        .Field("controller", &Cam::controller)
        .Field("activeTouches", &Cam::activeTouches)
        .Field("isDragging", &Cam::isDragging)
        .Field("isZooming", &Cam::isZooming)
        .Field("hoveredObject", &Cam::hoveredObject)
        .Property("currentRay", &Cam::currentRay)
        .Property("cachedCamera", &Cam::cachedCamera)
        .Method("IsPressed", &Cam::IsPressed)
        .Method("Raycast", &Cam::Raycast)
        .Method("GetMouse", &Cam::GetMouse)
        .Method("GetTouch", &Cam::GetTouch)
        .Method("RemoveTouch", &Cam::RemoveTouch)
        .Method("SetTouchOtherCallback", &Cam::SetTouchOtherCallback)
        .Method("ProcessMouse", &Cam::ProcessMouse)
        .Method("ProcessTouches", &Cam::ProcessTouches)
        .Method("ProcessTouch", &Cam::ProcessTouch)
        .Method("GetActiveHeight", &Cam::GetActiveHeight)
        .Method("GetCameraSize", &Cam::GetCameraSize)
        .Method("SetCameraSize", &Cam::SetCameraSize);
    // OnClick and OnPress appear in the registry entry above too, so renaming either one means
    // changing both chains.
    lua.Class<OnSceneEventHandle, engine::Component>("OnSceneEventHandle")
        .Field("SceneCamera", &OnSceneEventHandle::SceneCamera)
        .Method("OnClick", &OnSceneEventHandle::OnClick)
        .Method("OnPress", &OnSceneEventHandle::OnPress);
}

}  // namespace kavo
