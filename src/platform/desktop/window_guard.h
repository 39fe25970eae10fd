#pragma once

struct SDL_Window;

namespace kavo::desktop {

/// Another client may destroy the window on the X display (a window manager's kill, `xdotool windowclose`). What the
/// client then asks of it fails, and the display's default answer to such an error ends the process; this answers
/// errors about the lost window by asking the application to quit instead, as a close does.
namespace WindowGuard {

/// Watches the window, and still does while it is destroyed; nothing on other video drivers.
void Watch(SDL_Window* window);
/// True once the watched window was destroyed by someone else.
bool IsLost();
/// Asks the display whether the window is still there, which `IsLost` alone knows only once a request on it failed.
/// SDL must not be let to destroy a window that is gone: under a window manager it would wait for ever for the
/// window's unmapping.
bool IsGone(SDL_Window* window);

}  // namespace WindowGuard

}  // namespace kavo::desktop
