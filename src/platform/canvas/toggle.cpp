/*
 * Stores the new state before showing and reporting it, so a callback already reads it from IsOn.
 */
#include "platform/canvas/toggle.h"

namespace kavo::canvas {

void Toggle::SetIsOn(bool on) {
    if (std::exchange(m_is_on, on) == on)
        return;
    Show();
    m_on_value_changed(on);
}

void Toggle::Show() const {
    if (m_graphic)
        m_graphic->CrossFadeAlpha(m_is_on ? 1 : 0, 0);
}

}  // namespace kavo::canvas
