#pragma once

#include "platform/widgets/pointer_handler.h"

namespace kavo {

/// Plays a press animation on a button. The clip scales a child, whose scale the button follows.
class ButtonAnimator final : public engine::Component, public widgets::PointerHandler {
public:
    static constexpr std::string_view ANIMATOR_PATH = "prefab/ui/button_animator";
    static constexpr std::string_view BUTTON_ON_STATE_NAME = "button_animation_on";

    /// Removes the component when the node has no click bridge or the template is missing.
    void OnCreate() override;
    void OnPress(bool pressed) override;
    void OnLateUpdate() override;

private:
    void Abandon(std::string_view error);

    Ref<engine::Animator> m_animator;
};

}  // namespace kavo
