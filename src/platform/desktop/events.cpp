#include "platform/desktop/events.h"

#include <SDL.h>

#include "platform/desktop/window_guard.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/input/input.h"
#include "platform/widgets/event_camera.h"

namespace kavo::desktop {

using engine::Key;
namespace Inject = engine::Inject;

namespace {

constexpr std::pair<SDL_Keycode, Key> kSpecialKeys[] = {
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_RIGHT, Key::Right},
    {SDLK_LEFT, Key::Left},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LCTRL, Key::LeftControl},
};

std::optional<Key> Translate(SDL_Keycode code) {
    if (code > 0 && code <= SDLK_DELETE)
        return static_cast<Key>(code);
    for (const auto& [special, key] : kSpecialKeys)
        if (special == code)
            return key;
    return std::nullopt;
}

/// The middle of a window's pixel, counted from the top, as a point of the engine's screen.
Vector2 ScreenPoint(SDL_Window* window, int32_t x, int32_t y) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    const Vector2 fraction = (Vector2(x, y) + 0.5f) / Vector2(glm::max(size, 1));
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(engine::Screen::Width(), engine::Screen::Height());
}

void OnButton(SDL_Window* window, const SDL_MouseButtonEvent& event) {
    constexpr std::array<uint8_t, 3> kButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const auto found = std::ranges::find(kButtons, event.button);
    if (found == kButtons.end())
        return;
    Inject::TouchMove(ScreenPoint(window, event.x, event.y));
    Inject::MouseButton(static_cast<int32_t>(found - kButtons.begin()), event.state == SDL_PRESSED);
}

/// The fingers of the pinch that a step of the wheel makes; the mouse is finger 0.
constexpr std::array<int32_t, 2> kPinchFingers{1, 2};
/// Pixels between those fingers where they are closest, and how much farther apart they are at the other end for each
/// step of the wheel.
constexpr float kPinchGap = 40;
constexpr float kPinchPixelsPerStep = 50;

/// The mouse has no second finger, so away from the controls, as a device and unless a drag is under way, a step of the
/// wheel is also a short pinch about the pointer: apart for a step away from the player, together for one towards
/// him. The editor's cameras read the wheel itself.
void OnWheel(SDL_Window* window, const SDL_MouseWheelEvent& event) {
    Inject::Wheel(event.preciseY);
    const bool dragging = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    if (event.preciseY == 0 || engine::Device::IsEditor() || dragging || widgets::EventCamera::IsOverUI())
        return;
    const Vector2 centre = ScreenPoint(window, event.mouseX, event.mouseY);
    const float wide = kPinchGap + kPinchPixelsPerStep * std::abs(event.preciseY);
    const float from = event.preciseY > 0 ? kPinchGap : wide;
    const float to = event.preciseY > 0 ? wide : kPinchGap;
    const auto at = [centre](float gap, size_t finger) {
        return centre + Vector2(finger == 0 ? -gap / 2 : gap / 2, 0);
    };
    for (size_t i = 0; i < kPinchFingers.size(); ++i)
        Inject::TouchDown(at(from, i), kPinchFingers[i]);
    for (size_t i = 0; i < kPinchFingers.size(); ++i)
        Inject::TouchMove(at(to, i), kPinchFingers[i]);
    for (size_t i = 0; i < kPinchFingers.size(); ++i)
        Inject::TouchUp(at(to, i), kPinchFingers[i]);
}

void OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return engine::Screen::SetResolution(event.data1, event.data2);
        case SDL_WINDOWEVENT_MINIMIZED:
            return engine::Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return engine::Application::SetPaused(false);
    }
}

void Forward(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return engine::Application::Quit();
        case SDL_WINDOWEVENT:
            return OnWindow(event.window);
        case SDL_MOUSEMOTION:
            return Inject::TouchMove(ScreenPoint(window, event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnButton(window, event.button);
        case SDL_MOUSEWHEEL:
            return OnWheel(window, event.wheel);
        case SDL_TEXTINPUT:
            return Inject::Text(event.text.text);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = Translate(event.key.keysym.sym))
                event.type == SDL_KEYDOWN ? Inject::KeyDown(*key) : Inject::KeyUp(*key);
    }
}

}  // namespace

void ForwardEvents(SDL_Window* window) {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Forward(window, event);
    // Reading the events is what reports the errors of a window that someone else destroyed.
    if (WindowGuard::IsLost())
        engine::Application::Quit();
}

}  // namespace kavo::desktop
