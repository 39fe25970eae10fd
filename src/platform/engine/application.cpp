/*
 * Runs the engine's life on module-wide state: Start stores the options and fills the resource
 * library, RunFrame takes one frame through a fixed order of steps, and Shutdown destroys the
 * scene and stops the workers. Start must come first, because scene and streaming lookups search
 * the stored content folders. Work given to EveryFrame and AtShutdown waits in lists until its
 * phase or the end. The quit flag and exit code are atomics; the other state is plain and has no
 * lock.
 */
#include "platform/engine/application.h"

#include <array>
#include <atomic>

#include <fmt/format.h>

#include "base/console.h"
#include "base/files.h"
#include "base/settings.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/assets/template_reader.h"
#include "platform/engine/scheduler.h"

namespace kavo::engine::Application {
namespace {

namespace fs = std::filesystem;

Options g_options;
std::array<std::vector<std::function<void()>>, 4> g_phases;
std::vector<std::function<void()>> g_at_shutdown;
std::atomic<bool> g_quitting = false;
std::atomic<int32_t> g_exit_code = 0;
bool g_paused = false;

// Appending "" ensures a trailing separator, which parent_path then removes: "/game/data" and
// "/game/data/" both become "/game/data".
fs::path Absolute(const fs::path& folder) {
    return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

/// The entry of that name in the last content folder that has one, or where the first would have it.
fs::path FindInContent(const fs::path& name) {
    for (auto folder = g_options.m_content.rbegin(); folder != g_options.m_content.rend(); ++folder)
        if (fs::exists(*folder / name))
            return *folder / name;
    return DataPath() / name;
}

void AddContent(const fs::path& folder) {
    if (!fs::is_directory(folder))
        throw ContentError(fmt::format("{}: there is no such content folder", folder.string()));
    if (fs::exists(folder / "settings.json"))
        settings::Load(folder / "settings.json");

    const fs::path resources = folder / "resources";
    if (!fs::is_directory(resources))
        return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(resources)) {
        const fs::path& file = entry.path();
        // The path below "resources" becomes the key, so "resources/ui/a.png" is known as
        // "ui/a.png". The lambda holds its own copy of the path, since the entry changes as the
        // walk goes on; the bytes are read when an asset is loaded.
        if (entry.is_regular_file())
            Resources::Library().AddFile(file.lexically_relative(resources).string(), file,
                                         [file] { return files::Read(file); });
    }
}

void RunPhase(Phase phase) {
    for (const auto& work : g_phases[static_cast<size_t>(phase)])
        console::Guarded(work);
}

}  // namespace

void Start(Options options) {
    g_options = std::move(options);
    detail::StartDispatcher();
    // The absolute path is written back into g_options, so a later change of working directory
    // does not affect lookups.
    for (fs::path& folder : g_options.m_content)
        AddContent(folder = Absolute(folder));
    // Set after the folders' settings files are loaded, so that the caller's values come last.
    for (const auto& [name, value] : g_options.m_settings)
        settings::Set(name, value);

    g_options.m_data = Absolute(g_options.m_data);
    std::error_code failure;
    fs::create_directories(g_options.m_data, failure);
    if (failure)
        throw ContentError(fmt::format("{}: {}", g_options.m_data.string(), failure.message()));
}

void LoadScene(const std::string& name) {
    detail::MarkSceneLoad();
    LoadSceneFile(FindInContent("scenes/" + name + ".json"));
}

void RunFrame() {
    detail::BeginFrameClock();
    detail::RunPosted();
    RunPhase(Phase::Input);
    while (detail::NextFixedStep())
        Scheduler::FixedUpdate();
    Scheduler::Update();
    Scheduler::RunDelayedCalls();
    detail::ResumeRoutines();
    RunPhase(Phase::Animation);
    Scheduler::LateUpdate();
    ObjectTable::DestroyDue();
    RunPhase(Phase::BeforeGui);
    Scheduler::Gui();
    RunPhase(Phase::Draw);
    detail::ResumeEndOfFrameRoutines();
    ObjectTable::FreeDead();
}

void EveryFrame(Phase phase, std::function<void()> work) {
    g_phases[static_cast<size_t>(phase)].push_back(std::move(work));
}

void SetPaused(bool paused) {
    // The state changes before the callbacks, so IsPaused gives the new value inside OnPause.
    // Setting the same value again tells no component.
    if (std::exchange(g_paused, paused) != paused)
        Scheduler::ForEachCreated([paused](Component& component) { component.OnPause(paused); });
}

bool IsPaused() {
    return g_paused;
}

void Quit(int32_t exit_code) {
    // Quit(3) followed by Quit(0) leaves 3, so the plain Quit() in Shutdown keeps an earlier code.
    if (!g_quitting.exchange(true))
        g_exit_code = exit_code;
}

int32_t ExitCode() {
    return g_exit_code;
}

bool IsQuitting() {
    return g_quitting;
}

void Shutdown() {
    Quit();
    Scheduler::ForEachCreated([](Component& component) { component.OnQuit(); });
    for (const Ref<Node> root : Node::Roots())
        DestroyNow(root);
    // Work leaves the list before it runs, so it may register more: with A and B listed, B runs
    // first, and a C that B adds runs before A.
    while (!g_at_shutdown.empty()) {
        const std::function<void()> work = std::move(g_at_shutdown.back());
        g_at_shutdown.pop_back();
        console::Guarded(work);
    }
    detail::StopDispatcher();
    ObjectTable::DestroyAll();
    ObjectTable::FreeDead();
}

void AtShutdown(std::function<void()> work) {
    g_at_shutdown.push_back(std::move(work));
}

bool IsHeadless() {
    return g_options.m_headless;
}

std::string Version() {
    return settings::Text("app.version");
}

std::string PersistentDataPath() {
    return g_options.m_data;
}

std::string StreamingAssetsPath() {
    return FindInContent("streaming");
}

std::string DataPath() {
    return g_options.m_content.empty() ? "" : g_options.m_content.front();
}

std::vector<fs::path> ContentFolders() {
    return g_options.m_content;
}

}  // namespace kavo::engine::Application
