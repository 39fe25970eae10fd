#pragma once

#include "tools/devserver/game_server.h"
#include "tools/devserver/udp_sink.h"
#include "tools/devserver/web_server.h"

namespace kavo::devserver {

/// Port 0 takes any free one.
struct Ports {
    int32_t m_game = 0;
    int32_t m_http = 0;
    int32_t m_udp = 0;
};

/// All the servers that the client talks to.
struct DevServer {
    explicit DevServer(const Ports& ports = {}) : m_game(ports.m_game), m_web(ports.m_http), m_udp(ports.m_udp) {}

    /// Answers each command, on the socket and over HTTP, with the tables `folder`/<command>/<table>.json, which are
    /// read anew for every request. "$FILE_SERVER" in a table stands for the web server's address.
    void ServeTables(const std::filesystem::path& folder);

    GameServer m_game;
    WebServer m_web;
    UdpSink m_udp;
};

}  // namespace kavo::devserver
