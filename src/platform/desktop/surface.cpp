/*
 * Draws into a framebuffer of the engine's screen size and scales the result to the window.
 * `Begin` has to come before each frame's drawing, since `Show` leaves the window's own
 * framebuffer as the draw target. `Show` does not touch the read target, so `ReadPng` can still
 * read the picture after it.
 */
#include "platform/desktop/surface.h"

#include <SDL.h>

#include "base/error.h"
#include "base/scope_exit.h"
#include "platform/desktop/window_guard.h"
#include "platform/engine/render/texture.h"

namespace kavo::desktop {
namespace {

void Check(bool succeeded) {
    if (!succeeded)
        throw Error(std::string("cannot draw with OpenGL ES 3: ") + SDL_GetError());
}

SDL_Window* OpenWindow(bool visible) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Has to precede the video system's start, which picks the driver; the override priority also
    // beats a driver set in the environment.
    if (!visible)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Check(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    // SDL applies these attributes to windows and contexts created later, so they are set before
    // the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The video system and the driver stay loaded until the process ends: Mesa leaks when it is unloaded.
    Check(SDL_GL_LoadLibrary(nullptr) == 0);

    SDL_Window* window =
        SDL_CreateWindow("Kavo", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, engine::Screen::Width(),
                         engine::Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    Check(window);
    WindowGuard::Watch(window);
    return window;
}

/// A window that someone else destroyed stays with SDL, which the process never shuts down.
void CloseWindow(SDL_Window* window) {
    if (!WindowGuard::IsGone(window))
        SDL_DestroyWindow(window);
}

SDL_GLContext CreateContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    Check(context);
    // The main loop keeps the frame rate.
    SDL_GL_SetSwapInterval(0);
    return context;
}

// Works on the framebuffer that is bound at the time. Calling it again for the same buffer
// replaces the storage and loses what was drawn.
void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, engine::Resolution size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.m_width, size.m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

// The window is made first because the context needs it. Members are destroyed in reverse, so the
// buffers go while the context still exists, and the context goes before the window.
Surface::Surface(bool visible)
    : m_window(OpenWindow(visible), CloseWindow), m_context(CreateContext(Window()), SDL_GL_DeleteContext) {}

void Surface::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_picture.Name());
    // The storage is renewed only when the screen's resolution has changed.
    if (m_size == engine::Screen::CurrentResolution())
        return;
    m_size = engine::Screen::CurrentResolution();
    Attach(m_color, GL_COLOR_ATTACHMENT0, GL_RGB8, m_size);
    Attach(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, m_size);
}

void Surface::Show() {
    int width = 0;
    int height = 0;
    // This size is in pixels, which on a high-density display can exceed the window's size.
    SDL_GL_GetDrawableSize(Window(), &width, &height);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Proportions are not kept: an 800 by 600 picture in a 1600 by 600 window comes out twice as
    // wide.
    glBlitFramebuffer(0, 0, m_size.m_width, m_size.m_height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(Window());
}

Bytes Surface::ReadPng() const {
    const Ref<engine::Texture> picture = engine::Create<engine::Texture>(m_size.m_width, m_size.m_height);
    // The texture is only a means of encoding and is destroyed on each way out, exceptions
    // included.
    const ScopeExit discard([&] { engine::DestroyNow(picture); });
    // Taken for its size, which gives `glReadPixels` room for the whole picture; the contents are
    // overwritten.
    std::vector<engine::Texture::Pixel> pixels = picture->Pixels();
    glReadPixels(0, 0, m_size.m_width, m_size.m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    picture->SetPixels(std::move(pixels));
    return picture->EncodePng();
}

}  // namespace kavo::desktop
