#pragma once

#include "base/enum_names.h"
#include "platform/engine/component.h"

namespace kavo::engine {

/// Axes that a body may not move along or turn about; they combine as bits.
KAVO_ENUM(RigidbodyConstraints, None = 0, FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8,
          FreezePosition = 14, FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64, FreezeRotation = 112,
          FreezeAll = 126);

KAVO_ENUM(ForceMode, Force, Impulse = 1, VelocityChange = 2, Acceleration = 5);

/// A body's settings and what was asked of it. There is no simulation, so it never moves its node: units that carry
/// one neither fall nor push each other.
class Rigidbody final : public Component {
public:
    /// Kept within 1e-7 and 1e9.
    float Mass() const { return m_mass; }
    void SetMass(float mass);
    bool IsFrozen(RigidbodyConstraints axes) const {
        return (m_constraints & static_cast<int32_t>(axes)) == static_cast<int32_t>(axes);
    }
    /// Adds to the stored force: a force or impulse by the mass, an acceleration or velocity change as it is.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// The acceleration that the stored forces amount to.
    Vector3 AccumulatedAcceleration() const { return m_acceleration; }
    void ClearForces() { m_acceleration = Vector3(0); }

    bool m_kinematic = false;
    bool m_use_gravity = true;
    float m_drag = 0;
    float m_angular_drag = 0.05f;
    /// `RigidbodyConstraints` combined.
    int32_t m_constraints = 0;
    Vector3 m_velocity{0};
    Vector3 m_angular_velocity{0};

private:
    float m_mass = 1;
    Vector3 m_acceleration{0};
};

}  // namespace kavo::engine
