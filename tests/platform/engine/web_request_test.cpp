/*
 * Runs web requests against a small HTTP server that the fixture starts on a free local port.
 * WebRequest works in the background and is polled while frames run, whereas StreamGet blocks its
 * caller and hands over pieces as they come. The routes cover plain answers, redirects, an answer
 * cut short and one that stalls until it is released. The tests compare bodies, errors and
 * progress, and check that a stalled transfer can be ended from outside.
 */
#include "platform/engine/web/web_request.h"

#include <httplib.h>

#include "base/files.h"
#include "support/engine_test.h"

namespace kavo::engine {
namespace {

class Web : public test::EngineTest {
protected:
    Web() {
        m_server.Get("/file", [](auto&, auto& answer) { answer.set_content(Bytes(100'000, 'x'), "text/plain"); });
        m_server.Get("/moved", [](auto&, auto& answer) { answer.set_redirect("/file"); });
        m_server.Get("/local", [](auto&, auto& answer) { answer.set_redirect("file:///etc/passwd"); });
        m_server.Post("/echo", [](auto& request, auto& answer) { answer.set_content(request.body, "text/plain"); });
        // Announces 10 bytes, sends 3 and then returns false, which makes the server drop the
        // connection before the body is complete.
        m_server.Get("/cut", [](auto&, auto& answer) {
            answer.set_content_provider(10, "text/plain",
                                        [](size_t, size_t, auto& sink) { return !sink.write("abc", 3); });
        });
        // Reports that a request has arrived and holds its handler until the destructor releases
        // it, so a test can act while the answer is surely pending.
        m_server.Get("/stall", [this](auto&, auto&) {
            m_stalling = true;
            m_released.wait(false);
        });
        // Binding before the thread starts makes the port known here, and the address can be built
        // without waiting for the listener.
        m_address = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_listener = std::jthread([this] { m_server.listen_after_bind(); });
        EXPECT_TRUE(RunUntil([this] { return m_server.is_running(); }));
    }
    // Stalled handlers are released first, because the server cannot finish while one of them
    // still waits. stop() then lets the listening call return, so that the thread can be joined.
    ~Web() override {
        m_released = true;
        m_released.notify_all();
        m_server.stop();
    }

    // Lets frames run until the request is done. An expectation fails if that does not happen, but
    // the request is still returned.
    static std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return request;
    }

    httplib::Server m_server;
    std::string m_address;
    std::atomic<bool> m_stalling = false;
    std::atomic<bool> m_released = false;
    // Declared last and so destroyed first: the thread is joined while the server and the flags it
    // uses still exist.
    std::jthread m_listener;
};

TEST_F(Web, GetsThroughARedirectAndPostsBinaryBodies) {
    const auto get = Finished(WebRequest::Get(m_address + "/moved"));
    EXPECT_EQ(get->ErrorText(), "");
    EXPECT_EQ(get->StatusCode(), 200);
    EXPECT_EQ(get->Body(), Bytes(100'000, 'x'));

    // The explicit length keeps the zero byte; without it the text would end after "a".
    const Bytes body("a\0b", 3);
    EXPECT_EQ(Finished(WebRequest::Post(m_address + "/echo", body))->Body(), body);
}

TEST_F(Web, FailuresHaveAnErrorAndNoBody) {
    // In order: an unknown route, a body cut short, a redirect to a file, an empty address, a file
    // that does not exist, and a port where no server is expected.
    for (const std::string& url : {m_address + "/missing", m_address + "/cut", m_address + "/local", std::string(),
                                   std::string("file:///no/such/file"), std::string("http://127.0.0.1:1/")}) {
        const auto request = Finished(WebRequest::Get(url));
        EXPECT_TRUE(request->HasError()) << url;
        EXPECT_EQ(request->Body(), "") << url;
    }
}

TEST_F(Web, ALocalFileIsReadByAddressButNeverThroughARedirect) {
    const std::filesystem::path file = m_data.Path() / "shipped.txt";
    files::Write(file, "local");
    const auto request = Finished(WebRequest::Get("file://" + file.string()));
    EXPECT_EQ(request->ErrorText(), "");
    EXPECT_EQ(request->Body(), "local");
    EXPECT_EQ(request->DownloadProgress(), 1);
    EXPECT_TRUE(Finished(WebRequest::Get(m_address + "/local"))->HasError());
}

TEST_F(Web, AbortEndsAStalledRequest) {
    const auto request = WebRequest::Get(m_address + "/stall");
    // Waits until the server holds the request; otherwise the abort could come before anything was
    // sent and would not test a stall.
    ASSERT_TRUE(RunUntil([this] { return m_stalling.load(); }));
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->DownloadProgress(), 0);
    request->Abort();
    // The error is there as soon as Abort() returns, without a frame in between.
    EXPECT_EQ(request->ErrorText(), "Request aborted");
}

TEST_F(Web, AStreamAnnouncesItsLengthAndPassesOnTheSinksError) {
    int64_t announced = 0;
    size_t received = 0;
    StreamGet(m_address + "/file", {},
              {[&](int64_t length) { announced = length; }, [&](BytesView piece) { received += piece.size(); }});
    EXPECT_EQ(announced, 100'000);
    EXPECT_EQ(received, 100'000u);

    // The sink's own exception type reaches the caller; it is not turned into a WebError.
    EXPECT_THROW(StreamGet(m_address + "/file", {}, {{}, [](BytesView) { throw RangeError("full"); }}), RangeError);
    // An error status has to be recognised before the length is announced, so this callback must
    // not run.
    EXPECT_THROW(StreamGet(m_address + "/missing", {}, {[](int64_t) { FAIL(); }}), WebError);
}

TEST_F(Web, AStopEndsAStalledStream) {
    // At the end of the test the destructor of the jthread requests a stop and joins. This happens
    // before the fixture releases the stalled handler, so the stop alone has to end the stream.
    const std::jthread worker(
        [this](std::stop_token stop) { EXPECT_THROW(StreamGet(m_address + "/stall", stop, {}), WebAborted); });
    EXPECT_TRUE(RunUntil([this] { return m_stalling.load(); }));
}

}  // namespace
}  // namespace kavo::engine
