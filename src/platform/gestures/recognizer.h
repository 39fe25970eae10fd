#pragma once

#include <optional>

#include "base/delegate.h"
#include "base/enum_names.h"
#include "platform/engine/input/input.h"

/// Recognisers that turn the course of one finger into a gesture. Positions are screen pixels.
namespace kavo::gestures {

KAVO_ENUM(GestureState, Possible, Began, Executing, Ended, Failed);

class GestureRecognizer {
public:
    virtual ~GestureRecognizer() = default;

    GestureState State() const { return m_state; }
    bool IsActive() const { return m_state == GestureState::Began || m_state == GestureState::Executing; }
    bool IsTracking(int32_t finger) const { return m_finger == finger; }
    /// Where the finger went down, and where it is.
    Vector2 StartPosition() const { return m_start; }
    Vector2 Focus() const { return m_focus; }

    /// Starts to follow a finger that has just gone down, unless it is following another.
    void Track(const engine::Touch& touch);
    /// One frame of the finger that it follows. While `blocked` the gesture may not be recognised.
    void Follow(const engine::Touch& touch, bool blocked);
    /// Lets go of the finger. A gesture under way ends.
    void Reset();

    /// Otherwise it is not recognised while another such gesture is under way.
    bool m_simultaneous = false;
    /// After every change of state, and in each frame of `Executing`.
    Delegate<void(GestureRecognizer&)> m_on_state;

protected:
    /// The state for this frame; `seconds` have passed since the finger went down.
    virtual GestureState Judge(const engine::Touch& touch, float seconds) const = 0;

private:
    void Enter(GestureState state);

    GestureState m_state = GestureState::Possible;
    std::optional<int32_t> m_finger;
    Vector2 m_start{0};
    Vector2 m_focus{0};
    float m_start_time = 0;
};

/// Ends when the finger is lifted soon, and near where it went down.
class TapGestureRecognizer final : public GestureRecognizer {
public:
    float m_max_distance = 20;
    float m_max_seconds = 0.4f;

private:
    GestureState Judge(const engine::Touch& touch, float seconds) const override;
};

/// Begins when the finger has moved far enough, and executes until it is lifted.
class PanGestureRecognizer final : public GestureRecognizer {
public:
    float m_threshold = 10;

private:
    GestureState Judge(const engine::Touch& touch, float seconds) const override;
};

}  // namespace kavo::gestures
