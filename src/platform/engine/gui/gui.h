#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/maths.h"

/// The immediate-mode GUI of the debug overlays, for use inside `OnGui`, which runs once a frame. Rectangles are pixels
/// from the top left of the screen, or of the window that they are in.
namespace kavo::engine::Gui {

struct Style {
    int32_t m_font_size = 14;
    Color m_color = kWhite;
};

inline constexpr Color kBackground{0.15f, 0.15f, 0.17f, 0.9f};

/// Wraps at the rectangle's width.
void Label(Rect rect, std::string_view text, const Style& style = {});
/// True when the pointer was pressed on it and is now released on it.
bool Button(Rect rect, std::string_view text, const Style& style = {});
/// These give the new value.
bool Toggle(Rect rect, bool value, std::string_view text, const Style& style = {});
std::string TextField(Rect rect, std::string text, const Style& style = {});

/// Runs `content` inside the window and gives the rectangle, moved if the player drags it.
Rect Window(Rect rect, std::string_view title, const std::function<void()>& content, Color background = kBackground);
/// Inside a window: where the controls so far have not taken the press, dragging in `area` moves the window.
void DragWindow(Rect area);

/// These go below one another, from the top of the screen, window or scroll view.
void LayoutLabel(std::string_view text, const Style& style = {});
/// Shows a part of `content`, which the wheel or a drag scrolls, and gives the new scroll offset.
Vector2 LayoutScrollView(Vector2 scroll, Vector2 size, const std::function<void()>& content);

/// A filled box, or one line of text that starts at the top left of `m_rect`. In screen pixels from the top left.
struct Command {
    Rect m_rect;
    Rect m_clip;
    Color m_color;
    /// Empty for a box.
    std::string m_text;
    int32_t m_font_size = 0;
};

/// What this frame's pass has drawn, in order.
const std::vector<Command>& Commands();

/// The frame's step before the pass.
void BeginPass();

}  // namespace kavo::engine::Gui
