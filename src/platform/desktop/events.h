#pragma once

struct SDL_Window;

/// From the desktop's events to the engine's.
namespace kavo::desktop {

/// Handles all that are waiting. The left button is touch 0; minimising pauses the application, and closing the window
/// or losing it to another client quits it.
void ForwardEvents(SDL_Window* window);

}  // namespace kavo::desktop
