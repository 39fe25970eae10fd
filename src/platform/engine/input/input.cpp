/*
 * Queues injected events and replays them at the start of a frame into the state that the Input
 * functions read. BeginFrame first clears what belonged to the last frame, then runs events until
 * one answers false; that one and those behind it wait for the next frame, which keeps their
 * order. So a press and a release that arrive together still show in separate frames. Finger 0 and
 * mouse button 0 are one pointer, and Press and Lift change both.
 */
#include "platform/engine/input/input.h"

#include "base/error.h"
#include "platform/engine/clock.h"

namespace kavo::engine {
namespace {

/// Keys or mouse buttons, by code.
class Buttons {
public:
    bool IsHeld(int32_t code) const { return m_held.contains(code); }
    // A button changes at most once a frame, so one that changed and is held now must have gone
    // down.
    bool WentDown(int32_t code) const { return m_changed.contains(code) && IsHeld(code); }
    bool WentUp(int32_t code) const { return m_changed.contains(code) && !IsHeld(code); }
    bool AnyHeld() const { return !m_held.empty(); }
    bool AnyWentDown() const {
        return std::ranges::any_of(m_changed, [this](int32_t code) { return IsHeld(code); });
    }

    void BeginFrame() { m_changed.clear(); }

    /// False when the button has already changed in this frame.
    bool Set(int32_t code, bool down) {
        // Asking for the present state is no change, so a repeated key press doesn't hold up the
        // queue.
        if (down == IsHeld(code))
            return true;
        // The second change in a frame leaves `m_held` as it was, so the event can be tried again
        // later.
        if (!m_changed.insert(code).second)
            return false;
        if (down)
            m_held.insert(code);
        else
            m_held.erase(code);
        return true;
    }

private:
    std::set<int32_t> m_held;
    std::set<int32_t> m_changed;
};

/// An event answers false when it has to wait for the next frame.
std::deque<std::function<bool()>> g_events;

std::vector<Touch> g_touches;
Vector2 g_pointer;
Buttons g_mouse;
Buttons g_keys;
float g_wheel = 0;
std::string g_typed;
bool g_keyboard = false;

/// Taps that follow one another this closely, in real time and in pixels, count up.
constexpr float kMultiTapSeconds = 0.5f;
constexpr float kMultiTapPixels = 40;

struct LastTap {
    Vector2 m_position{0};
    float m_time = -1;
    int32_t m_count = 0;
};
LastTap g_last_tap;

int32_t CountTap(Vector2 position) {
    // A negative time means that there has been no tap yet. The time runs from the last lift to
    // this press.
    const bool follows = g_last_tap.m_time >= 0 && Time::RealTime() - g_last_tap.m_time <= kMultiTapSeconds &&
                         glm::distance(g_last_tap.m_position, position) <= kMultiTapPixels;
    // Three quick taps on one spot count 1, 2 and 3; a slow or distant one starts again at 1.
    return follows ? g_last_tap.m_count + 1 : 1;
}

Touch* FindTouch(int32_t finger) {
    const auto found = std::ranges::find(g_touches, finger, &Touch::m_finger);
    return found == g_touches.end() ? nullptr : &*found;
}

bool Move(int32_t finger, Vector2 position) {
    Touch* touch = FindTouch(finger);
    if (touch && touch->m_position != position) {
        // A new touch shows its first position for a whole frame, and a lifted one stays where it
        // ended.
        if (touch->m_phase == TouchPhase::Began || touch->IsLifted())
            return false;
        // Moves within one frame add up: from 10 to 15 and then to 25 gives a delta of 15.
        touch->m_delta += position - touch->m_position;
        touch->m_position = position;
        touch->m_phase = TouchPhase::Moved;
    }
    // Needs no touch, so a mouse also moves the pointer with no button held. A move that has to
    // wait returns before this, which keeps pointer and touch together.
    if (finger == 0)
        g_pointer = position;
    return true;
}

bool Press(int32_t finger, Vector2 position) {
    // Pressing a finger that is already down counts as a move. One lifted in this frame has to
    // wait until BeginFrame removes its old touch.
    if (const Touch* touch = FindTouch(finger))
        return !touch->IsLifted() && Move(finger, position);
    Move(finger, position);
    g_touches.push_back({finger, TouchPhase::Began, position, Vector2(0), CountTap(position)});
    return finger != 0 || g_mouse.Set(0, true);
}

bool Lift(int32_t finger, TouchPhase phase) {
    Touch* touch = FindTouch(finger);
    // There is nothing to lift, and answering false would block the queue for good.
    if (!touch || touch->IsLifted())
        return true;
    // The frame that moved the touch shows the move, so that a drag is seen before its release.
    if (touch->m_phase != TouchPhase::Stationary)
        return false;
    touch->m_phase = phase;
    // A cancelled touch is no tap, so it leaves the last one as it was.
    if (phase == TouchPhase::Ended)
        g_last_tap = {touch->m_position, Time::RealTime(), touch->m_tap_count};
    return finger != 0 || g_mouse.Set(0, false);
}

}  // namespace

namespace Input {

const std::vector<Touch>& Touches() {
    return g_touches;
}

Vector2 MousePosition() {
    return g_pointer;
}

bool GetMouseButton(int32_t button) {
    return g_mouse.IsHeld(button);
}

bool GetMouseButtonDown(int32_t button) {
    return g_mouse.WentDown(button);
}

bool GetMouseButtonUp(int32_t button) {
    return g_mouse.WentUp(button);
}

float Wheel() {
    return g_wheel;
}

bool GetKey(Key key) {
    return g_keys.IsHeld(static_cast<int32_t>(key));
}

bool GetKeyDown(Key key) {
    return g_keys.WentDown(static_cast<int32_t>(key));
}

bool GetKeyUp(Key key) {
    return g_keys.WentUp(static_cast<int32_t>(key));
}

bool AnyKey() {
    return g_keys.AnyHeld() || g_mouse.AnyHeld();
}

bool HasKeyboard() {
    return g_keyboard;
}

bool AnyKeyDown() {
    return g_keys.AnyWentDown() || g_mouse.AnyWentDown();
}

const std::string& TypedText() {
    return g_typed;
}

float GetAxis(std::string_view name) {
    const auto pair = [](Key negative, char negative_letter, Key positive, char positive_letter) {
        const bool down = GetKey(negative) || GetKey(KeyOf(negative_letter));
        const bool up = GetKey(positive) || GetKey(KeyOf(positive_letter));
        // Holding both directions gives 0.
        return static_cast<float>(up) - static_cast<float>(down);
    };
    if (name == "Horizontal")
        return pair(Key::Left, 'a', Key::Right, 'd');
    if (name == "Vertical")
        return pair(Key::Down, 's', Key::Up, 'w');
    if (name == "Mouse ScrollWheel")
        return g_wheel;
    throw Error(fmt::format("there is no input axis \"{}\"", name));
}

void BeginFrame() {
    // Lifted touches stay for the one frame that shows their end. The others turn stationary
    // before the events run, since Lift waits for that phase.
    std::erase_if(g_touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : g_touches)
        touch = {touch.m_finger, TouchPhase::Stationary, touch.m_position, Vector2(0), touch.m_tap_count};
    g_mouse.BeginFrame();
    g_keys.BeginFrame();
    g_wheel = 0;
    g_typed.clear();
    // An event leaves the queue once it has answered true.
    while (!g_events.empty() && g_events.front()())
        g_events.pop_front();
}

}  // namespace Input

namespace Inject {

void TouchDown(Vector2 position, int32_t finger) {
    g_events.emplace_back([=] { return Press(finger, position); });
}

void TouchMove(Vector2 position, int32_t finger) {
    g_events.emplace_back([=] { return Move(finger, position); });
}

void TouchUp(Vector2 position, int32_t finger) {
    // A finger at 10 that is released at 20 moves in one frame, and Lift answers false. In the
    // next frame the position already matches, so the touch ends there.
    g_events.emplace_back([=] { return Move(finger, position) && Lift(finger, TouchPhase::Ended); });
}

void TouchCancel(int32_t finger) {
    g_events.emplace_back([=] { return Lift(finger, TouchPhase::Canceled); });
}

void MouseButton(int32_t button, bool down) {
    g_events.emplace_back([=] {
        if (button != 0)
            return g_mouse.Set(button, down);
        // The pointer is read when the event runs, so moves queued before it count.
        return down ? Press(0, g_pointer) : Lift(0, TouchPhase::Ended);
    });
}

void Wheel(float notches) {
    g_events.emplace_back([=] {
        g_wheel += notches;
        return true;
    });
}

void KeyDown(Key key) {
    g_events.emplace_back([=] { return g_keys.Set(static_cast<int32_t>(key), true); });
    // These keys also type a character. It is queued behind the key event, so both wait together,
    // and a repeated press of a held key types again.
    if (key == Key::Backspace || key == Key::Return)
        Text(key == Key::Return ? "\n" : "\b");
}

void KeyUp(Key key) {
    g_events.emplace_back([=] { return g_keys.Set(static_cast<int32_t>(key), false); });
}

void Text(std::string text) {
    g_events.emplace_back([text = std::move(text)] {
        g_typed += text;
        return true;
    });
}

void AttachKeyboard(bool attached) {
    // Takes effect at once, without passing through the queue.
    g_keyboard = attached;
}

}  // namespace Inject
}  // namespace kavo::engine
