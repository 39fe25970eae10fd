/*
 * Orders the enabled cameras for a frame and converts points between world, viewport and screen.
 * `RenderCameras` lists the draw order, hands it to the painter and then notifies the cameras. The
 * conversions meet in the viewport: `HalfView` gives the extent of the view at a distance, and
 * `PixelRect` ties fractions to pixels. Projection and culling use the same `Aspect`, so a change
 * there moves all of them together.
 */
#include "platform/engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "base/console.h"
#include "platform/engine/device.h"
#include "platform/engine/render/texture.h"

namespace kavo::engine {
namespace {

// Empty until `SetPainter` is called; `RenderCameras` then skips the drawing but still notifies
// the cameras.
Painter g_painter;

Vector2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

/// A zero divisor gives 0.
Vector2 Ratio(Vector2 value, Vector2 divisor) {
    return {divisor.x == 0 ? 0 : value.x / divisor.x, divisor.y == 0 ? 0 : value.y / divisor.y};
}

void SortByDepth(std::vector<Ref<Camera>>& cameras) {
    // `std::weak_order` also gives NaN depths a place, which keeps the comparison valid for
    // sorting. The instance id settles equal depths, as this sort is not stable and could
    // otherwise swap such cameras between frames.
    std::ranges::sort(cameras, [](Ref<Camera> a, Ref<Camera> b) {
        const auto order = std::weak_order(a->m_depth, b->m_depth);
        return order != 0 ? order < 0 : a->InstanceId() < b->InstanceId();
    });
}

/// Takes its buffers from the caller so that a frame need not allocate.
void ListDrawOrder(std::vector<Ref<Camera>>& sorted, std::vector<Ref<Camera>>& order) {
    sorted = Camera::AllEnabled();
    SortByDepth(sorted);
    order.clear();
    for (const Ref<Camera> base : sorted) {
        if (base->m_render_type != CameraRenderType::Base || base->m_target_texture)
            continue;
        order.push_back(base);
        // Overlays keep the order of the stack, and their own depth plays no part. One that is in
        // the stacks of two bases is listed after each.
        for (const Ref<Camera> overlay : base->m_stack)
            if (overlay && overlay->IsActiveAndEnabled() && overlay->m_render_type == CameraRenderType::Overlay)
                order.push_back(overlay);
    }
}

}  // namespace

Ref<Camera> Camera::Main() {
    // Walks by depth, so of several tagged cameras the one with the lowest depth wins.
    for (const Ref<Camera> camera : AllByDepth())
        if (camera->GetNode()->Tag() == "MainCamera")
            return camera;
    return {};
}

std::vector<Ref<Camera>> Camera::AllByDepth() {
    std::vector<Ref<Camera>> cameras = AllEnabled();
    SortByDepth(cameras);
    return cameras;
}

std::vector<Ref<Camera>> Camera::DrawOrder() {
    std::vector<Ref<Camera>> sorted;
    std::vector<Ref<Camera>> order;
    ListDrawOrder(sorted, order);
    return order;
}

Rect Camera::PixelRect() const {
    const Vector2 min = glm::clamp(m_rect.Min(), 0.0f, 1.0f);
    // Clamping to `min` rather than 0 keeps the size from going negative. On a screen 800 wide, x
    // -0.5 with width 1 gives pixels 0 to 400; x 1.5 gives an empty rectangle at 800.
    const Vector2 max = glm::clamp(m_rect.Max(), min, Vector2(1));
    return Rect::FromMinMax(min * ScreenSize(), max * ScreenSize());
}

void Camera::SetPixelRect(Rect pixels) {
    // Stored unclamped; `PixelRect` cuts off what lies outside the screen when it is read.
    m_rect = Rect::FromMinMax(pixels.Min() / ScreenSize(), pixels.Max() / ScreenSize());
}

float Camera::Aspect() const {
    if (m_aspect > 0)
        return m_aspect;
    if (m_target_texture)
        return static_cast<float>(m_target_texture->Width()) / static_cast<float>(m_target_texture->Height());
    const Rect pixels = PixelRect();
    // An empty viewport counts as square, so that the projection never gets an aspect of 0 from
    // here.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

bool Camera::Sees(const Bounds& world) const {
    // The rows of the matrix, added to and taken from its last, are the six planes of the view.
    const Matrix4 rows = glm::transpose(ProjectionMatrix() * ViewMatrix());
    for (int axis = 0; axis < 3; ++axis)
        for (const Vector4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]})
            if (glm::dot(plane, Vector4(world.center, 1)) + glm::dot(glm::abs(Vector3(plane)), world.Extents()) < 0)
                return false;
    return true;
}

Matrix4 Camera::ViewMatrix() const {
    // Moves the camera to the origin first and then undoes its rotation; the conjugate is the
    // inverse of a unit quaternion.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode()->Rotation())), -GetNode()->Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (!m_orthographic)
        return glm::perspective(glm::radians(m_field_of_view), Aspect(), m_near, m_far);
    const Vector2 half = HalfView(0);
    return glm::ortho(-half.x, half.x, -half.y, half.y, m_near, m_far);
}

Vector2 Camera::HalfView(float distance) const {
    // A field of view of 60 degrees at distance 10 gives tan(30°) * 10, about 5.77; an
    // orthographic view ignores the distance.
    const float half = m_orthographic ? m_orthographic_size : std::tan(glm::radians(m_field_of_view) / 2) * distance;
    return {half * Aspect(), half};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = GetNode()->InverseTransformDirection(world - GetNode()->Position());
    // With orthographic size 5 and aspect 2, a point 5 to the right gives 5 / 10 / 2 + 0.5 = 0.75.
    // In perspective at depth 0 the view has no extent, and `Ratio` then yields the centre, 0.5.
    return {Ratio(view, HalfView(view.z)) / 2.0f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 view((Vector2(viewport) * 2.0f - 1.0f) * HalfView(viewport.z), viewport.z);
    return GetNode()->Position() + GetNode()->TransformDirection(view);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = PixelRect();
    return {Ratio(Vector2(screen) - pixels.Min(), pixels.Size()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vector2(viewport) * pixels.Size(), viewport.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // The sideways offset per unit of depth, which makes perspective rays spread out; orthographic
    // rays all run parallel to the view direction.
    const Vector2 slope = m_orthographic ? Vector2(0) : (viewport * 2.0f - 1.0f) * HalfView(1);
    return {ViewportToWorldPoint({viewport, m_near}), GetNode()->TransformDirection(Normalized(Vector3(slope, 1)))};
}

void SetPainter(Painter painter) {
    g_painter = std::move(painter);
}

void RenderCameras() {
    // Kept between frames to reuse their memory. A handler must not call `RenderCameras`, as that
    // would refill `order` during the loop below.
    static std::vector<Ref<Camera>> sorted;
    static std::vector<Ref<Camera>> order;
    ListDrawOrder(sorted, order);
    if (g_painter)
        g_painter(order);
    // The list was made before the painter and the earlier handlers ran, so each camera is tested
    // again before its turn.
    for (const Ref<Camera> camera : order)
        if (camera)
            console::Guarded(camera->m_on_rendered);
}

}  // namespace kavo::engine
