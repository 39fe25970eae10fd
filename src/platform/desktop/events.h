#pragma once

struct SDL_Window;

/// From the desktop's events to the engine's.
namespace kavo::desktop {

/// Handles all that are waiting. The left button is touch 0, and a step of the wheel over the scene is also a pinch of
/// two other touches; minimising pauses the application, and closing the window or losing it to another client quits
/// it.
void ForwardEvents(SDL_Window* window);

}  // namespace kavo::desktop
