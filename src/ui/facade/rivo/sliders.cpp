/*
 * Reads, writes and animates two kinds of slider found from a node and an optional path:
 * `widgets::Slider` and, in the UGUI functions, `canvas::Slider`. Each call looks its slider up
 * again, and the one thing held for all sliders together is the static listener that
 * SetOnAllChange replaces. When the lookup yields no slider, setters do nothing, getters give 0
 * and the tween function gives no tween.
 */
#include "ui/facade/rivo/sliders.h"

#include "platform/canvas/slider.h"
#include "platform/widgets/slider.h"
#include "ui/facade/rivo/guard.h"

namespace kavo::RIVO {
namespace {

using widgets::Slider;

constexpr std::string_view kNoSlider = "UISlider component is null";

Ref<Slider> LocateSlider(Ref<Node> trans, Path path) {
    return Reported(RequireTrans(trans, path)->GetComponent<Slider>(), kNoSlider);
}

// Both comparisons are false for NaN, so that yields the fallback too; 0 and 1 themselves pass.
float FractionOr(float value, float fallback) {
    return value >= 0 && value <= 1 ? value : fallback;
}

}  // namespace

void SetProgressBar(float value, Ref<Node> trans, Path path) {
    if (const auto slider = LocateSlider(trans, path))
        slider->SetValue(Clamp01(value));
}

float GetProgressBar(Ref<Node> trans, Path path) {
    const auto slider = LocateSlider(trans, path);
    return slider ? slider->GetValue() : 0;
}

void SetProgressBarCallback(Action callback, Ref<Node> trans, Path path) {
    if (const auto slider = LocateRequired<Slider>(trans, path, kNoSlider))
        slider->m_on_change = std::move(callback);
}

void SetProgressBarSubmitCallback(Action callback, Ref<Node> trans, Path path) {
    if (const auto slider = LocateRequired<Slider>(trans, path, "SetProgressBarSubmitCallback trans null"))
        slider->m_on_submit = std::move(callback);
}

void SetProgressBarStep(int32_t step, Ref<Node> trans, Path path) {
    if (const auto slider = LocateRequired<Slider>(trans, path, kNoSlider))
        slider->SetNumberOfSteps(step);
}

void SetProgressBarValueRange(float min_value, float max_value, Ref<Node> trans, Path path) {
    const auto slider = LocateRequired<Slider>(trans, path, kNoSlider);
    if (!slider)
        return;
    // The order is tested on the raw arguments, before any is replaced: (2, 0.5) is reported and
    // changes nothing, while (-1, 0.5) becomes 0..0.5 and (0.2, 5) becomes 0.2..1. What reaches
    // SetValueRange therefore has a minimum no larger than its maximum.
    if (min_value > max_value)
        return ReportError("minValue is larger than maxValue");
    slider->SetValueRange(FractionOr(min_value, 0), FractionOr(max_value, 1));
}

std::optional<tween::Tween> TweenProgressBar(float end_value, float duration, tween::Ease ease, Ref<Node> trans,
                                             Path path) {
    // No start value is passed: the tween reads it through GetValue and writes its steps through
    // SetValue.
    if (const auto slider = Locate<Slider>(trans, path, "TweenProgressBar trans null", kNoSlider))
        return tween::To(slider, &Slider::GetValue, &Slider::SetValue, end_value, duration).SetEase(ease);
    return std::nullopt;
}

void SetOnAllChange(Delegate<void(Ref<Node>)> func) {
    Slider::OnAllChange = std::move(func);
}

void SetProgressBarUGUI(float value, Ref<Node> trans, Path path) {
    if (const auto slider = Locate<canvas::Slider>(trans, path, kSilent, "Slider component is null"))
        slider->SetValue(Clamp01(value));
}

float GetProgressBarUGUI(Ref<Node> trans, Path path) {
    const auto slider = Locate<canvas::Slider>(trans, path, kSilent);
    return slider ? slider->GetValue() : 0;
}

}  // namespace kavo::RIVO
