#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <pthread.h>
#include <sys/time.h>
#include <unistd.h>

#include "app/game.h"
#include "base/arithmetic.h"
#include "base/files.h"
#include "base/folder_lock.h"
#include "platform/desktop/presenter.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/register.h"
#include "platform/script/interrupt.h"
#include "platform/script/module.h"

namespace kavo {
namespace {

namespace Application = engine::Application;
using desktop::Presenter;

constexpr int kCannotStart = 2;

struct CommandLine {
    Application::Options m_engine;
    std::optional<double> m_seconds;
    std::filesystem::path m_screenshot;
};

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path data_home = Environment("XDG_DATA_HOME");
    return (data_home.empty() ? std::filesystem::path(Environment("HOME")) / ".local/share" : data_home) / "kavo";
}

/// Nothing when only the help was asked for. Raises on bad usage.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv) {
    CommandLine line{{.m_content = {KAVO_DEFAULT_CONTENT}, .m_data = DefaultDataFolder(), .m_headless = false}};
    std::vector<std::string> settings;

    CLI::App app("kavo, the game client");
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--content", line.m_engine.m_content, "A content folder; later ones hide the files of earlier ones")
        ->type_name("DIR")
        ->take_all();
    app.add_option("--data", line.m_engine.m_data,
                   "The persistent data folder; by default $XDG_DATA_HOME/kavo, or ~/.local/share/kavo")
        ->type_name("DIR");
    app.add_option("--set", settings, "Overrides one setting")->type_name("KEY=VALUE")->take_all();
    app.add_flag("--headless", line.m_engine.m_headless, "No window and no sound; the default without a display");
    app.add_option("--seconds", line.m_seconds, "Quit after N seconds")->type_name("N")->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", line.m_screenshot, "Write the last frame as a PNG on quitting")->type_name("FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    }

    for (const std::string& setting : settings) {
        const size_t equals = setting.find('=');
        if (equals == std::string::npos)
            throw Error(fmt::format("--set {}: expected KEY=VALUE", setting));
        line.m_engine.m_settings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
    }
    // Found out now rather than after the whole run.
    if (const std::filesystem::path folder = line.m_screenshot.parent_path();
        !line.m_screenshot.empty() && !folder.empty() && !std::filesystem::is_directory(folder))
        throw Error(fmt::format("--screenshot {}: there is no folder {}", line.m_screenshot.string(), folder.string()));
    line.m_engine.m_headless |= !Presenter::HasDisplay();
    return line;
}

/// How long the scripts may still run once the client has been asked to quit, and how often, after that, whatever
/// script is running then is stopped.
constexpr timeval kScriptGrace{.tv_sec = 1, .tv_usec = 0};
constexpr timeval kScriptCheck{.tv_sec = 0, .tv_usec = 500'000};
/// Checks after which a script that was stopped and still has not given control back, as when it waits in native
/// code, ends the process without its shutdown.
constexpr int kChecksBeforeGivingUp = 2;
/// Checks after which a shutdown that has not finished, as when the display never answers, ends the process.
constexpr int kChecksBeforeShutdownGivesUp = 8;

pthread_t g_main_thread;
int g_checks_pending = 0;
int g_shutdown_checks = 0;
volatile std::sig_atomic_t g_shutting_down = 0;
volatile std::sig_atomic_t g_quit_signals = 0;

/// Signals are handled on the main thread, whose script they may stop.
bool IsOnMainThread(int signal) {
    if (pthread_equal(pthread_self(), g_main_thread))
        return true;
    pthread_kill(g_main_thread, signal);
    return false;
}

bool IsSooner(timeval a, timeval b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_usec < b.tv_usec;
}

/// Arms the checks to come at `first` from now, unless they are already due sooner.
void StartQuitTimer(timeval first) {
    itimerval armed{};
    getitimer(ITIMER_REAL, &armed);
    const bool is_armed = armed.it_value.tv_sec != 0 || armed.it_value.tv_usec != 0;
    if (is_armed && !IsSooner(first, armed.it_value))
        return;
    const itimerval timer{.it_interval = kScriptCheck, .it_value = first};
    setitimer(ITIMER_REAL, &timer, nullptr);
}

/// Once the shutdown has finished, what runs at the process's exit (a sanitizer's leak check among it) takes the
/// time it needs.
void StopQuitTimer() {
    const itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
}

[[noreturn]] void GiveUp(std::string_view line) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    _exit(EXIT_FAILURE);
}

