/*
 * Finds the enabled event system that counts and tells whether its input module is on; disabling
 * either the system or the module resets the pointer state that canvases share.
 */
#include "platform/canvas/event_system.h"

#include "platform/canvas/pointer.h"

namespace kavo::canvas {

Ref<EventSystem> EventSystem::Current() {
    const std::vector<Ref<EventSystem>>& systems = AllEnabled();
    return systems.empty() ? nullptr : systems.front();
}

bool EventSystem::InputModuleIsOn() const {
    const Ref<StandaloneInputModule> module = GetComponent<StandaloneInputModule>();
    return !module || module->IsActiveAndEnabled();
}

void EventSystem::OnDisable() {
    Listed::OnDisable();
    ResetPointers();
}

void StandaloneInputModule::OnDisable() {
    ResetPointers();
}

}  // namespace kavo::canvas
