#pragma once

#include <optional>

#include "platform/widgets/pointer_handler.h"

namespace kavo::widgets {

/// Tints the widget of a node while its own node is pressed or hovered over. Alpha is left alone.
class ButtonColor : public engine::Component, public PointerHandler {
public:
    /// At first the component's own node; it may be none.
    Ref<Node> TweenTarget() const { return m_target.value_or(GetNode()); }
    void SetTweenTarget(Ref<Node> target);

    void OnPress(bool pressed) override;
    void OnHover(bool over) override;
    void OnDisable() override;

    /// Without one, hovering changes nothing.
    std::optional<Color> m_hover;
    Color m_pressed{0.75f, 0.75f, 0.75f, 1};

private:
    friend struct TemplateFields;

    void ApplyTint();
    void RemoveTint();

    std::optional<Ref<Node>> m_target;
    bool m_is_pressed = false;
    bool m_is_hovered = false;
    /// The widget that is tinted now, the colour it had and the one it was given.
    Ref<Widget> m_tinted;
    Color m_normal;
    Color m_tint;
};

/// While a button is disabled, no component of its node hears clicks.
class Button final : public ButtonColor {
public:
    void OnClick() override { m_on_click(); }
    bool BlocksClick() const override { return !IsEnabled(); }

    Action m_on_click;
};

}  // namespace kavo::widgets
