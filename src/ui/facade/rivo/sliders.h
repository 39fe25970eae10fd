#pragma once

#include "platform/tween/tween.h"
#include "ui/facade/rivo/core.h"

/// The facade's functions over progress bars and sliders. Values lie in 0..1.
namespace kavo::RIVO {

void SetProgressBar(float value, Ref<Node> trans, Path path = {});
float GetProgressBar(Ref<Node> trans, Path path = {});
void SetProgressBarCallback(Action callback, Ref<Node> trans, Path path = {});
void SetProgressBarSubmitCallback(Action callback, Ref<Node> trans, Path path = {});
void SetProgressBarStep(int32_t step, Ref<Node> trans, Path path = {});
/// Limits every later value. A limit outside 0..1 is no limit.
void SetProgressBarValueRange(float min_value, float max_value, Ref<Node> trans, Path path = {});
std::optional<tween::Tween> TweenProgressBar(float end_value, float duration, tween::Ease ease, Ref<Node> trans,
                                             Path path = {});
/// `func` hears of every slider that the player presses or drags.
void SetOnAllChange(Delegate<void(Ref<Node>)> func);

void SetProgressBarUGUI(float value, Ref<Node> trans, Path path = {});
float GetProgressBarUGUI(Ref<Node> trans, Path path = {});

}  // namespace kavo::RIVO
