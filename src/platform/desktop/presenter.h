#pragma once

#include <cstdint>
#include <memory>

#include "base/bytes.h"

namespace kavo::desktop {

/// Lets a person see, hear and touch the game. Make it after the engine has started and before any text is laid out,
/// and destroy it before the engine shuts down. There is at most one.
class Presenter {
public:
    enum class Mode {
        /// A resizable window that shows every frame, with sound and input.
        Window,
        /// No window, sound or input; it draws only for `Screenshot`.
        Offscreen,
    };

    /// Whether the environment names a display to open a window on.
    static bool HasDisplay();

    /// Raises `Error` when there is no way to draw, or no font. Without a sound device it logs and stays silent.
    explicit Presenter(Mode mode);
    ~Presenter();

    /// Hands what the player did to the engine: input, a new size, pausing and quitting. Call it before each frame,
    /// and also while the application is paused.
    void PollEvents();

    /// The last frame as a PNG file.
    Bytes Screenshot();
    /// How many draw calls the last picture took.
    int32_t DrawCallCount() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace kavo::desktop
