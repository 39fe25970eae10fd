#pragma once

#include "platform/tween/tween.h"
#include "ui/facade/rivo/core.h"

namespace kavo {
class ViewBase;
namespace engine {
class SpriteRenderer;
}
}  // namespace kavo

/// The facade's fades, tints and shakes, which run on the tween library. No call stops an earlier one. They reach the
/// active nodes of the subtree unless they say otherwise, and give no tween after a report.
namespace kavo::RIVO {

/// These two also reach inactive nodes.
void SetWidgetsAlpha(float alpha, Ref<Node> trans, Path path = {});
void SetAllWidgetsAlpha(Ref<Node> trans, float alpha);
/// These two act on the node's own widget.
std::optional<tween::Tween> TweenWidgetAlpha(float end_value, float duration, Ref<Node> trans, Path path = {},
                                             tween::Ease ease = {});
std::optional<tween::Tween> TweenColorGeneric(Ref<Node> trans, Color from_color, Color to_color, float duration,
                                              tween::Ease ease = {});
std::optional<std::vector<tween::Tween>> TweenColorRecursion(Ref<Node> trans, Color from_color, Color to_color,
                                                             float duration, tween::Ease ease = {});

/// All forms disable the buttons until the fade completes; one that is killed leaves them disabled.
tween::Tween TweenTransAlpha(Ref<Node> trans, float start_value, float end_value, float duration,
                             tween::Ease ease = tween::Ease::Linear, bool include_inactive = false);
/// Each widget from the alpha that it has. Scripts cannot tell this form from the one above, and get that.
std::vector<tween::Tween> TweenTransAlpha(Ref<Node> trans, float end_value, float duration, tween::Ease ease);
/// Each widget back to the alpha that it has.
void TweenTransAlpha(Ref<Node> trans, float start_value, float duration);

std::optional<tween::Tween> TweenPanelAlpha(float end_value, float duration, Ref<Node> trans, Path path = {},
                                            tween::Ease ease = {});
/// Fades the window's first panel between two shares of the alpha that it has. The view is the tween's target.
tween::Tween TweenViewFadeIn(Ref<ViewBase> view, float start_alpha, float end_alpha, float duration,
                             tween::Ease ease = {});

std::optional<tween::Tween> TweenUGUITextAlpha(float end_value, float duration, Ref<Node> trans, Path path = {},
                                               tween::Ease ease = {});
/// These two also make the images white. The first reaches inactive nodes.
void SetAllRawImageAlpha(Ref<Node> trans, float alpha);
std::vector<tween::Tween> TweenAllRawImageAlpha(Ref<Node> trans, float value, float duration);
/// These two ignore the time scale.
void CrossFadeRawImageAlpha(float alpha, float duration, Ref<Node> trans, Path path = {});
void CrossFadeUGUISliderAlpha(float alpha, float duration, Ref<Node> trans, Path path = {});

std::optional<tween::Tween> DOColor(Ref<engine::SpriteRenderer> sp, Color color, float duration);
std::optional<tween::Tween> DOFade(Ref<engine::SpriteRenderer> sp, float alpha, float duration, bool restart = false);
void TweenSpriteRendererAlpha(Ref<Node> trans, float start_value, float end_value, float duration);
std::vector<tween::Tween> BeginTweenSpriteRendererAlpha(Ref<Node> trans, float end_value, float duration);

/// The material of the first renderer.
std::optional<tween::Tween> TweenMaterialFade(Ref<Node> trans, float value, float duration);
/// These two also reach inactive nodes.
std::optional<tween::Tween> TweenAllRendererAlpha(float start_alpha, float end_alpha, float duration, tween::Ease ease,
                                                  Ref<Node> trans, Path path = {});
std::optional<tween::Tween> TweenAllParticlesAlpha(float start_alpha, float end_alpha, float duration, tween::Ease ease,
                                                   Ref<Node> trans, Path path = {});
/// The alpha of each renderer's "_TintColor" override.
void DOParticleFade(float end_value, float duration, Ref<Node> trans, Path path = {});

/// Fades the front group of scene cameras, and all cameras of the interface.
void PlayScreenFade(bool fade_in, float duration);
std::optional<tween::Tween> DOShakePosition(float duration, Vector3 strength, int32_t vibrato, Ref<Node> trans,
                                            Path path = {});
void StartCurveMove(Ref<Node> trans, const std::vector<Vector3>& poss, float duration, Action callback = {});

}  // namespace kavo::RIVO
