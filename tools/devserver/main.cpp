#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/settings.h"
#include "tools/devserver/dev_server.h"

namespace {

using namespace kavo;

constexpr int kCannotStart = 2;

struct Options {
    devserver::Ports m_ports{.m_game = 27500, .m_http = 27580, .m_udp = 15000};
    std::string m_settings = "content/settings.json";
    std::string m_assets;
    std::string m_tables;
};

void Describe(CLI::App& app, Options& options) {
    const CLI::Range port(0, 65535);
    app.option_defaults()->always_capture_default();
    app.add_option("--game-port", options.m_ports.m_game, "The game socket; 0 takes any free port")->check(port);
    app.add_option("--http-port", options.m_ports.m_http, "Files, the HTTP API and analytics")->check(port);
    app.add_option("--udp-port", options.m_ports.m_udp, "The UDP log collector")->check(port);
    app.add_option("--settings", options.m_settings, "The client's settings, for the packet key and checksum seed");
    app.add_option("--assets", options.m_assets, "A folder to serve over HTTP")->check(CLI::ExistingDirectory);
    app.add_option("--tables", options.m_tables, "A folder of <command>/<table>.json files to answer with")
        ->check(CLI::ExistingDirectory);
}

void ServeUntilInterrupted(const Options& options) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t quit_signals;
    sigemptyset(&quit_signals);
    sigaddset(&quit_signals, SIGINT);
    sigaddset(&quit_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quit_signals, nullptr);

    settings::Load(options.m_settings);
    devserver::DevServer server(options.m_ports);
    server.m_web.ServeFolder(options.m_assets);
    if (!options.m_tables.empty())
        server.ServeTables(options.m_tables);

    fmt::print("listening on {}: game {} http {} udp {}\n", devserver::kLoopback, server.m_game.Port(),
               server.m_web.Port(), server.m_udp.Port());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&quit_signals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The development server of kavo. It listens on loopback only.", "kavo-server");
    Options options;
    Describe(app, options);
    try {
        app.parse(argc, argv);
        ServeUntilInterrupted(options);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kCannotStart;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kavo-server: {}\n", error.what());
        return kCannotStart;
    }
    return 0;
}
