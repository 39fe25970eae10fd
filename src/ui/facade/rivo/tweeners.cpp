/*
 * Starts, reconfigures and removes the tween components that sit on nodes. Most functions walk the
 * subtree under a node, while some act on a single node, and nothing is kept here between calls.
 * The chat blink is a pair: TweenBeginChatNewMessage sets it going on the widgets and
 * TweenEndChatNewMessage stops it and restores their alpha.
 */
#include "ui/facade/rivo/tweeners.h"

#include "base/arithmetic.h"
#include "platform/widgets/play_tween.h"
#include "platform/widgets/tweener.h"
#include "platform/widgets/widget.h"
#include "ui/facade/rivo/guard.h"

namespace kavo::RIVO {
namespace {

using widgets::TweenAlpha;
using widgets::Widget;

// A beat from scale 1 up to 1.1 and back takes two legs, so 2 seconds.
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1;

// The ends and the style are set before the tween is started. Both ends must have the same type,
// since T is deduced from each: float for alpha, Vector3 for scale.
template <class Tweener, class T>
void PlayPingPong(Tweener& tween, T from, T to) {
    tween.m_from = from;
    tween.m_to = to;
    tween.m_style = widgets::TweenStyle::PingPong;
    tween.PlayForward();
}

}  // namespace

void TweenAllWidgetAlpha(Ref<Node> trans, float duration, float to_alpha) {
    for (const auto widget : trans->GetComponentsInChildren<Widget>())
        TweenAlpha::Begin(widget->GetNode(), duration, to_alpha);
}

void TweenBeginChatNewMessage(Ref<Node> trans, float duration) {
    // Begin supplies the component and its duration; the ends are then overwritten, so the blink
    // runs between 0 and 1 whatever alpha the widget had.
    for (const auto widget : trans->GetComponentsInChildren<Widget>())
        PlayPingPong(*TweenAlpha::Begin(widget->GetNode(), duration, 1), 0.0f, 1.0f);
}

void TweenEndChatNewMessage(Ref<Node> trans) {
    for (const auto tween : trans->GetComponentsInChildren<TweenAlpha>()) {
        // The blink can be stopped at any alpha, so the widget is made opaque again. The tween is
        // disabled, not destroyed, and this applies to alpha tweens from other calls in the
        // subtree as well.
        if (const auto widget = tween->GetComponent<Widget>())
            widget->SetAlpha(1);
        tween->SetEnabled(false);
    }
}

void SetFade(Ref<Node> trans, bool forward, float duration) {
    for (const auto tween : AllUnder<TweenAlpha>(trans)) {
        // The ends stay the same in both directions; fading out is the same tween played backward,
        // from 1 to 0.
        tween->m_from = 0;
        tween->m_to = 1;
        tween->m_duration = duration;
        tween->Play(forward);
    }
}

void DestroyAllTweenColor(Ref<Node> trans) {
    for (const auto tween : AllUnder<widgets::TweenColor>(Reported(trans, "Destroy Tween Color, but parent is null")))
        engine::DestroyNow(tween);
}

void DestroyAllUITweener(Ref<Node> trans) {
    for (const auto tween : AllUnder<widgets::Tweener>(Reported(trans, "DestroyAllUITweener, but parent is null")))
        engine::DestroyNow(tween);
}

void BeginPlayTween(bool forward, Ref<Node> trans, Path path) {
    if (const auto trigger =
            Locate<widgets::PlayTween>(trans, path, "BeginPlayTween trans null", "UIPlayTween component is null"))
        trigger->Play(forward);
}

void CreateOrDestroytween(Ref<Node> trans, bool flag, std::optional<float> /*duration*/) {
    if (!flag)
        return engine::Destroy(trans->GetComponent<widgets::TweenScale>());
    const auto pulse = trans->GetOrAddComponent<widgets::TweenScale>();
    pulse->m_duration = kPulseSeconds;
    PlayPingPong(*pulse, Vector3(1), Vector3(kPulseScale));
}

void RemoveTweenPosition(Ref<Node> trans, Path path) {
    // A node without such a tween is an ordinary case here, hence the silent lookup.
    engine::DestroyNow(Locate<widgets::TweenPosition>(trans, path, kSilent));
}

void SetUITweenerAnimationCurve(Ref<widgets::Tweener> tweener, const std::vector<float>& time,
                                const std::vector<float>& value, const std::vector<float>& in_tangent,
                                const std::vector<float>& out_tangent) {
    engine::Curve curve;
    // The four lists run in parallel, and `time` alone sets the number of keys: key 1 takes entry
    // 1 of each list, and surplus entries in the other three are ignored. The finished curve
    // replaces the tweener's old one as a whole.
    for (int32_t i = 0; i < CountOf(time); ++i)
        curve.AddKey({At(time, i), At(value, i), At(in_tangent, i), At(out_tangent, i)});
    tweener->m_curve = std::move(curve);
}

}  // namespace kavo::RIVO
