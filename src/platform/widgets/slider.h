#pragma once

#include "base/enum_names.h"
#include "platform/widgets/pointer_handler.h"

namespace kavo::widgets {

KAVO_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A progress bar, which the player can set when its node, background, foreground or thumb has a collider. The
/// foreground keeps its size and is drawn in part.
class Slider : public engine::Component, public PointerHandler {
public:
    float GetValue() const { return m_value; }
    /// Snaps to a step and keeps to the range. A real change runs `m_on_change`.
    void SetValue(float value);
    /// Holds for every later value; both lie in 0..1.
    void SetValueRange(float min, float max);
    /// How many values there are from 0 to 1; fewer than 2 means any.
    int32_t NumberOfSteps() const { return m_steps; }
    void SetNumberOfSteps(int32_t steps) { m_steps = steps; }
    /// Draws the value again, as after a change of size.
    void ForceUpdate();

    void OnEnable() override { ForceUpdate(); }
    void OnStart() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

    Ref<Widget> m_foreground;
    Ref<Widget> m_background;
    /// Follows the value; clear it to move that node yourself.
    Ref<Node> m_thumb;
    SliderDirection m_direction = SliderDirection::LeftToRight;
    Action m_on_change;
    /// When the player lets go.
    Action m_on_submit;

    /// Hears of every slider that the player presses or drags.
    static inline Delegate<void(Ref<Node>)> OnAllChange;

protected:
    /// The drawn part of the foreground, as fractions from where the direction starts.
    virtual std::pair<float, float> DrawnSpan() const { return {0, m_value}; }
    /// The share of the length that the thumb takes and so cannot travel.
    virtual float ThumbShare() const { return 0; }

private:
    friend struct TemplateFields;

    void OnPartPress(Ref<Node> part, bool pressed);
    void OnPartDrag(Ref<Node> part, Vector2 delta);
    void FollowTouch();
    std::optional<float> ValueUnderTouch() const;
    int32_t Axis() const { return m_direction >= SliderDirection::BottomToTop; }
    /// Between a fraction along the direction and one along the axis.
    float Oriented(float fraction) const;

    float m_value = 1;
    float m_min = 0;
    float m_max = 1;
    int32_t m_steps = 0;
    float m_grab_offset = 0;
};

/// A slider whose foreground is a bar that travels along the background.
class ScrollBar final : public Slider {
public:
    /// The bar's share of the length.
    float BarSize() const { return m_bar_size; }
    void SetBarSize(float size);

private:
    friend struct TemplateFields;

    std::pair<float, float> DrawnSpan() const override;
    float ThumbShare() const override { return m_bar_size; }

    float m_bar_size = 1;
};

}  // namespace kavo::widgets
