#pragma once

#include <condition_variable>
#include <filesystem>
#include <thread>

#include "tools/devserver/answers.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace kavo::devserver {

struct WebRequest {
    std::string m_method;
    /// Percent-decoded, without the query.
    std::string m_path;
    Bytes m_body;
};

struct WebReply {
    int32_t m_status = 200;
    Bytes m_body;
    Milliseconds m_delay{0};
    /// Announces the whole body but sends only this many bytes of it, then closes the connection.
    std::optional<size_t> m_cut_after;
    /// Keeps the connection open and silent until the server ends: before the reply, or where the body is cut.
    bool m_stall = false;
    /// Sends the whole body without announcing its length.
    bool m_without_length = false;
    /// Sends the body again and again, without announcing a length, until the client hangs up.
    bool m_endless = false;
};

/// Everything that the client reaches over HTTP. Unless `On` says otherwise for a path:
///
///     POST anything     the analytics collector: status 200
///     GET /get_ip       {"ip":"127.0.0.1"}
///     GET /api/<JSON>   the game's HTTP API, answered by `Api()`
///     GET anything else a file of the served folder, or status 404
class WebServer {
public:
    /// Runs on one of the server's threads.
    using Handler = std::function<WebReply(const WebRequest&)>;

    /// Port 0 takes any free one.
    explicit WebServer(int32_t port = 0);
    ~WebServer();

    int32_t Port() const { return m_port; }
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path = {}) const;

    void ServeFolder(const std::filesystem::path& folder);
    /// `path` is decoded and begins with "/". An empty handler restores the default.
    void On(std::string_view path, Handler handler);
    void On(std::string_view path, WebReply reply);
    Answers& Api() { return m_api; }

    /// The requests so far, in order of arrival; all of them for an empty `path`.
    std::vector<WebRequest> Requests(std::string_view path = {}) const;

private:
    WebReply ReplyTo(const WebRequest& request);
    WebReply ReplyFromApi(std::string_view json);
    WebReply ReplyFromFolder(std::string_view path) const;
    void Respond(const httplib::Request& request, httplib::Response& response);
    /// Ends early when the server does.
    void Pause(Milliseconds time);

    Answers m_api;
    mutable std::mutex m_mutex;
    std::condition_variable m_stop_signal;
    bool m_stopping = false;
    std::filesystem::path m_folder;
    TextMap<Handler> m_handlers;
    std::vector<WebRequest> m_requests;

    std::unique_ptr<httplib::Server> m_server;
    int32_t m_port = 0;
    std::jthread m_thread;
};

}  // namespace kavo::devserver
