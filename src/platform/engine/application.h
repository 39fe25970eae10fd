#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// The engine's life: start, frames, pause and quit.
namespace kavo::engine::Application {

struct Options {
    /// A file in a later folder hides the same resource in an earlier one.
    std::vector<std::filesystem::path> m_content;
    std::filesystem::path m_data;
    std::vector<std::pair<std::string, std::string>> m_settings;
    bool m_headless = true;
};

/// Loads the settings and finds the resources; the calling thread becomes the main thread. Raises `ContentError`.
void Start(Options options);

/// Instantiates the nodes of "scenes/<name>.json". Raises `ContentError`.
void LoadScene(const std::string& name);

/// Posted work, input, fixed steps, updates, delayed calls, routines, animation, late updates, deferred destruction,
/// the immediate-mode GUI, drawing, end-of-frame routines.
void RunFrame();

/// Where the platform's own systems join the frame.
enum class Phase { Input, Animation, BeforeGui, Draw };
void EveryFrame(Phase phase, std::function<void()> work);

/// Tells the components when the state changes.
void SetPaused(bool paused);
bool IsPaused();

/// Asks the main loop to end after this frame. Safe in a signal handler. The first quit's code is the process's.
void Quit(int32_t exit_code = 0);
bool IsQuitting();
int32_t ExitCode();

/// Tells the components, destroys the scene, runs the `AtShutdown` work (latest first) and stops the workers.
void Shutdown();
void AtShutdown(std::function<void()> work);

bool IsHeadless();
std::string Version();
/// Folders, without a trailing "/". The streaming folder is that of the last content folder that has one.
std::string PersistentDataPath();
std::string StreamingAssetsPath();
std::string DataPath();
/// The content folders, in the order given; a later one hides the files of an earlier one.
std::vector<std::filesystem::path> ContentFolders();

}  // namespace kavo::engine::Application
