#include <malloc.h>

#include "base/settings.h"
#include "base/text.h"
#include "core/config/external_lib.h"
#include "net/socket_test.h"
#include "platform/script/state.h"
#include "support/sanitizers.h"
#include "tools/devserver/web_server.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define KAVO_HEAP_FROM_SANITIZER 1
#endif
#endif

namespace kavo::test {
namespace {

/// The bytes that the process's allocator holds for live blocks; freed blocks that a sanitizer keeps aside do not
/// count.
int64_t LiveHeapBytes() {
#ifdef KAVO_HEAP_FROM_SANITIZER
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

constexpr int64_t kMegabyte = 1 << 20;

class Flood : public SocketTest {
protected:
    Flood() {
        NetSocketProtocol::onReceivePushData = [this](const std::string&) { ++m_pushes; };
    }
    ~Flood() override { NetSocketProtocol::onReceivePushData = {}; }

    int32_t m_pushes = 0;
};

// A peer that pushes without pause fills only the network's buffers: the client reads no more than it has room for,
// and still takes five packets a frame.
TEST_F(Flood, PushesWithoutPauseKeepTheClientsMemoryLevel) {
    constexpr int32_t kPushes = 100000;
    constexpr int32_t kFrames = 2000;
    Frame();
    const int64_t idle = LiveHeapBytes();
    m_game.Push(2008, Answer{.m_copies = kPushes});
    ASSERT_TRUE(RunUntil([&] { return m_pushes > 0; }));

    int64_t peak = idle;
    for (int32_t frame = 0; frame < kFrames; ++frame) {
        const int32_t before = m_pushes;
        Frame();
        peak = std::max(peak, LiveHeapBytes());
        ASSERT_LE(m_pushes - before, 5);
    }
    EXPECT_LT(peak - idle, 100 * kMegabyte) << "idle " << idle / kMegabyte << " MB, peak " << peak / kMegabyte;
    EXPECT_GE(m_pushes, kFrames) << "the queue is kept filled";
    EXPECT_TRUE(NetSocketProtocol::IsConnected());
}

// The same table again and again: Lua keeps one copy of a text, so only the buffers behind the dropped items grow, and
// the collector must weigh those to run at all.
TEST_F(Flood, PushesThatScriptsPopAndDropKeepTheClientsMemoryLevelWithoutACollectionByHand) {
    constexpr int32_t kPushesEachFrame = 4;
    constexpr double kFrameSeconds = 0.02;
    // 500 frames pass 1.2 GB through the scripts, six times the bound below, in seconds under the address check. The
    // thread check slows every push twentyfold and needs only a few frames to see the threads meet.
    constexpr int32_t kFrames = kThreadSanitizer ? 100 : 500;
    constexpr int32_t kFramesAhead = 10;
    constexpr int32_t kDataTypeBytes = 2;
    const devserver::Table table{"city", Bytes(600 * 1024, 'x'), kDataTypeBytes};
    script::State lua;
    lua.DoString(R"(
        popped = 0
        NetSocketProtocol.onReceivePushData = function(names)
            for name in names:gmatch("[^;]+") do
                local item = BinDatabase.PopTable(name)
                if item and #item.m_data > 0 then popped = popped + 1 end
            end
        end)");
    const auto in_use = [&] { return LiveHeapBytes() + static_cast<int64_t>(lua.MemoryInUse()); };
    const auto popped = [&] { return lua.GetGlobal("popped").AsNumber(); };
    Frame();
    const int64_t start = in_use();

    int64_t peak = start;
    for (int32_t frame = 0; frame < kFrames; ++frame) {
        // The server shares this process, so the pushes it has not sent yet would count as the client's: on a busy
        // machine it is kept no more than a few frames ahead of what the scripts have taken.
        ASSERT_TRUE(RunUntil([&] { return popped() >= (frame - kFramesAhead) * kPushesEachFrame; })) << popped();
        m_game.Push(2008, Answer{.m_tables = {table}, .m_copies = kPushesEachFrame});
        Frame(kFrameSeconds);
        peak = std::max(peak, in_use());
    }
    ASSERT_TRUE(RunUntil([&] { return popped() == kFrames * kPushesEachFrame; })) << popped();
    EXPECT_LT(peak - start, 200 * kMegabyte) << "start " << start / kMegabyte << " MB, peak " << peak / kMegabyte;
}

// Each full-refresh push asks the server for all tables again; pushes that come while one such request still waits
// to go out are answered by it.
TEST_F(Flood, FullRefreshPushesAskOnceForEachAnswerAndLeaveTheScriptsTheirTurns) {
    constexpr int32_t kRefreshes = 60;
    for (int32_t i = 0; i < kRefreshes; ++i)
        m_game.Push(2015);
    ASSERT_TRUE(RunUntil([&] { return m_game.Requests("login_get").size() >= 1; }));
    const NetReqPtr asked = Send("ranking");
    ASSERT_TRUE(Await(asked));
    EXPECT_THAT(m_ends, ElementsAre("ranking:0"));
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_LE(m_game.Requests("login_get").size(), 3u);
    EXPECT_TRUE(m_game.Requests("login_get").front().m_json.find(R"("all":1)") != std::string::npos);
}

/// The analytics events that reached the collector, deciphered.
std::vector<std::string> Events(const devserver::WebServer& collector) {
    std::vector<std::string> events;
    for (const devserver::WebRequest& upload : collector.Requests())
        for (const JSONObject& entry : JSONObject(upload.m_body).AsArray()) {
            std::string text;
            ExternalLib::DecryptUrl(entry["body"].AsString(), text, 100'000);
            events.push_back(text);
        }
    return events;
}

size_t CountHolding(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<size_t>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

class DownServer : public NetTest {
protected:
    DownServer() {
        for (const char* key : {"analytics.url", "analytics.debug_url"})
            settings::Set(key, m_collector.Url("/collect"));
    }
    devserver::WebServer m_collector;
};

// The client goes on trying, a second after the first attempt and then twice as long each time; the outage is told
// once when it begins and once, with its count of attempts, when the server is back.
TEST_F(DownServer, AnOutageIsReportedOnceWithItsCountOfAttempts) {
    const int32_t port = DeadPort();
    NetSocketProtocol::Connect(devserver::kLoopback, port);
    int32_t frames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++frames >= 400; }, 0.05));
    EXPECT_LT(m_log.Count("Connecting to the network"), 5);

    devserver::GameServer back(port);
    ASSERT_TRUE(RunUntil(&NetSocketProtocol::IsConnected, 0.05));
    Frame(1);
    ASSERT_TRUE(RunUntil([&] { return CountHolding(Events(m_collector), "failed attempts") > 0; }, 0.5));

    const std::vector<std::string> events = Events(m_collector);
    EXPECT_LT(CountHolding(events, "NET_TRACK"), 30u) << "six for each of the first two attempts";
    EXPECT_EQ(CountHolding(events, "failed attempts"), 1u);
    const std::vector<std::string> lines = m_log.Lines();
    const auto told = std::ranges::find_if(
        lines, [](const std::string& line) { return line.find("connected again after") != std::string::npos; });
    ASSERT_NE(told, lines.end());
    const int32_t attempts = std::stoi(std::string(After(*told, "after ")));
    // Within the 20 s: the first attempt, and those after 1, 3, 7 and 15 s.
    EXPECT_GE(attempts, 4) << *told;
    EXPECT_LE(attempts, 5) << *told;
}

}  // namespace
}  // namespace kavo::test
