/*
 * Runs HTTP exchanges and local file reads, in the background or on the caller's thread. Get and
 * Post start a worker that fills the request's fields and then sets m_done; until then, ErrorText
 * and Body return an empty constant instead of members the worker may be writing. StreamGet uses
 * the same Transfer directly and lets errors reach the caller as exceptions. Inside a Transfer,
 * Pump drives libcurl, OnData receives the pieces, and Begin checks the status before the first
 * piece is passed on.
 */
#include "platform/engine/web/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "base/files.h"

namespace kavo::engine {

struct WebRequest::Upload {
    Bytes m_body;
    std::string m_content_type;
};

namespace {

constexpr int32_t kFirstErrorStatus = 400;
constexpr int32_t kStatusOk = 200;
constexpr std::string_view kFileScheme = "file://";
constexpr int kPollMilliseconds = 1000;
/// A polled answer is held in memory, so a server must not be able to make it endless.
constexpr size_t kMaxPolledBody = size_t{256} << 20;

/// libcurl's option and status arguments have the C type, whatever its width.
using CurlLong = decltype(0L);

template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};

/// One exchange on the calling thread. It runs on a multi handle because only that can be woken from another thread.
class Transfer {
public:
    Transfer(const std::string& url, const WebStream& stream) : m_stream(stream) {
        // A local static is initialised once, even if several workers build a transfer at the same
        // moment.
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi.reset(curl_multi_init());
        m_easy.reset(curl_easy_init());
        if (!m_multi || !m_easy)
            throw WebError("Cannot start a transfer");
        Set(CURLOPT_URL, url.c_str());
        // Both lists are needed, so that neither the address nor a redirect can lead to another
        // scheme such as file.
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 32L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise an abort waits for a name look-up in progress.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        // libcurl keeps this pointer, so a Transfer must stay where it was built.
        Set(CURLOPT_WRITEDATA, this);
    }
    // The members are freed after this, in reverse order: first the easy handle, then the headers
    // it points to, then the multi handle.
    ~Transfer() { curl_multi_remove_handle(m_multi.get(), m_easy.get()); }

    /// `body` must outlive the transfer.
    void SetBody(const Bytes& body, const std::string& content_type) {
        m_headers.reset(curl_slist_append(nullptr, ("Content-Type: " + content_type).c_str()));
        // An empty value removes the header, so libcurl does not wait for a "100 Continue" before
        // sending a larger body.
        curl_slist_append(m_headers.get(), "Expect:");
        Set(CURLOPT_HTTPHEADER, m_headers.get());
        // The size is given because a body may contain zero bytes; libcurl keeps the pointer below
        // without copying the data.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_POSTFIELDS, body.data());
    }

    void Run(const std::stop_token& stop) {
        const CURLcode result = Pump(stop);
        // A callback's own exception comes first, since libcurl would report just a failed write.
        if (m_failure)
            std::rethrow_exception(m_failure);
        if (result != CURLE_OK)
            throw WebError(curl_easy_strerror(result));
        // An answer without a body never reaches OnData, so its status is checked and m_on_begin
        // called here.
        Begin();
    }

    int32_t Status() const {
        CurlLong status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int32_t>(status);
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(m_easy.get(), option, value); }

