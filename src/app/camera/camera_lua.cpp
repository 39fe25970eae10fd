/*
 * Makes the camera components known to the engine by name, with the fields it may set, and opens
 * one of them to the scripts.
 */
#include "app/camera/camera_viewport_editor.h"
#include "app/camera/fixed_render_camera.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "ui/framework/windows/urp_base_camera.h"

namespace kavo {

void RegisterCameras(script::Module& lua) {
    engine::RegisterClass<URPBaseCamera>("URPBaseCamera");
    engine::RegisterClass<FixedRenderCamera>("FixedRenderCamera").Field("FPS", &FixedRenderCamera::FPS);
    engine::RegisterClass<CameraViewportEditor>("CameraViewportEditor")
        .Field("upperDistance", &CameraViewportEditor::upperDistance)
        .Field("lowerDistance", &CameraViewportEditor::lowerDistance);

    // Only this class is given to the scripts, and only through static functions, so they need no
    // camera object to call them. The other two are registered with the engine alone, and their
    // names must stay in step with whatever refers to them.
    lua.Class<URPBaseCamera, engine::Component>("URPBaseCamera")
        .Static("GetInstance", &URPBaseCamera::GetInstance)
        .Static("AddOverlayCamera", &URPBaseCamera::AddOverlayCamera)
        .Static("RemoveOverlayCamera", &URPBaseCamera::RemoveOverlayCamera)
        .Static("UpdateOverlayCamera", &URPBaseCamera::UpdateOverlayCamera)
        .Static("SetCameraRenderType", &URPBaseCamera::SetCameraRenderType);
}

}  // namespace kavo