void OnQuitSignal(int signal) {
    if (!IsOnMainThread(signal))
        return;
    // Whoever asks again does not mean to wait for the first request.
    const bool again = g_quit_signals != 0;
    g_quit_signals = 1;
    if (again)
        GiveUp("[error] asked to quit a second time; the client ends without its shutdown\n");
    Application::Quit();
    StartQuitTimer(kScriptGrace);
}

void OnQuitTimer(int signal) {
    if (!IsOnMainThread(signal))
        return;
    Application::Quit();
    if (g_shutting_down && ++g_shutdown_checks == kChecksBeforeShutdownGivesUp)
        GiveUp("[error] the shutdown has not finished in time; the client ends without it\n");
    if (script::InterruptRunningScript() != script::Interruption::Pending)
        g_checks_pending = 0;
    else if (++g_checks_pending == kChecksBeforeGivingUp)
        GiveUp("[error] a stopped script has not given control back; the client ends without its shutdown\n");
}

void HandleSignals(const CommandLine& line) {
    g_main_thread = pthread_self();
    std::signal(SIGPIPE, SIG_IGN);
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, OnQuitSignal);
    std::signal(SIGALRM, OnQuitTimer);
    // The frame loop quits in time by itself unless a script keeps it from its next frame.
    if (line.m_seconds) {
        const double deadline = *line.m_seconds + static_cast<double>(kScriptGrace.tv_sec);
        StartQuitTimer({.tv_sec = Truncate(deadline), .tv_usec = Truncate(std::fmod(deadline, 1.0) * 1e6)});
    }
}

/// Null when there is nothing to show, so that no graphics library is started.
std::unique_ptr<Presenter> OpenPresenter(const CommandLine& line) {
    if (!line.m_engine.m_headless)
        return std::make_unique<Presenter>(Presenter::Mode::Window);
    return line.m_screenshot.empty() ? nullptr : std::make_unique<Presenter>(Presenter::Mode::Offscreen);
}

void RunFrames(const CommandLine& line, Presenter* presenter) {
    using Clock = std::chrono::steady_clock;
    constexpr int32_t kUnlimitedFrameRate = 240;
    Clock::time_point next_frame = Clock::now();
    while (!Application::IsQuitting()) {
        if (presenter)
            presenter->PollEvents();
        if (!Application::IsPaused())
            Application::RunFrame();
        if (line.m_seconds && engine::Time::PreciseRealTime() >= *line.m_seconds)
            Application::Quit();

        const int32_t rate = engine::Time::TargetFrameRate();
        const auto frame = Clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : kUnlimitedFrameRate);
        next_frame = std::max(next_frame + frame, Clock::now());
        std::this_thread::sleep_until(next_frame);
    }
}

void Play(const CommandLine& line) {
    const std::unique_ptr<Presenter> presenter = OpenPresenter(line);
    Application::LoadScene("main");
    RunFrames(line, presenter.get());
    g_shutting_down = 1;
    StartQuitTimer(kScriptGrace);
    if (!line.m_screenshot.empty())
        files::Write(line.m_screenshot, presenter->Screenshot());
}

int Run(int argc, char** argv) {
    try {
        const std::optional<CommandLine> line = ParseCommandLine(argc, argv);
        if (!line)
            return EXIT_SUCCESS;
        HandleSignals(*line);
        std::setvbuf(stdout, nullptr, _IOLBF, 0);

        Application::Start(line->m_engine);
        // Two clients on one data folder would overwrite each other's settings and downloads.
        const FolderLock data_lock(Application::PersistentDataPath());
        RegisterPlatform(script::Bindings());
        RegisterGame(script::Bindings());
        Play(*line);
        Application::Shutdown();
        StopQuitTimer();
        return Application::ExitCode();
    } catch (const std::exception& error) {
        fmt::print(stderr, "kavo: {}\n", error.what());
        Application::Shutdown();
        StopQuitTimer();
        return kCannotStart;
    }
}

}  // namespace
}  // namespace kavo

int main(int argc, char** argv) {
    return kavo::Run(argc, argv);
}
