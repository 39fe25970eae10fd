/*
 * Builds endless or single tweens from the components' fields.
 */
#include "ui/controls/tweens/qz_tweener.h"

#include "platform/tween/shortcuts.h"

namespace kavo {

void QZTweener::OnEnable() {
    // An earlier tween outlives disabling and would write to the same property as the new one.
    m_tween.Kill();
    // The tween is given an end value but no start, so the node is put there first.
    std::invoke(m_set, *GetNode(), startValue);
    m_tween = tween::To(GetNode(), m_get, m_set, endValue, duration)
                  .SetEase(animationCurve)
                  .SetLoops(style == QZTweenerStyle::Loop ? tween::kEndless : 1);
}

void TweenRotate::OnStart() {
    tween::LocalRotate(GetNode(), endValue, duration)
        .SetLoops(tween::kEndless, tween::LoopType::Yoyo)
        .SetEase(tween::Ease::Linear);
}

}  // namespace kavo
