/*
 * Registers both classes with the engine by name; the joystick alone also gets named fields and a
 * class in the script module, with engine::Component as its base.
 */
#include "platform/gestures/register.h"

#include "platform/engine/class_registry.h"
#include "platform/gestures/gesture_manager.h"
#include "platform/gestures/joystick.h"
#include "platform/script/module.h"

namespace kavo::gestures {

void RegisterGestures(script::Module& lua) {
    engine::RegisterClass<GestureManager>("GestureManager");
    engine::RegisterClass<Joystick>("Joystick")
        .Field("background", &Joystick::m_background)
        .Field("knob", &Joystick::m_knob)
        .Field("reach", &Joystick::m_reach);
    lua.Class<Joystick, engine::Component>("Joystick");
}

}  // namespace kavo::gestures
