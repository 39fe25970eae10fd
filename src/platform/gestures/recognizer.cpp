/*
 * Runs the life of a gesture: Track binds it to a finger, Follow asks the subclass's Judge for a
 * state each frame, and Enter stores that state and tells the listeners. Any state that is not
 * active also frees the finger, so the gesture can be tracked anew.
 */
#include "platform/gestures/recognizer.h"

#include "platform/engine/clock.h"

namespace kavo::gestures {

void GestureRecognizer::Track(const engine::Touch& touch) {
    if (m_finger)
        return;
    m_finger = touch.m_finger;
    m_state = GestureState::Possible;
    m_start = touch.m_position;
    m_start_time = engine::Time::UnscaledTime();
}

void GestureRecognizer::Follow(const engine::Touch& touch, bool blocked) {
    m_focus = touch.m_position;
    const GestureState state = Judge(touch, engine::Time::UnscaledTime() - m_start_time);
    // Blocking stops only a gesture that is not yet active: a tap lifted during another's pan
    // fails instead of ending, while a pan already begun carries on.
    if (state != GestureState::Possible)
        Enter(blocked && !IsActive() ? GestureState::Failed : state);
}

void GestureRecognizer::Reset() {
    m_finger.reset();
    if (IsActive())
        Enter(GestureState::Ended);
}

void GestureRecognizer::Enter(GestureState state) {
    m_state = state;
    // Freed before the listeners run, so they see a gesture that no longer tracks the finger.
    if (!IsActive())
        m_finger.reset();
    m_on_state(*this);
}

GestureState TapGestureRecognizer::Judge(const engine::Touch& touch, float seconds) const {
    if (touch.m_phase == engine::TouchPhase::Canceled || seconds > m_max_seconds ||
        glm::distance(Focus(), StartPosition()) > m_max_distance)
        return GestureState::Failed;
    return touch.IsLifted() ? GestureState::Ended : GestureState::Possible;
}

GestureState PanGestureRecognizer::Judge(const engine::Touch& touch, float) const {
    if (IsActive())
        return touch.IsLifted() ? GestureState::Ended : GestureState::Executing;
    if (touch.IsLifted())
        return GestureState::Failed;
    return glm::distance(Focus(), StartPosition()) >= m_threshold ? GestureState::Began : GestureState::Possible;
}

}  // namespace kavo::gestures
