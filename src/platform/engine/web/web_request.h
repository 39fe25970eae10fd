#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

#include "base/bytes.h"
#include "base/error.h"

/// HTTP and HTTPS transfers. Certificates are checked, redirects are followed, and no other scheme is spoken, except
/// that a polled GET of a "file://" address reads that local file. There is no time-out here: callers measure their
/// own on the engine's clock and abort.
namespace kavo::engine {

/// A transfer failed: no connection, a bad certificate, a body cut short, or a status of 400 or more.
struct WebError : Error {
    explicit WebError(const std::string& message) : Error("WebError", message) {}
};

/// A transfer was stopped by its owner.
struct WebAborted : WebError {
    WebAborted() : WebError("Request aborted") {}
};

/// A transfer that runs in the background while its owner polls it or a routine awaits it. Dropping it aborts it.
class WebRequest {
    struct Private {};

public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, Bytes body,
                                            std::string content_type = "application/octet-stream");
    explicit WebRequest(Private) {}

    bool IsDone() const { return m_done.load(std::memory_order_acquire); }
    /// From 0 to 1 as the answer arrives; 0 while its length is unknown, and 1 once done.
    float DownloadProgress() const;
    /// The request is done when this returns; unless it was already, it has failed.
    void Abort();

    /// These are empty or 0 until the request is done. A failure's text is never empty.
    bool HasError() const { return !ErrorText().empty(); }
    const std::string& ErrorText() const;
    int32_t StatusCode() const { return IsDone() ? m_status : 0; }
    const Bytes& Body() const;

private:
    struct Upload;
    static std::shared_ptr<WebRequest> Start(std::string url, std::shared_ptr<const Upload> upload);

    std::string m_error;
    Bytes m_body;
    int32_t m_status = 0;
    std::atomic<int64_t> m_received = 0;
    /// -1 while unknown.
    std::atomic<int64_t> m_expected = -1;
    std::atomic<bool> m_done = false;
    /// Last, so that it is joined before the rest goes.
    std::jthread m_worker;
};

/// Where a streamed answer goes. An exception from either ends the transfer and reaches the caller unchanged.
struct WebStream {
    /// Once, when a successful answer begins, with its announced length or -1.
    std::function<void(int64_t length)> m_on_begin;
    std::function<void(BytesView piece)> m_on_data;
};

/// A blocking GET for worker threads. Raises `WebError`, or `WebAborted` promptly after a stop is requested.
void StreamGet(const std::string& url, std::stop_token stop, const WebStream& stream);

}  // namespace kavo::engine