    CURLcode Pump(const std::stop_token& stop) {
        // Ends the poll below at once when a stop is requested, instead of after up to a second.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(m_multi.get()); });
        curl_multi_add_handle(m_multi.get(), m_easy.get());
        while (!stop.stop_requested()) {
            int count = 0;
            if (const CURLMcode code = curl_multi_perform(m_multi.get(), &count); code != CURLM_OK)
                throw WebError(curl_multi_strerror(code));
            if (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count))
                return message->data.result;
            curl_multi_poll(m_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        throw WebAborted();
    }

    void Begin() {
        if (std::exchange(m_begun, true))
            return;
        if (Status() >= kFirstErrorStatus)
            throw WebError(fmt::format("HTTP {}", Status()));
        curl_off_t length = -1;
        curl_easy_getinfo(m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (m_stream.m_on_begin)
            m_stream.m_on_begin(length);
    }

    // Exceptions must not pass through libcurl's C code, so they are kept for Run to rethrow; the
    // error return ends the transfer.
    static size_t OnData(char* data, size_t /*one*/, size_t size, void* user) {
        Transfer& self = *static_cast<Transfer*>(user);
        try {
            self.Begin();
            if (self.m_stream.m_on_data)
                self.m_stream.m_on_data({data, size});
            return size;
        } catch (...) {
            self.m_failure = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    const WebStream& m_stream;
    std::unique_ptr<CURLM, Deleter<curl_multi_cleanup>> m_multi;
    std::unique_ptr<curl_slist, Deleter<curl_slist_free_all>> m_headers;
    std::unique_ptr<CURL, Deleter<curl_easy_cleanup>> m_easy;
    std::exception_ptr m_failure;
    bool m_begun = false;
};

const std::string kNothing;

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return Start(std::move(url), nullptr);
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, Bytes body, std::string content_type) {
    return Start(std::move(url), std::make_shared<Upload>(Upload{std::move(body), std::move(content_type)}));
}

std::shared_ptr<WebRequest> WebRequest::Start(std::string url, std::shared_ptr<const Upload> upload) {
    auto request = std::make_shared<WebRequest>(Private{});
    if (url.empty()) {
        request->m_error = "The address is empty";
        request->m_done = true;
        return request;
    }
    // The request owns the thread and joins it, so the plain pointer is safe.
    if (url.starts_with(kFileScheme) && !upload) {
        request->m_worker = std::jthread([self = request.get(), path = url.substr(kFileScheme.size())] {
            if (std::optional<Bytes> bytes = files::TryRead(path)) {
                self->m_body = std::move(*bytes);
                self->m_status = kStatusOk;
            } else {
                self->m_error = fmt::format("Cannot read {}", path);
            }
            // Comes after the other writes: the release order publishes the body, status and error
            // along with the flag.
            self->m_done.store(true, std::memory_order_release);
        });
        return request;
    }
    request->m_worker = std::jthread([self = request.get(), url = std::move(url), upload](std::stop_token stop) {
        // Declared before the transfer, which keeps a reference to it, and so destroyed after it.
        const WebStream stream{.m_on_begin = [self](int64_t length) { self->m_expected = length; },
                               .m_on_data =
                                   [self](BytesView piece) {
                                       if (self->m_body.size() + piece.size() > kMaxPolledBody)
                                           throw WebError("The answer is too large");
                                       self->m_body += piece;
                                       self->m_received += static_cast<int64_t>(piece.size());
                                   }};
        // Outside the try block, so that the status can be read after a failure: a 404 leaves both
        // the status 404 and the error "HTTP 404".
        std::optional<Transfer> transfer;
        try {
            transfer.emplace(url, stream);
            if (upload)
                transfer->SetBody(upload->m_body, upload->m_content_type);
            transfer->Run(stop);
        } catch (const std::exception& error) {
            self->m_error = error.what();
            self->m_body.clear();
        }
        self->m_status = transfer ? transfer->Status() : 0;
        self->m_done.store(true, std::memory_order_release);
    });
    return request;
}

float WebRequest::DownloadProgress() const {
    if (IsDone())
        return 1;
    const int64_t expected = m_expected.load();
    // An unknown length counts as no progress; with 200 bytes expected, 50 received give 0.25.
    if (expected <= 0)
        return 0;
    return std::min(static_cast<float>(static_cast<double>(m_received.load()) / static_cast<double>(expected)), 1.0f);
}

void WebRequest::Abort() {
    // Assigning an empty thread requests a stop and joins the old one, so the worker has ended
    // when this returns.
    m_worker = {};
}

const std::string& WebRequest::ErrorText() const {
    return IsDone() ? m_error : kNothing;
}

const Bytes& WebRequest::Body() const {
    return IsDone() ? m_body : kNothing;
}

// Blocks until the exchange ends; the limit kMaxPolledBody does not apply here.
void StreamGet(const std::string& url, std::stop_token stop, const WebStream& stream) {
    Transfer(url, stream).Run(stop);
}

}  // namespace kavo::engine
