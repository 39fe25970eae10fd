#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "platform/engine/maths.h"

namespace kavo::engine {

KAVO_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// Positions are screen pixels from the bottom left.
struct Touch {
    int32_t m_finger = 0;
    TouchPhase m_phase = TouchPhase::Began;
    Vector2 m_position{0};
    /// Since the last frame.
    Vector2 m_delta{0};
    /// 2 for the second of two quick taps on about the same place, and so on.
    int32_t m_tap_count = 1;

    bool IsLifted() const { return m_phase == TouchPhase::Ended || m_phase == TouchPhase::Canceled; }
};

/// A key that prints has the code of its lower-case ASCII character.
enum class Key : int32_t {
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Up = 273,
    Down,
    Right,
    Left,
    Home = 278,
    End,
    RightShift = 303,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
    RightCommand,
    LeftCommand,
};

constexpr Key KeyOf(char character) {
    return static_cast<Key>(character);
}

/// What the player does, as it stands for this frame. The pointer is touch 0, and touch 0 is mouse button 0.
namespace Input {

/// A lifted touch stays for one frame.
const std::vector<Touch>& Touches();

Vector2 MousePosition();
/// 0 is the left button, 1 the right and 2 the middle one.
bool GetMouseButton(int32_t button);
bool GetMouseButtonDown(int32_t button);
bool GetMouseButtonUp(int32_t button);
/// In notches; positive is away from the player.
float Wheel();

bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
/// Any key or mouse button.
bool AnyKey();
/// Whether a real keyboard and mouse are at hand, as in a desktop window, whatever platform the device reports.
bool HasKeyboard();
bool AnyKeyDown();
/// What was typed, in order, with "\b" for backspace and "\n" for return.
const std::string& TypedText();

/// "Horizontal" (left and right, "a" and "d") and "Vertical" (down and up, "s" and "w") are -1, 0 or 1;
/// "Mouse ScrollWheel" is the wheel's notches. Raises `Error` for any other name.
float GetAxis(std::string_view name);

/// The frame's input step.
void BeginFrame();

}  // namespace Input

/// How the presenter and tests act as the player. Events show from the next frame on, in order. A press and a release
/// of the same thing never share a frame, so that even the shortest tap is seen as both.
namespace Inject {

void TouchDown(Vector2 position, int32_t finger = 0);
/// With finger 0 up, this moves the pointer alone.
void TouchMove(Vector2 position, int32_t finger = 0);
void TouchUp(Vector2 position, int32_t finger = 0);
void TouchCancel(int32_t finger = 0);
/// At the pointer.
void MouseButton(int32_t button, bool down);
void Wheel(float notches);
/// Backspace and return also type their characters, again on each repeated press.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string text);
/// The desktop window brings a keyboard and mouse; without one there are only touches and what tests inject.
void AttachKeyboard(bool attached);

}  // namespace Inject
}  // namespace kavo::engine
