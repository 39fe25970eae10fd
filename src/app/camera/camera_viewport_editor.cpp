/*
 * Draws a yellow outline of the camera's view on every update, from two distances that it derives
 * from the camera's height, tilt and field of view. On mobile platforms the component removes
 * itself at start.
 */
#include "app/camera/camera_viewport_editor.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/engine/device.h"
#include "platform/engine/render/debug_lines.h"

namespace kavo {
namespace {

constexpr Color kYellow{1, 0.92f, 0.016f, 1};
constexpr float kRightAngle = 90;

}  // namespace

void CameraViewportEditor::OnStart() {
    if (engine::Device::IsMobilePlatform()) {
        engine::Destroy(this);
        return;
    }
    theCamera = GetComponent<engine::Camera>();
    tx = theCamera ? theCamera->GetNode() : nullptr;
}

void CameraViewportEditor::OnUpdate() {
    if (!theCamera || !tx)
        return;
    const float height = GetNode()->Position().y;
    const float tilt = GetNode()->LocalEulerAngles().x;
    const float half_view = theCamera->m_field_of_view / 2;
    // The angle is measured from straight down. With a tilt of 30 degrees and a field of view of
    // 40, the lower edge lies at 40 degrees, about 1.31 times the height away, and the upper edge
    // at 80, about 5.76 times.
    lowerDistance = height / std::cos(glm::radians(kRightAngle - tilt - half_view));
    upperDistance = height / std::cos(glm::radians(kRightAngle - tilt + half_view));
    const Corners upper = CornersAt(upperDistance);
    const Corners lower = CornersAt(lowerDistance);
    using engine::DebugLines::DrawLine;
    DrawLine(upper.m_top_left, upper.m_top_right, kYellow);
    DrawLine(upper.m_top_right, lower.m_bottom_right, kYellow);
    DrawLine(lower.m_bottom_right, lower.m_bottom_left, kYellow);
    DrawLine(lower.m_bottom_left, upper.m_top_left, kYellow);
}

CameraViewportEditor::Corners CameraViewportEditor::CornersAt(float distance) const {
    // Half the view's height grows in proportion to the distance; the aspect ratio turns it into
    // half the width.
    const float half_height = std::tan(glm::radians(theCamera->m_field_of_view / 2)) * distance;
    const Vector3 up = tx->Up() * half_height;
    const Vector3 right = tx->Right() * (half_height * theCamera->Aspect());
    const Vector3 ahead = tx->Position() + tx->Forward() * distance;
    return {ahead - right + up, ahead + right + up, ahead - right - up, ahead + right - up};
}

}  // namespace kavo
