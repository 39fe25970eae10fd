/*
 * Turns control calls into a list of draw commands and answers each control from the frame's
 * input. BeginPass has to come first: it empties the list, restarts the numbering and reads the
 * pointer. A control is known by its number alone, so a press or the focus stays with it as long
 * as the controls before it are the same from frame to frame. Windows and scroll views swap
 * `g_area` while their content runs, which places and clips everything inside them.
 */
#include "platform/engine/gui/gui.h"

#include "base/scope_exit.h"
#include "base/utf16.h"
#include "platform/engine/device.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/font.h"

namespace kavo::engine::Gui {
namespace {

constexpr float kPadding = 4;
constexpr float kTitleHeight = 22;
constexpr float kWheelPixels = 60;
constexpr Color kControl{0.32f, 0.32f, 0.36f, 1};
constexpr Color kActiveControl{0.2f, 0.42f, 0.7f, 1};

/// The screen, a window or the content of a scroll view.
struct Area {
    // On the screen, with the scroll offset already taken off.
    Vector2 m_origin{0};
    float m_width = 0;
    // In screen pixels, already cut to the areas around this one.
    Rect m_clip;
    /// Where the next laid-out control goes.
    float m_cursor = 0;
    // The movement that DragWindow collected, which Window reads once its content has run.
    Vector2 m_dragged{0};
};

std::vector<Command> g_commands;
Area g_area;

/// Controls are known by their place in the pass; 0 is none.
int32_t g_last_control = 0;
int32_t g_pressed_control = 0;
int32_t g_focused_control = 0;
Vector2 g_pointer;
Vector2 g_pointer_delta;

Rect OnScreen(Rect rect) {
    return {rect.x + g_area.m_origin.x, rect.y + g_area.m_origin.y, rect.width, rect.height};
}

Rect Clipped(Rect rect) {
    const Rect placed = OnScreen(rect);
    // Without an overlap the size becomes zero, not negative: 120..150 against a clip of 0..100
    // gives 120..120.
    const Vector2 min = glm::max(placed.Min(), g_area.m_clip.Min());
    return Rect::FromMinMax(min, glm::max(min, glm::min(placed.Max(), g_area.m_clip.Max())));
}

/// Registers a control, and tells whether the present press began on it.
bool IsPressed(Rect rect) {
    ++g_last_control;
    // The first control called under the pointer takes the press, so content that runs before its
    // scroll view's or window's drag goes ahead of it.
    if (g_pressed_control == 0 && Input::GetMouseButtonDown(0) && Clipped(rect).Contains(g_pointer))
        g_pressed_control = g_last_control;
    return g_pressed_control == g_last_control;
}

bool IsReleasedOver(Rect rect) {
    return Input::GetMouseButtonUp(0) && Clipped(rect).Contains(g_pointer);
}

Vector2 DragOf(Rect rect) {
    // In the frame of the press the pointer may have jumped there from anywhere, so that movement
    // is no drag.
    return IsPressed(rect) && !Input::GetMouseButtonDown(0) ? g_pointer_delta : Vector2(0);
}

void Box(Rect rect, Color color) {
    g_commands.push_back({OnScreen(rect), g_area.m_clip, color});
}

float LineHeight(const Style& style) {
    return GetFontMetrics().LineHeight({}, style.m_font_size);
}

/// Removes the first line that fits `width` from `text`, and gives it with its width.
std::pair<std::string_view, float> TakeLine(std::string_view& text, float width, const Style& style) {
    // With characters 10 wide and a width of 35, "abcde" gives "abc" with 30 and leaves "de". A
    // line break is removed from `text` but isn't part of the line. A line takes at least one
    // character however narrow the width, or the loop in Text would not end.
    const std::string_view whole = text;
    float used = 0;
    while (!text.empty()) {
        const std::string_view line = whole.substr(0, whole.size() - text.size());
        std::string_view rest = text;
        const char32_t character = TakeCodePoint(rest);
        const float advance = GetFontMetrics().Advance({}, character, style.m_font_size, FontStyle::Normal);
        if (character != '\n' && !line.empty() && used + advance > width)
            return {line, used};
        text = rest;
        if (character == '\n')
            return {line, used};
        used += advance;
    }
    return {whole, used};
}

/// Gives the height used. `alignment` is 0 for left and 0.5 for centred.
float Text(Rect rect, std::string_view text, const Style& style, float alignment = 0) {
    float y = rect.y;
    // Runs at least once, so an empty text still takes up the height of one line.
    do {
        const auto [line, width] = TakeLine(text, rect.width, style);
        const Rect box = OnScreen({rect.x + (rect.width - width) * alignment, y, width, LineHeight(style)});
        // A line outside the clip draws nothing but still adds to the height, which scroll views
        // need to know how far they can go.
        if (!line.empty() && box.Overlaps(g_area.m_clip))
            g_commands.push_back({box, g_area.m_clip, style.m_color, std::string(line), style.m_font_size});
        y += box.height;
    } while (!text.empty());
    return y - rect.y;
}

void Caption(Rect rect, std::string_view text, const Style& style, float alignment) {
    const float top = rect.y + (rect.height - LineHeight(style)) / 2;
    Text({rect.x + kPadding, top, rect.width - 2 * kPadding, 0}, text, style, alignment);
}

/// Runs `content` in an area of its own, and gives that area as `content` left it.
Area Inside(Rect rect, Vector2 scroll, float top, const std::function<void()>& content) {
    // The new area is worked out before the exchange, so `rect` is still placed and clipped by the
    // outer one.
    const Area outer = std::exchange(g_area, {OnScreen(rect).Min() - scroll, rect.width, Clipped(rect), top});
    // Also restores the outer area when `content` throws. The result is copied before this runs.
    const ScopeExit restore([&] { g_area = outer; });
    content();
    return g_area;
}

void ApplyTyping(std::string& text) {
    for (const char byte : Input::TypedText()) {
        if (byte == '\n') {
            // Return ends the editing, and anything typed after it in the same frame is dropped.
            g_focused_control = 0;
            return;
        }
        if (byte != '\b') {
            text += byte;
            continue;
        }
        const auto is_continuation = [](char last) { return (static_cast<uint8_t>(last) & 0xC0) == 0x80; };
        // Backspace removes a whole UTF-8 character: for the bytes C3 A9 the loop drops A9 and the
        // line below it drops C3.
        while (text.size() > 1 && is_continuation(text.back()))
            text.pop_back();
        if (!text.empty())
            text.pop_back();
    }
}

}  // namespace

void Label(Rect rect, std::string_view text, const Style& style) {
    Text(rect, text, style);
}

bool Button(Rect rect, std::string_view text, const Style& style) {
    const bool pressed = IsPressed(rect);
    Box(rect, pressed ? kActiveControl : kControl);
    Caption(rect, text, style, 0.5f);
    return pressed && IsReleasedOver(rect);
}

bool Toggle(Rect rect, bool value, std::string_view text, const Style& style) {
    // IsPressed comes first because it also numbers the control, which has to happen in every
    // pass.
    if (IsPressed(rect) && IsReleasedOver(rect))
        value = !value;
    const float side = LineHeight(style);
    Box({rect.x, rect.y, side, side}, value ? kActiveControl : kControl);
    Text({rect.x + side + kPadding, rect.y, rect.width - side - kPadding, 0}, text, style);
    return value;
}

std::string TextField(Rect rect, std::string text, const Style& style) {
    if (IsPressed(rect))
        g_focused_control = g_last_control;
    // Numbers start at 1, so a focus of 0 matches no field.
    const bool focused = g_focused_control == g_last_control;
    if (focused)
        ApplyTyping(text);
    Box(rect, focused ? kActiveControl : kBackground);
    Caption(rect, text, style, 0);
    return text;
}

Rect Window(Rect rect, std::string_view title, const std::function<void()>& content, Color background) {
    const Rect title_bar{rect.x, rect.y, rect.width, kTitleHeight};
    Box(rect, background);
    Box(title_bar, kControl);
    Caption(title_bar, title, {}, 0.5f);
    // The content's rectangles count from the window's top, title bar included, while laid-out
    // controls start below the bar.
    const Vector2 dragged = Inside(rect, {0, 0}, kTitleHeight, content).m_dragged;
    return {rect.x + dragged.x, rect.y + dragged.y, rect.width, rect.height};
}

void DragWindow(Rect area) {
    g_area.m_dragged += DragOf(area);
}

void LayoutLabel(std::string_view text, const Style& style) {
    g_area.m_cursor += kPadding;
    g_area.m_cursor += Text({kPadding, g_area.m_cursor, g_area.m_width - 2 * kPadding, 0}, text, style);
}

Vector2 LayoutScrollView(Vector2 scroll, Vector2 size, const std::function<void()>& content) {
    const Rect rect{0, g_area.m_cursor, size.x, size.y};
    // The content is drawn with the old offset; the one returned below shows in the next pass if
    // the caller hands it back.
    const float content_height = Inside(rect, scroll, 0, content).m_cursor;
    g_area.m_cursor += size.y;
    // Content 300 high in a view of 200 can scroll by 0 to 100. DragOf is called even when nothing
    // can scroll, so that later controls keep their numbers.
    const float excess = std::max(content_height - size.y, 0.0f);
    // With nothing to scroll, the press is left for the window to be dragged by.
    scroll.y -= DragOf(excess > 0 ? rect : Rect()).y;
    if (Clipped(rect).Contains(g_pointer))
        scroll.y -= Input::Wheel() * kWheelPixels;
    return {0, Clamp(scroll.y, 0, excess)};
}

const std::vector<Command>& Commands() {
    return g_commands;
}

void BeginPass() {
    const Vector2 screen(Screen::Width(), Screen::Height());
    g_commands.clear();
    g_area = {{0, 0}, screen.x, Rect::FromMinMax({0, 0}, screen)};
    g_last_control = 0;

    // The mouse position counts from the bottom and the GUI from the top: on a screen 600 high,
    // 150 becomes 450.
    const Vector2 pointer(Input::MousePosition().x, screen.y - Input::MousePosition().y);
    g_pointer_delta = pointer - std::exchange(g_pointer, pointer);
    // A new press clears the focus too, so a click beside a text field leaves it. The pressed
    // control outlasts the frame of the release, where Button and Toggle still ask for it.
    if (Input::GetMouseButtonDown(0))
        g_pressed_control = g_focused_control = 0;
    else if (!Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0))
        g_pressed_control = 0;
}

}  // namespace kavo::engine::Gui
