#pragma once

#include "platform/widgets/pointer_handler.h"

namespace kavo {

/// Turns a model with the drags on this node's collider: sideways spins it, up and down tilts and zooms it about its
/// centre. With a camera of its own the model stands still and the camera orbits. Angles are in degrees.
class ModelController final : public engine::Component, public widgets::PointerHandler {
public:
    /// Forgets the model, and removes the nodes that were added to it.
    void Reset();
    void SetModel(Ref<Node> target, bool addCamera);

    void OnCreate() override { Reset(); }
    void OnDrag(Vector2 delta) override;

    /// For each pixel of drag and second of the frame.
    float rotateSpeed = 10;
    float rotateLimitUp = 0;
    float rotateLimitDown = 0;
    /// The tilt that changes the zoom by 1.
    float angleToScaleRatio = 180;
    /// These two are for the orbiting camera.
    int32_t layer = 31;
    float radius = 3;

private:
    void AddCamera();
    void Turn(Vector2 angles);
    float LimitedTilt(float wanted) const;
    float ZoomOf(float angle) const;
    void Orbit(Vector2 angles);

    Ref<Node> model;
    Ref<Node> modelCenter;
    Vector3 initialCenter{0};
    Vector3 initialScale{1};
    /// The zoom; 0 is the size at which the model was bound.
    float scale = 0;
    Ref<engine::Camera> camera;
    float angleX = 0;
    float angleY = 0;
};

}  // namespace kavo
