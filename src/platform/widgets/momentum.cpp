#include "platform/widgets/momentum.h"

#include "platform/engine/clock.h"

namespace kavo::widgets {
namespace {

/// Per second, as the exponent of the decay.
constexpr float kFriction = 4;
/// How fast the speed of a drag is forgotten once the finger rests.
constexpr float kHoldFriction = 20;
constexpr float kRestSpeed = 10;
constexpr float kNoise = 0.05f;

}  // namespace

bool Momentum::IsMoving() const {
    return glm::length(m_velocity) > kRestSpeed;
}

// Together with the decay of `Hold`, this is a moving average of the finger's speed.
void Momentum::Track(Vector2 movement) {
    if (const float seconds = engine::Time::UnscaledDeltaTime(); seconds > 0)
        m_velocity += movement / seconds * (1 - std::exp(-kHoldFriction * seconds));
}

void Momentum::Hold() {
    m_velocity *= std::exp(-kHoldFriction * engine::Time::UnscaledDeltaTime());
}

Vector2 Momentum::Advance() {
    const Vector2 before = m_velocity;
    m_velocity *= std::exp(-kFriction * engine::Time::UnscaledDeltaTime());
    return (before - m_velocity) / kFriction;
}

void Momentum::StopWhere(Vector2 overshoot) {
    m_velocity *= Vector2(glm::equal(overshoot, Vector2(0)));
}

Vector2 WithoutNoise(Vector2 offset) {
    return offset * glm::step(kNoise, glm::abs(offset));
}

}  // namespace kavo::widgets
