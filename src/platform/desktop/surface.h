#pragma once

#include <memory>

#include "base/bytes.h"
#include "platform/desktop/gl_object.h"
#include "platform/engine/device.h"

struct SDL_Window;

namespace kavo::desktop {

/// An OpenGL ES 3 context and the picture that is drawn into, which has the engine's screen size whatever the window's.
class Surface {
public:
    /// Without `visible` no display is needed. Raises `Error`.
    explicit Surface(bool visible);

    SDL_Window* Window() const { return m_window.get(); }

    /// Makes the picture the target of drawing.
    void Begin();
    /// Stretches the picture over the window.
    void Show();
    Bytes ReadPng() const;

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    GlFramebuffer m_picture;
    GlRenderbuffer m_color;
    GlRenderbuffer m_depth;
    engine::Resolution m_size;
};

}  // namespace kavo::desktop
