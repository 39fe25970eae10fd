#pragma once

#include "platform/widgets/fwd.h"
#include "ui/facade/rivo/core.h"

/// The facade's functions over the toolkit's tween components, which a second call reuses. They reach the active nodes
/// of the subtree unless they say otherwise.
namespace kavo::RIVO {

void TweenAllWidgetAlpha(Ref<Node> trans, float duration, float to_alpha);
/// Blinks until it is ended.
void TweenBeginChatNewMessage(Ref<Node> trans, float duration);
void TweenEndChatNewMessage(Ref<Node> trans);
/// Plays the alpha tweens that are there between 0 and 1.
void SetFade(Ref<Node> trans, bool forward, float duration);
void DestroyAllTweenColor(Ref<Node> trans);
void DestroyAllUITweener(Ref<Node> trans);

/// These three act on the node alone.
void BeginPlayTween(bool forward, Ref<Node> trans, Path path = {});
/// Starts or ends a pulse, whose legs take a second whatever `duration` says.
void CreateOrDestroytween(Ref<Node> trans, bool flag, std::optional<float> duration = {});
void RemoveTweenPosition(Ref<Node> trans, Path path = {});

/// One key for each time.
void SetUITweenerAnimationCurve(Ref<widgets::Tweener> tweener, const std::vector<float>& time,
                                const std::vector<float>& value, const std::vector<float>& in_tangent,
                                const std::vector<float>& out_tangent);

}  // namespace kavo::RIVO
