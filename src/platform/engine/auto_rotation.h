#pragma once

namespace kavo::engine::Screen {

/// The orientations that the screen may turn to. A desktop window does not turn, so there it only holds the wish.
struct AutoRotation {
    bool m_portrait = true;
    bool m_portrait_upside_down = true;
    bool m_landscape_left = true;
    bool m_landscape_right = true;
};
inline AutoRotation g_auto_rotation;

}  // namespace kavo::engine::Screen
