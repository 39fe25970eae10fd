#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.h"
#include "e2e/client.h"

namespace kavo::test {
namespace {

using namespace std::chrono_literals;
using devserver::Answer;

/// The exit code of a program found on the path, or -1 when it cannot start.
int RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ))
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A virtual display for a client with a window, so that a test can click what a player would.
class Display {
public:
    Display() {
        int pipe_ends[2];
        if (pipe(pipe_ends))
            return;
        std::string display_fd = std::to_string(pipe_ends[1]);
        std::vector<std::string> arguments = {"Xvfb", "-displayfd",  display_fd,  "-screen",
                                              "0",    "800x1100x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const bool started = posix_spawnp(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
        close(pipe_ends[1]);
        std::string number;
        char digit = 0;
        while (started && read(pipe_ends[0], &digit, 1) == 1 && digit != '\n')
            number += digit;
        close(pipe_ends[0]);
        if (number.empty())
            return;
        m_name = ":" + number;
        setenv("DISPLAY", m_name.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display() {
        if (m_pid) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool IsUp() const { return !m_name.empty() && RunProgram({"xdotool", "version"}) == 0; }

    /// A left click at a point of the client's window, in its pixels from the top left.
    [[nodiscard]] bool Click(int x, int y) const {
        return RunProgram({"xdotool", "search", "--sync", "--name", "^Kavo$", "mousemove", "--window", "%1",
                           std::to_string(x), std::to_string(y), "click", "1"}) == 0;
    }

private:
    pid_t m_pid = 0;
    std::string m_name;
};

/// The sample against a server that goes away and comes back on the same ports.
class ServerAway : public Client {
protected:
    ServerAway() {
        m_ports = {m_server->m_game.Port(), m_server->m_web.Port(), m_server->m_udp.Port()};
        std::filesystem::copy(KAVO_SOURCE_DIR "/content/packages", m_packages.Path(),
                              std::filesystem::copy_options::recursive);
        // Sends the sample's request when the test asks for it, and prints the answer.
        files::Append(m_packages / "lua/Main.lua", fmt::format(R"(
            function Update()
                if os.remove("{}") then
                    require("core.server").request("herald", {{message = "back"}}, function(answer, code)
                        print("herald: " .. (answer and answer.reply or code))
                    end)
                end
            end)",
                                                               (m_data / "ask").string()));
        m_meta = packer::Publish(
            {.m_source = m_packages.Path(), .m_output = m_served.Path(), .m_url = m_server->m_web.Url()});
        Configure();
    }

    /// The answers of a server that has just come up.
    void Configure() {
        m_server->m_web.ServeFolder(m_served.Path());
        m_server->ServeTables(KAVO_SOURCE_DIR "/content/server/tables");
        m_server->m_game.On("init", Answer{.m_tables = {{"op_new_meta", m_meta}}});
        m_server->m_game.On("ranking", Answer{.m_tables = {{"ranking", R"([{"name": "Lord", "power": 1}])"}}});
    }

    void BringBack() {
        m_server.emplace(m_ports);
        Configure();
    }

    static constexpr const char* kScreenIsUp = "ranking: 1 rows";

    TempFolder m_packages;
    devserver::Ports m_ports;
    std::string m_meta;
};

/// Where the error window's one button is drawn, in a window of the default size.
constexpr int kErrorButtonX = 270;
constexpr int kErrorButtonY = 590;

TEST_F(ServerAway, DuringTheLoginTheErrorWindowTriesAgainOnceTheServerIsBack) {
    const Display display;
    ASSERT_TRUE(display.IsUp()) << "needs Xvfb and xdotool, which scripts/install-packages installs";
    m_server->m_game.On("init", Answer{.m_silent = true});
    ClientProcess client(Arguments(), /*headless=*/false);
    ASSERT_TRUE(Await([&] { return !m_server->m_game.Requests("init").empty(); })) << client.Output();

    m_server.reset();
    ASSERT_TRUE(client.AwaitOutput("[loading]init failed")) << client.Output();
    BringBack();
    // Past the window's opening tween.
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(display.Click(kErrorButtonX, kErrorButtonY));
    ASSERT_TRUE(AwaitLogins(1) && client.AwaitOutput(kScreenIsUp)) << client.Output();
}

TEST_F(ServerAway, DuringPlayTheClientReconnectsAndGoesOn) {
    ClientProcess client(Arguments());
    ASSERT_TRUE(AwaitLogins(1) && client.AwaitOutput(kScreenIsUp)) << client.Output();

    m_server.reset();
    ASSERT_TRUE(client.AwaitOutput("OnDisconnected(0), trigger reconnect")) << client.Output();
    // A few attempts fail while the server is away.
    std::this_thread::sleep_for(2s);
    BringBack();
    ASSERT_TRUE(AwaitLogins(1)) << client.Output();
    m_data.Write("ask", "");
    ASSERT_TRUE(client.AwaitOutput("herald: Your word has reached the capital.")) << client.Output();
    EXPECT_EQ(client.Count("[exception]"), 0) << client.Output();
}

}  // namespace
}  // namespace kavo::test
