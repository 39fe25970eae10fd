#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace kavo::test {

/// An X server without a monitor, which becomes the process's display, so that windows open on it and xdotool acts
/// on them.
class VirtualDisplay {
public:
    /// `number_file` receives the display's number. `screen` is as Xvfb takes it: "800x600x24".
    explicit VirtualDisplay(const std::filesystem::path& number_file, const std::string& screen = "800x600x24");
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    pid_t m_process = 0;
};

/// A window manager on the process's display, as a desktop has: it frames the windows and their closing goes through
/// it.
class WindowManager {
public:
    /// `ready_file` is made once it manages the display.
    explicit WindowManager(const std::filesystem::path& ready_file);
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    ~WindowManager();

private:
    pid_t m_process = 0;
};

/// Runs xdotool on the shown window titled "Kavo", which its commands reach as %1. False when xdotool fails.
[[nodiscard]] bool Xdotool(const std::string& commands);

}  // namespace kavo::test
