/*
 * Looks the frame functions up by name at each call, so a script may define or replace them at any
 * time.
 */
#include "platform/script/looper.h"

#include "platform/engine/clock.h"

namespace kavo::script {

// A state that is gone gives an empty function, whose Call does nothing.
Function Looper::Global(std::string_view name) const {
    const std::shared_ptr<State> state = m_state.lock();
    return state ? Function(state->GetGlobal(name)) : nullptr;
}

void Looper::OnFixedUpdate() {
    Global("FixedUpdate").Call(engine::Time::FixedDeltaTime());
}

void Looper::OnUpdate() {
    Global("Update").Call(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

void Looper::OnLateUpdate() {
    Global("LateUpdate").Call();
}

}  // namespace kavo::script
