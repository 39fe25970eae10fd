/*
 * Each drag is cut down to its main axis, scaled to degrees and handed to one of two modes.
 * Without a camera of its own, Turn spins and tilts the model about its centre and refits its
 * size; with one, Orbit moves that camera around the model. SetModel picks the mode and adds the
 * helper nodes under the model, so it has to run before a drag has any effect. The state shared
 * between drags is the accumulated zoom or the two orbit angles.
 */
#include "ui/controls/preview/model_controller.h"

#include "platform/engine/clock.h"
#include "platform/engine/render/camera.h"
#include "ui/facade/rivo/cameras.h"
#include "ui/facade/rivo/nodes.h"

namespace kavo {
namespace {

/// A drag that goes this many times further along one axis counts for that axis alone.
constexpr float kAxisLockRatio = 5;
constexpr Vector3 kUp{0, 1, 0};
constexpr Vector3 kLeft{-1, 0, 0};

// A drag of (12, 2) becomes (12, 0) because 12 exceeds 5 * 2, while (8, 2) passes unchanged.
Vector2 AxisLocked(Vector2 delta) {
    const Vector2 length = glm::abs(delta);
    return {length.y > kAxisLockRatio * length.x ? 0 : delta.x, length.x > kAxisLockRatio * length.y ? 0 : delta.y};
}

void RotateAround(Node& node, Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    // The offset from the point turns with the model, so the point itself stays where it is.
    node.SetPosition(point + turn * (node.Position() - point));
    node.SetRotation(turn * node.Rotation());
}

/// How far a direction leans from the vertical as seen from the side; positive towards the viewer.
float TiltOf(Vector3 up) {
    return Angle(kUp, {0, up.y, up.z}) * (up.z > 0 ? -1.0f : 1.0f);
}

}  // namespace

void ModelController::Reset() {
    DestroyNow(modelCenter);
    if (camera)
        DestroyNow(camera->GetNode());
    model = nullptr;
    initialCenter = Vector3(0);
    initialScale = Vector3(1);
    scale = angleX = angleY = 0;
}

void ModelController::SetModel(Ref<Node> target, bool addCamera) {
    model = target;
    if (!model)
        return;
    const auto collider = model->GetComponent<engine::Collider>();
    modelCenter = Node::Create("ModelCenter");
    modelCenter->SetPosition(collider ? collider->WorldBounds().center : model->Position());
    modelCenter->SetParent(model);
    if (addCamera) {
        AddCamera();
        return;
    }
    // Turn alone reads these two, and it runs only without a camera, so the camera branch above
    // leaves them untouched.
    initialCenter = modelCenter->Position();
    initialScale = model->LocalScale();
}

void ModelController::AddCamera() {
    const Ref<Node> eye = Node::Create("ModelCamera", model);
    // The node is a child of the model, so this position and the ones Orbit sets are in the
    // model's local space.
    eye->SetLocalPosition({Vector2(modelCenter->LocalPosition()), radius});
    eye->LookAt(modelCenter->Position());
    camera = eye->AddComponent<engine::Camera>();
    camera->m_clear = engine::CameraClear::Nothing;
    camera->m_culling_mask = engine::LayerMask(layer);
    if (const Ref<engine::Camera> window_camera = RIVO::GetTransCamera(model))
        camera->m_depth = window_camera->m_depth;
    RIVO::SetLayer(layer, model);
}

void ModelController::OnDrag(Vector2 delta) {
    if (!IsEnabled() || !model)
        return;
    // At speed 10 and a frame of 0.02 seconds, a drag of 30 pixels gives 6 degrees.
    const Vector2 angles = AxisLocked(delta) * rotateSpeed * engine::Time::DeltaTime();
    camera ? Orbit(angles) : Turn(angles);
}

void ModelController::Turn(Vector2 angles) {
    RotateAround(*model, modelCenter->Position(), model->Up(), -angles.x);
    const float range = rotateLimitUp + rotateLimitDown;
    const float tilt = LimitedTilt(Clamp(-angles.y, -range, range));
    RotateAround(*model, initialCenter, kLeft, tilt);

    // An upward tilt shrinks the model and a downward one enlarges it. Below 0 the zoom counts by
    // half: -0.5 gives 0.75 of the initial size, but 0.5 gives 1.5.
    scale = Clamp(scale - ZoomOf(tilt), -ZoomOf(rotateLimitUp), ZoomOf(rotateLimitDown));
    model->SetLocalScale(initialScale * (1 + (scale > 0 ? scale : scale / 2)));
    // The distance is read after the scaling, because modelCenter is a child of the model and
    // moves with its size.
    model->SetPosition(initialCenter - model->Up() * glm::distance(modelCenter->Position(), model->Position()));
}

float ModelController::LimitedTilt(float wanted) const {
    const Vector3 up = model->Up();
    const float present = TiltOf(up);
    const bool is_upward = wanted > 0;
    if (is_upward ? wanted + present <= rotateLimitUp : wanted == 0 || wanted + present >= -rotateLimitDown)
        return wanted;
    // A model that already leans sideways by more than the limit has no tilt left.
    const float height = std::cos(glm::radians(is_upward ? rotateLimitUp : rotateLimitDown));
    const float depth = std::sqrt(std::max(1 - up.x * up.x - height * height, 0.0f));
    const float limit = Angle(kUp, {0, height, depth});
    return (is_upward ? limit : -limit) - present;
}

float ModelController::ZoomOf(float angle) const {
    return angleToScaleRatio == 0 ? 0 : angle / angleToScaleRatio;
}

void ModelController::Orbit(Vector2 angles) {
    angleX += angles.x;
    angleY = Clamp(angleY + angles.y, -rotateLimitUp, rotateLimitDown);
    const float distance = (1 - ZoomOf(angleY)) * radius;
    // The height changes linearly with angleY. With a radius of 3 and an upper limit of 45, an
    // angleY of -22.5 lowers the camera by 1.5.
    const float rise = rotateLimitUp == 0 ? 0 : radius / std::tan(glm::radians(rotateLimitUp)) * angleY / rotateLimitUp;
    const float around = glm::radians(angleX);
    Node& eye = *camera->GetNode();
    eye.SetLocalPosition(
        {distance * std::sin(around), modelCenter->LocalPosition().y + rise, distance * std::cos(around)});
    eye.LookAt(modelCenter->Position());
}

}  // namespace kavo
