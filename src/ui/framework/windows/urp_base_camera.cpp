/*
 * Maintains the base camera's overlay stack through static functions that work on the one instance
 * set in `OnCreate`. Adding a camera makes it an overlay and sorts the stack again, while removing
 * one needs no sort. Cameras at or above the fight depth bypass the stack and go to the fight's
 * hooks.
 */
#include "ui/framework/windows/urp_base_camera.h"

#include "platform/widgets/event_camera.h"

namespace kavo {
namespace {

using engine::Camera;

constexpr float kFightOverlayDepth = 5000;

Ref<URPBaseCamera> _instance;

}  // namespace

Ref<URPBaseCamera> URPBaseCamera::GetInstance() {
    return _instance;
}

void URPBaseCamera::OnCreate() {
    _instance = this;
    _baseCam = GetComponent<Camera>();
    if (const auto toolkit_camera = GetNode()->GetComponentInChildren<widgets::EventCamera>())
        toolkit_camera->GetNode()->SetActive(false);
}

void URPBaseCamera::AddOverlayCamera(Ref<Camera> camera) {
    if (camera->m_depth >= kFightOverlayDepth)
        return s_add_fight_overlay ? s_add_fight_overlay(camera) : void();
    SetCameraRenderType(camera, engine::CameraRenderType::Overlay);
    // A camera may be added repeatedly but stands in the stack once.
    if (std::ranges::count(Stack(), camera) == 0)
        Stack().push_back(camera);
    UpdateOverlayCamera();
}

// Windows are still being disabled while the application quits, when either camera may already be gone.
void URPBaseCamera::RemoveOverlayCamera(Ref<Camera> camera) {
    if (camera && camera->m_depth >= kFightOverlayDepth)
        s_remove_fight_overlay ? s_remove_fight_overlay(camera) : void();
    else if (!_instance.WasDestroyed())
        std::erase(Stack(), camera);
}

void URPBaseCamera::UpdateOverlayCamera() {
    if (_instance.WasDestroyed())
        return;
    // Empty entries have to go first, since the sort reads the depth through each reference.
    // Cameras of equal depth keep their order.
    std::erase(Stack(), nullptr);
    std::ranges::stable_sort(Stack(), {}, [](Ref<Camera> camera) { return camera->m_depth; });
}

void URPBaseCamera::SetCameraRenderType(Ref<Camera> camera, engine::CameraRenderType type) {
    camera->m_render_type = type;
}

}  // namespace kavo
