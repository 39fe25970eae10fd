/*
 * Starts one group of tweens in a common direction, then polls them at each late update until none
 * is still running. A tween that was destroyed or disabled counts as finished, so it cannot hold
 * up the end.
 */
#include "platform/widgets/play_tween.h"

#include "platform/widgets/tweener.h"

namespace kavo::widgets {

void PlayTween::Play(bool forward) {
    const Ref<Node> target = Target();
    if (forward)
        target->SetActive(true);
    m_forward = forward;
    m_awaited.clear();
    // What is not showing has nothing to animate, and would never get to its end.
    m_playing = forward || !m_hide_after_reverse || target->ActiveInHierarchy();
    if (!m_playing)
        return target->SetActive(false);

    for (const Ref<Tweener> tween :
         m_include_children ? target->GetComponentsInChildren<Tweener>() : target->GetComponents<Tweener>()) {
        if (tween->m_group != m_group)
            continue;
        // Equal sides run the tween forward: a backward play under `Reverse` compares false with
        // false.
        tween->Play(forward == (m_direction == PlayDirection::Forward));
        if (tween->m_style == TweenStyle::Once)
            m_awaited.push_back(tween);
    }
}

void PlayTween::OnLateUpdate() {
    const auto running = [](Ref<Tweener> tween) { return tween && tween->IsActiveAndEnabled(); };
    if (!m_playing || std::ranges::any_of(m_awaited, running))
        return;
    // Cleared before the callback, so that a `Play` made inside it stays in force.
    m_playing = false;
    if (!m_forward && m_hide_after_reverse)
        Target()->SetActive(false);
    m_on_finished();
}

}  // namespace kavo::widgets
