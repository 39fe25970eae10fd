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

VirtualDisplay::VirtualDisplay(const std::filesystem::path& number_file, const std::string& screen) {
    std::string command = "exec Xvfb -displayfd 1 -terminate -screen 0 " + screen + " >'" + number_file.string() + "'";
    std::string shell = "sh";
    std::string option = "-c";
    const std::array<char*, 4> arguments{shell.data(), option.data(), command.data(), nullptr};
    EXPECT_EQ(posix_spawnp(&m_process, "sh", nullptr, nullptr, arguments.data(), environ), 0);
    EXPECT_TRUE(EngineTest::RunUntil([&] { return files::TryRead(number_file).value_or("").ends_with('\n'); }));
    setenv("DISPLAY", (":" + Trim(files::Read(number_file))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    kill(m_process, SIGTERM);
    waitpid(m_process, nullptr, 0);
}

bool Xdotool(const std::string& commands) {
    return std::system(("xdotool search --sync --onlyvisible --name '^Kavo$' " + commands).c_str()) == 0;
}

}  // namespace kavo::test
