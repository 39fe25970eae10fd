/*
 * Compares the measured content with the world rectangle that the camera sees and turns the
 * difference into a camera movement. The base class drives it through hooks: asking for the
 * overshoot measures again, while returning reuses the last measurement. Pointer events reach the
 * base class from here unless a forwarder on the same node delivers them.
 */
#include "platform/widgets/draggable_camera.h"

#include "platform/engine/render/camera.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/spring.h"

namespace kavo::widgets {

void DraggableCamera::MeasureBounds() {
    if (m_bounds_root)
        m_bounds = AbsoluteBounds(m_bounds_root);
}

bool DraggableCamera::ConstrainToBounds(bool immediate) {
    const Vector3 offset = WorldOffset();
    if (ToOwnAxes(offset) == Vector3(0))
        return false;
    // The offset is how the content would have to move, so the camera goes the opposite way.
    const Vector3 goal = GetNode()->Position() - offset;
    if (immediate)
        GetNode()->SetPosition(goal);
    else
        SpringPosition::Begin(GetNode(), goal, kSpringStrength, true);
    return true;
}

Vector3 DraggableCamera::CameraOffset() {
    MeasureBounds();
    return ToOwnAxes(WorldOffset());
}

Vector3 DraggableCamera::WorldOffset() const {
    const Ref<engine::Camera> camera = GetComponent<engine::Camera>();
    if (!m_bounds_root || !camera)
        return Vector3(0);
    // An aspect of 1.5 and a size of 2 give half extents of 3 by 2.
    const Vector2 half = Vector2(camera->Aspect(), 1) * camera->m_orthographic_size;
    const Vector2 center = GetNode()->Position();
    return {ConstrainRect(FlatRect(m_bounds), Rect::FromMinMax(center - half, center + half)), 0};
}

Vector3 DraggableCamera::ToOwnAxes(Vector3 world_offset) const {
    // A w of 0 leaves out the translation, since an offset is not a position.
    return {WithoutNoise(GetNode()->WorldToLocal() * Vector4(world_offset, 0)), 0};
}

void DraggableCamera::MoveContent(Vector2 movement) {
    GetNode()->SetLocalPosition(GetNode()->LocalPosition() - Vector3(movement, 0));
}

bool DraggableCamera::HasOwnForwarder() const {
    const Ref<DragCamera> forwarder = GetComponent<DragCamera>();
    return forwarder && forwarder->m_draggable_camera == this;
}

void DraggableCamera::OnPress(bool pressed) {
    if (!HasOwnForwarder())
        Press(pressed);
}

void DraggableCamera::OnDrag(Vector2 delta) {
    if (!HasOwnForwarder())
        Drag(delta);
}

void DraggableCamera::OnScroll(float delta) {
    if (!HasOwnForwarder())
        Scroll(delta);
}

}  // namespace kavo::widgets
