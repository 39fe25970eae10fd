/*
 * Bounds the mass and adds forces up as acceleration, divided by the mass for Force and Impulse
 * only.
 */
#include "platform/engine/physics/rigidbody.h"

namespace kavo::engine {
namespace {

constexpr float kLeastMass = 1e-7f;
constexpr float kMostMass = 1e9f;

}  // namespace

void Rigidbody::SetMass(float mass) {
    // The mass stays above zero because AddForce divides by it; NaN and infinity become 1.
    m_mass = std::isfinite(mass) ? std::clamp(mass, kLeastMass, kMostMass) : 1;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // A single NaN would otherwise spoil the running sum.
    if (!std::isfinite(force.x) || !std::isfinite(force.y) || !std::isfinite(force.z))
        return;
    const bool by_mass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    m_acceleration += by_mass ? force / m_mass : force;
}

}  // namespace kavo::engine
