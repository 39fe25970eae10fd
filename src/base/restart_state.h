#pragma once

#include <memory>

#include "base/immortal.h"

namespace kavo {

/// The state of one subsystem as one object. The first use makes it, `Reset` destroys it, and the next use makes a
/// fresh one: so a subsystem that resets at its stop starts again from what a fresh process has, with no list of
/// fields to clear by hand. Whatever the object owns (its helper component, its routines, its workers) ends with it.
///
///     struct TimerState { float m_interval = 1; std::vector<TimerPtr> m_timers; Ref<TimerHelper> m_helper; };
///     RestartState<TimerState> s_state;
///     void UnInit() { ...; s_state.Reset(); }
///
/// Main thread only. What must outlive a restart stays outside, on purpose, with a comment that says so.
template <class State>
class RestartState {
public:
    RestartState() = default;
    RestartState(const RestartState&) = delete;
    RestartState& operator=(const RestartState&) = delete;
    State& operator*() {
        if (!*m_state)
            *m_state = std::make_unique<State>();
        return **m_state;
    }
    State* operator->() { return &**this; }

    void Reset() { m_state->reset(); }

private:
    // The process's end leaves the last one alone: other statics may still reach it while they are destroyed.
    Immortal<std::unique_ptr<State>> m_state;
};

}  // namespace kavo
