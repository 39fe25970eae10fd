#include "tools/devserver/web_server.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "tools/devserver/wire.h"

/// The HTTP library is not instrumented, so ThreadSanitizer misses the guards of its static tables. What it calls back
/// is still checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so";
}

namespace kavo::devserver {
namespace {

constexpr std::string_view kApiPath = "/api/";
constexpr const char* kContentType = "application/octet-stream";
constexpr Milliseconds kUntilTheEnd = std::chrono::hours(24);
constexpr int32_t kBadRequest = 400;
constexpr int32_t kNotFound = 404;

}  // namespace

WebServer::WebServer(int32_t port) : m_server(std::make_unique<httplib::Server>()) {
    // An idle kept-alive connection would hold up the server's end.
    m_server->set_keep_alive_max_count(1);
    // The library's default lets a second server share the port unnoticed.
    m_server->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    // Routes are regular expressions, which overflow the stack on the API's long paths.
    m_server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "GET")
            return httplib::Server::HandlerResponse::Unhandled;
        Respond(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    m_server->Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            // Read by hand, since the library limits and parses a body that is labelled as a form.
            httplib::Request whole = request;
            read([&](const char* data, size_t size) { return whole.body.append(data, size), true; });
            Respond(whole, response);
        });

    m_port = port == 0 ? m_server->bind_to_any_port(kLoopback) : m_server->bind_to_port(kLoopback, port) ? port : -1;
    if (m_port < 0)
        throw SocketError(fmt::format("cannot listen on port {}", port));
    m_thread = std::jthread([this] { m_server->listen_after_bind(); });
    // A stop is lost when it comes before the server runs.
    while (!m_server->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stop_signal.notify_all();
    m_server->stop();
}

std::string WebServer::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", kLoopback, m_port, path);
}

void WebServer::ServeFolder(const std::filesystem::path& folder) {
    const std::lock_guard lock(m_mutex);
    m_folder = folder;
}

void WebServer::On(std::string_view path, Handler handler) {
    const std::lock_guard lock(m_mutex);
    m_handlers[std::string(path)] = std::move(handler);
}

void WebServer::On(std::string_view path, WebReply reply) {
    On(path, [reply = std::move(reply)](const WebRequest&) { return reply; });
}

std::vector<WebRequest> WebServer::Requests(std::string_view path) const {
    const std::lock_guard lock(m_mutex);
    auto requests = m_requests;
    std::erase_if(requests, [&](const WebRequest& request) { return !path.empty() && request.m_path != path; });
    return requests;
}

WebReply WebServer::ReplyTo(const WebRequest& request) {
    Handler handler;
    {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        if (const auto found = m_handlers.find(request.m_path); found != m_handlers.end())
            handler = found->second;
    }
    if (handler)
        return handler(request);
    if (request.m_method == "POST")
        return {};
    if (request.m_path == "/get_ip")
        return {.m_body = fmt::format(R"({{"ip":"{}"}})", kLoopback)};
    if (request.m_path.starts_with(kApiPath))
        return ReplyFromApi(std::string_view(request.m_path).substr(kApiPath.size()));
    return ReplyFromFolder(request.m_path);
}

WebReply WebServer::ReplyFromApi(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    const nlohmann::json::json_pointer command("/request/cmd");
    if (!document.contains(command) || !document[command].is_string())
        return {.m_status = kBadRequest};
    const Answer answer = m_api.AnswerTo({.m_command = document[command], .m_json = std::string(json)});
    return {.m_body = answer.m_raw ? *answer.m_raw : wire::WriteApiAnswer(answer),
            .m_delay = answer.m_delay,
            .m_cut_after = answer.m_hang_up ? std::optional<size_t>(0) : std::nullopt,
            .m_stall = answer.m_silent && !answer.m_hang_up};
}

WebReply WebServer::ReplyFromFolder(std::string_view path) const {
    const std::lock_guard lock(m_mutex);
    const auto relative = std::filesystem::path(path).relative_path().lexically_normal();
    if (m_folder.empty() || relative.empty() || *relative.begin() == ".." || path.find('\0') != path.npos)
        return {.m_status = kNotFound};
    std::optional<Bytes> file = files::TryRead(m_folder / relative);
    return file ? WebReply{.m_body = std::move(*file)} : WebReply{.m_status = kNotFound};
}

void WebServer::Respond(const httplib::Request& request, httplib::Response& response) {
    const WebReply reply = ReplyTo({request.method, request.path, request.body});
    Pause(reply.m_stall && !reply.m_cut_after ? kUntilTheEnd : reply.m_delay);
    response.status = reply.m_status;
    if (reply.m_endless) {
        response.set_chunked_content_provider(kContentType, [body = reply.m_body](size_t, httplib::DataSink& sink) {
            return sink.write(body.data(), body.size());
        });
        return;
    }
    if (reply.m_without_length) {
        response.set_chunked_content_provider(kContentType, [body = reply.m_body](size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        });
        return;
    }
    if (!reply.m_cut_after) {
        response.set_content(reply.m_body, kContentType);
        return;
    }
    response.set_content_provider(
        reply.m_body.size(), kContentType, [this, reply](size_t, size_t, httplib::DataSink& sink) {
            sink.write(reply.m_body.data(), std::min(*reply.m_cut_after, reply.m_body.size()));
            if (reply.m_stall)
                Pause(kUntilTheEnd);
            return false;
        });
}

void WebServer::Pause(Milliseconds time) {
    std::unique_lock lock(m_mutex);
    m_stop_signal.wait_for(lock, time, [this] { return m_stopping; });
}

}  // namespace kavo::devserver
