/*
 * Preview components are made known here in two places: the engine's class registry, with the
 * fields listed for each class, and the script module, with the members that scripts may reach.
 * The joystick is entered in both, while the model controller and the HUD test controller go into
 * the registry alone. The strings are the registered names, so renaming a C++ member does not
 * change them, but changing a string breaks whatever refers to it.
 */
#include "platform/engine/class_registry.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/gestures/joystick.h"
#include "platform/script/module.h"
#include "ui/controls/bindings.h"
#include "ui/controls/preview/hud_text_control.h"
#include "ui/controls/preview/joystick_component.h"
#include "ui/controls/preview/model_controller.h"

namespace kavo {

void RegisterPreviews(script::Module& lua) {
    engine::RegisterClass<HudTestController>("HudTestController");
    engine::RegisterClass<ModelController>("ModelController")
        .Field("rotateSpeed", &ModelController::rotateSpeed)
        .Field("rotateLimitUp", &ModelController::rotateLimitUp)
        .Field("rotateLimitDown", &ModelController::rotateLimitDown)
        .Field("angleToScaleRatio", &ModelController::angleToScaleRatio)
        .Field("layer", &ModelController::layer)
        .Field("radius", &ModelController::radius);

    engine::RegisterClass<JoystickComponent>("JoystickComponent")
        .Field("JoystickScript", &JoystickComponent::JoystickScript)
        .Field("Mask1", &JoystickComponent::Mask1);
    // Scripts get the two registry fields again, plus JoystickExecuted and the methods, since the
    // two registrations are separate lists and a member added to one does not appear in the other.
    lua.Class<JoystickComponent, engine::Component>("JoystickComponent")
        .Field("JoystickScript", &JoystickComponent::JoystickScript)
        .Field("Mask1", &JoystickComponent::Mask1)
        .Field("JoystickExecuted", &JoystickComponent::JoystickExecuted)
        .Method("Init", &JoystickComponent::Init)
        .Method("ShowJoystick", &JoystickComponent::ShowJoystick)
        .Method("HideJoystick", &JoystickComponent::HideJoystick)
        .Method("ActiveJoystick", &JoystickComponent::ActiveJoystick)
        .Method("DisActiveJoystick", &JoystickComponent::DisActiveJoystick)
        .Method("BindJoystickExecuted", &JoystickComponent::BindJoystickExecuted)
        .Method("FadeJoystick", &JoystickComponent::FadeJoystick)
        .Method("SetJoystickAlpha", &JoystickComponent::SetJoystickAlpha);
}

}  // namespace kavo
