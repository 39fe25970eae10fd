/*
 * Starts an X server and a window manager as child processes, waits until each reports through a
 * file that it is ready, and ends them in the destructors. The waiting runs engine frames through
 * EngineTest::RunUntil. The display is set in this process's environment, so programs started
 * afterwards inherit it.
 */
#include "support/virtual_display.h"

#include <array>
#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"
#include "base/text.h"
#include "support/engine_test.h"

namespace kavo::test {

namespace {

pid_t SpawnShell(std::string command) {
    std::string shell = "sh";
    std::string option = "-c";
    const std::array<char*, 4> arguments{shell.data(), option.data(), command.data(), nullptr};
    pid_t process = 0;
    EXPECT_EQ(posix_spawnp(&process, "sh", nullptr, nullptr, arguments.data(), environ), 0);
    return process;
}

void End(pid_t process) {
    // SIGTERM only asks the process to end. Waiting for it also reaps it, so no zombie remains.
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::filesystem::path& number_file, const std::string& screen) {
    // `exec` replaces the shell, so the stored process id is the server's own and the signal in
    // End reaches it.
    m_process =
        SpawnShell("exec Xvfb -displayfd 1 -terminate -screen 0 " + screen + " >'" + number_file.string() + "'");
    // The file may exist while still empty, so the newline is what shows that the number is
    // complete.
    EXPECT_TRUE(EngineTest::RunUntil([&] { return files::TryRead(number_file).value_or("").ends_with('\n'); }));
    setenv("DISPLAY", (":" + Trim(files::Read(number_file))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    End(m_process);
}

WindowManager::WindowManager(const std::filesystem::path& ready_file) {
    m_process = SpawnShell("exec openbox --sm-disable --startup 'touch " + ready_file.string() + "'");
    EXPECT_TRUE(EngineTest::RunUntil([&] { return std::filesystem::exists(ready_file); }));
}

WindowManager::~WindowManager() {
    End(m_process);
}

bool Xdotool(const std::string& commands) {
    return std::system(("xdotool search --sync --onlyvisible --name '^Kavo$' " + commands).c_str()) == 0;
}

}  // namespace kavo::test
