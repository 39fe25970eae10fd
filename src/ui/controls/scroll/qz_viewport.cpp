/*
 * On each late update, projects two world-space markers through the source camera and fits the
 * camera cached by `Init` to the box between them, so moved markers are followed without a further
 * call.
 */
#include "ui/controls/scroll/qz_viewport.h"

#include "platform/engine/render/camera.h"
#include "platform/widgets/event_camera.h"

namespace kavo {

void QZViewport::Init() {
    mCam = GetComponent<engine::Camera>();
}

void QZViewport::UpdateCam() {
    if (!mCam || !sourceCamera || !topLeft || !bottomRight)
        return;
    const Vector2 screen = widgets::EventCamera::ScreenSize();
    const Vector2 top_left = Vector2(sourceCamera->WorldToScreenPoint(topLeft->Position())) / screen;
    const Vector2 bottom_right = Vector2(sourceCamera->WorldToScreenPoint(bottomRight->Position())) / screen;
    // Screen y grows upwards, so the lower marker supplies the minimum.
    mCam->m_rect = Rect::FromMinMax({top_left.x, bottom_right.y}, {bottom_right.x, top_left.y});
    // The orthographic size covers the rectangle's height, so it shrinks in proportion: a
    // `fullSize` of 2 and a height of 0.5 give 1.
    mCam->m_orthographic_size = fullSize * mCam->m_rect.height;
}

}  // namespace kavo
