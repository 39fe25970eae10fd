#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.h"

namespace kavo::test {

/// False when `done` has not come true in time.
[[nodiscard]] bool Await(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60));

/// The real executable, headless unless told otherwise: the one beside the test, or the one that $KAVO_EXECUTABLE
/// names.
class ClientProcess {
public:
    explicit ClientProcess(std::vector<std::string> arguments, bool headless = true);
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;
    ~ClientProcess();

    /// Standard output and standard error so far.
    std::string Output() const;
    int Count(std::string_view text) const;
    [[nodiscard]] bool AwaitOutput(std::string_view text, int times = 1) const;

    /// The exit code, or 128 plus the signal that ended it.
    int Wait();
    int Stop(int signal);
    /// Sends the signal and goes on.
    void Signal(int signal) const;

    int Threads() const { return CountEntries("task"); }
    int OpenFiles() const { return CountEntries("fd"); }
    double ResidentMegabytes() const;
    /// The most that has been resident at once so far.
    double PeakResidentMegabytes() const;
    double CpuSeconds() const;

private:
    std::filesystem::path Proc(std::string_view name) const;
    int CountEntries(std::string_view folder) const;

    TempFolder m_folder;
    pid_t m_pid = 0;
};

}  // namespace kavo::test
