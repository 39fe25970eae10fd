#include "platform/desktop/window_guard.h"

#include <atomic>

#include <SDL.h>
#include <SDL_syswm.h>

namespace kavo::desktop {
namespace {

// The display reports errors through a plain function, on whichever thread made the request.
std::atomic<unsigned long> g_window{0};
std::atomic<bool> g_lost{false};
XErrorHandler g_next = nullptr;

int OnError(Display* display, XErrorEvent* error) {
    const unsigned long window = g_window.load();
    const bool about_ours = window != 0 && error->resourceid == window;
    if (about_ours && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        g_lost = true;
        return 0;
    }
    return g_next ? g_next(display, error) : 0;
}

}  // namespace

void WindowGuard::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    g_lost = false;
    g_window = info.info.x11.window;
    static const XErrorHandler kPrevious = XSetErrorHandler(OnError);
    g_next = kPrevious;
}

bool WindowGuard::IsLost() {
    return g_lost;
}

bool WindowGuard::IsGone(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (g_lost || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return g_lost;
    XWindowAttributes attributes;
    // A round trip: an error about the window has come to the handler when it returns.
    return XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0 || g_lost;
}

}  // namespace kavo::desktop
