/*
 * Stores the value of a check box, turns off the rest of its group, updates the check mark and
 * last reports the change.
 */
#include "platform/widgets/toggle.h"

#include "platform/widgets/tweener.h"
#include "platform/widgets/widget.h"

namespace kavo::widgets {
namespace {

constexpr float kFadeSeconds = 0.15f;

}  // namespace

void Toggle::SetValue(bool value) {
    // Stored before the group is turned off, so the callbacks of the other toggles already see the
    // new value.
    if (std::exchange(m_value, value) == value)
        return;
    // Goes through a copy, because those callbacks may enable or disable toggles and so change the
    // list.
    if (value && m_group != 0)
        for (const Ref<Toggle> other : std::vector(AllEnabled()))
            if (other && other != this && other->m_group == m_group)
                other->SetValue(false);
    Show(m_instant || !IsActiveAndEnabled());
    m_on_change();
}

void Toggle::Show(bool instant) {
    if (!m_active_sprite)
        return;
    const float alpha = m_value ? 1 : 0;
    // An existing tween could overwrite an alpha that is set directly, so it is restarted without
    // a duration instead.
    if (instant && !m_active_sprite->GetComponent<TweenAlpha>())
        m_active_sprite->SetAlpha(alpha);
    else
        TweenAlpha::Begin(m_active_sprite->GetNode(), instant ? 0 : kFadeSeconds, alpha);
}

void Toggle::OnListedEnable() {
    Show(true);
}

void Toggle::OnClick() {
    if (IsEnabled())
        SetValue(!m_value || m_group != 0);
}

}  // namespace kavo::widgets
