#pragma once

#include "base/enum_names.h"
#include "platform/engine/maths.h"

namespace kavo::widgets {

/// Only with a spring can content be pulled past its ends.
KAVO_ENUM(DragEffect, None, Momentum, MomentumAndSpring);

/// The speed that a drag leaves behind, in UI units per second of unscaled time.
class Momentum {
public:
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    bool IsMoving() const;

    /// Notes this frame's movement under the finger.
    void Track(Vector2 movement);
    /// Once a frame while the finger is down.
    void Hold();
    /// Slows down for one frame and gives the distance covered in it.
    Vector2 Advance();
    /// Stops along each axis on which the content is out of bounds.
    void StopWhere(Vector2 overshoot);

private:
    Vector2 m_velocity{0};
};

/// `offset`, in UI units, without the components that are only rounding noise.
Vector2 WithoutNoise(Vector2 offset);

}  // namespace kavo::widgets
