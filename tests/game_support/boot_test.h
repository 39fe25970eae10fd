#pragma once

#include <fmt/format.h>

#include "core/util/util_nodes.h"
#include "game_support/game_test.h"
#include "net/tables/bin_database.h"
#include "platform/engine/application.h"
#include "resources/script/lua_manager.h"
#include "support/touches.h"
#include "tools/devserver/dev_server.h"

namespace kavo::test {

/// The whole client, started from its first scene against a development server.
class BootTest : public GameTest {
protected:
    BootTest() {
        PointAt(m_server->m_game.Port());
        SetMainScript("");
    }

    static void PointAt(int32_t port) {
        AddResource("Config/UrlReplaceJson.json",
                    fmt::format(R"({{"release": {{"socket_url": "127.0.0.1:{}"}}}})", port));
    }

    /// A built-in "Main.lua" that reports the login at once, followed by `more`.
    static void SetMainScript(const std::string& more) {
        AddResource("Lua/Main.lua",
                    "function Main() end function MainInit() QZUtil.UpdateIsFinishedLogin() end " + more);
    }

    static void Boot() { engine::Application::LoadScene("main"); }

    /// The window's root while it is shown.
    static Ref<Node> Window(const std::string& name) { return Node::FindInScene(name + "_uiwindow"); }
    static bool IsLoggedIn() { return BinDatabase::LoginOver() && !Window("Loading"); }

    /// Waits until the window has opened and its animation is over.
    [[nodiscard]] static bool AwaitWindow(const std::string& name) {
        const bool shown = RunUntil([&] { return !!Window(name); });
        RunFor(0.3);
        return shown;
    }

    /// The first shown node of that name in the window.
    static Ref<Node> Part(const std::string& window, std::string_view name) {
        for (const Ref<Node> node : Window(window)->Subtree(Search::ActiveOnly))
            if (node->Name() == name)
                return node;
        return {};
    }

    static Value RunInGame(std::string_view source) {
        const std::vector<Value> results = Require(LuaManager::GameLua(), "the game's state").DoString(source);
        return results.empty() ? Value() : results.front();
    }

    size_t Sent(std::string_view command) const { return m_server->m_game.Requests(command).size(); }
    [[nodiscard]] bool AwaitSent(std::string_view command, size_t count) const {
        return RunUntil([&] { return Sent(command) >= count; });
    }

    std::vector<std::string> Exceptions() const { return m_log.Lines(console::Level::Exception); }

    std::optional<devserver::DevServer> m_server{std::in_place};
};

}  // namespace kavo::test
