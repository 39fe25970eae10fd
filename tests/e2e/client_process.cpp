/*
 * Runs the executable as a child process and watches it from outside: its output goes to a file
 * that is read again for each question, and its resource figures come from /proc. m_pid is set
 * from the spawn until Wait reaps the child. Signals and /proc figures need it, while the output
 * can still be read afterwards.
 */
#include "e2e/client_process.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/parse.h"
#include "base/text.h"

namespace kavo::test {
namespace {

std::string Executable() {
    const char* named = std::getenv("KAVO_EXECUTABLE");
    return named ? named : std::filesystem::read_symlink("/proc/self/exe").replace_filename("kavo").string();
}

}  // namespace

bool Await(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is checked before the clock, so it gets at least one try even with a limit of
    // zero.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

ClientProcess::ClientProcess(std::vector<std::string> arguments, bool headless) {
    if (headless)
        arguments.insert(arguments.begin(), "--headless");
    arguments.insert(arguments.begin(), Executable());
    // These pointers lead into the strings themselves, so `arguments` must not change until the
    // spawn is done.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Write creates the file first, so opening it needs no O_CREAT. Standard error is then a
    // duplicate of the same descriptor: both share one offset and do not overwrite each other.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_folder.Write("output", "").c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The test's own server must lose its port when it closes it.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int failure = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure)
        throw Error("cannot start " + arguments[0]);
}

ClientProcess::~ClientProcess() {
    if (m_pid)
        Stop(SIGKILL);
}

std::string ClientProcess::Output() const {
    return files::Read(m_folder / "output");
}

int ClientProcess::Count(std::string_view text) const {
    // "a\nb\n" split at the newline gives "a", "b" and "", three pieces for two occurrences.
    return static_cast<int>(Split(Output(), text).size()) - 1;
}

bool ClientProcess::AwaitOutput(std::string_view text, int times) const {
    return Await([&] { return Count(text) >= times; });
}

int ClientProcess::Wait() {
    int status = 0;
    // m_pid is cleared so that the destructor does not signal a number the system may have given
    // to another process. Call this once per client.
    waitpid(std::exchange(m_pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int ClientProcess::Stop(int signal) {
    Signal(signal);
    return Wait();
}

void ClientProcess::Signal(int signal) const {
    kill(m_pid, signal);
}

std::filesystem::path ClientProcess::Proc(std::string_view name) const {
    return std::filesystem::path("/proc") / std::to_string(m_pid) / name;
}

int ClientProcess::CountEntries(std::string_view folder) const {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(Proc(folder)), {}));
}

double ClientProcess::ResidentMegabytes() const {
    // The second field of statm is the resident set in pages: 25600 pages of 4096 bytes are 100
    // MB.
    const double pages = ParseDouble(Split(files::Read(Proc("statm")), ' ').at(1));
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double ClientProcess::PeakResidentMegabytes() const {
    const std::string status = files::Read(Proc("status"));
    return ParseDouble(Trim(Before(After(status, "VmHWM:"), "kB"))) / 1024;
}

// The name in parentheses may itself hold spaces or parentheses, so the fields are counted from
// behind the last ") ". Both times are in clock ticks: at 100 ticks a second, 150 and 50 make 2
// seconds.
double ClientProcess::CpuSeconds() const {
    // User and system time are the 12th and 13th fields after the name.
    const std::vector<std::string> fields = Split(AfterLast(files::Read(Proc("stat")), ") "), ' ');
    return (ParseDouble(fields.at(11)) + ParseDouble(fields.at(12))) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace kavo::test
