/*
 * Runs a server inside the test process and builds the command line that leads a client to it. A
 * file in m_content carries the game server's port, m_served is the folder the web server hands
 * out, and Publish packs content into it and answers "init" with the meta. A test publishes before
 * it starts the client that is to download.
 */
#pragma once

#include <optional>

#include <fmt/format.h>

#include "base/settings.h"
#include "e2e/client_process.h"
#include "support/temp_folder.h"
#include "tools/devserver/dev_server.h"
#include "tools/packer/packer.h"

namespace kavo::test {

/// What a client needs around it: a server, content that points at it, and a data folder.
class Client : public testing::Test {
protected:
    Client() {
        // The settings are loaded before the server is built. That is why m_server is optional: a
        // plain member would be built ahead of this body.
        settings::Load(KAVO_SOURCE_DIR "/content/settings.json");
        m_server.emplace();
        m_content.Write("resources/Config/UrlReplaceJson.json",
                        fmt::format(R"({{"release": {{"socket_url": "127.0.0.1:{}"}}}})", m_server->m_game.Port()));
        m_server->m_web.ServeFolder(m_served.Path());
    }

    void Publish(const std::filesystem::path& packages) {
        const std::string meta =
            packer::Publish({.m_source = packages, .m_output = m_served.Path(), .m_url = m_server->m_web.Url()});
        m_server->m_game.On("init", devserver::Answer{.m_tables = {{"op_new_meta", meta}}});
    }

    std::vector<std::string> Arguments(std::vector<std::string> more = {}) const {
        more.insert(more.end(),
                    {"--content", KAVO_SOURCE_DIR "/content", "--content", m_content.Path(), "--data", m_data.Path()});
        return more;
    }

    /// Heartbeats start when the login is over.
    [[nodiscard]] bool AwaitLogins(size_t count) const {
        return Await([&] { return m_server->m_game.Requests("heart_beat").size() >= count; });
    }

    TempFolder m_content;
    TempFolder m_data;
    TempFolder m_served;
    // Declared last and so destroyed first, before the folder it serves.
    std::optional<devserver::DevServer> m_server;
};

}  // namespace kavo::test
