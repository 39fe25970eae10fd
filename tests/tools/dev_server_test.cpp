/*
 * Talks to the development server over real loopback connections and compares the raw bytes of its
 * answers. Exchange sends one request and reads until the server hangs up, and Get wraps a path in
 * a minimal GET request for it. Tests that need files write them to the temporary folder before
 * making a request.
 */
#include "tools/devserver/dev_server.h"

#include <gmock/gmock.h>

#include "base/settings.h"
#include "base/uri.h"
#include "support/temp_folder.h"

namespace kavo::devserver {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Sends `request` and gives all that arrives before the server closes the connection.
Bytes Exchange(int32_t port, BytesView request) {
    // The first address that the loopback host resolves to is enough, and it also decides the kind
    // of socket to open.
    const SocketAddress address = SocketAddress::Resolve(kLoopback, port).front();
    Socket socket = Socket::Tcp(address);
    EXPECT_FALSE(socket.Connect(address, {}));
    EXPECT_EQ(socket.Send(request), request.size());
    // Nothing signals this waker, so it cannot cut the wait short.
    const Waker never;
    Bytes answer;
    for (std::array<char, 4096> buffer; socket.Wait({.m_readable = true}, never).m_readable;) {
        const BytesView bytes = socket.Receive(buffer).value();
        // A readable socket that gives no bytes means that the other side has closed the
        // connection.
        if (bytes.empty())
            break;
        answer += bytes;
    }
    return answer;
}

class DevelopmentServer : public testing::Test {
protected:
    static void SetUpTestSuite() { settings::Load(KAVO_SOURCE_DIR "/content/settings.json"); }

    Bytes Get(std::string_view path) const {
        return Exchange(m_server.m_web.Port(), fmt::format("GET {} HTTP/1.1\r\n\r\n", path));
    }

    test::TempFolder m_folder;
    DevServer m_server;
};

TEST_F(DevelopmentServer, ServesItsFolderAndNothingOutsideIt) {
    m_folder.Write("assets/lua/ui%main---.force.7", "script");
    const std::string secret = m_folder.Write("secret", "secret");
    m_server.m_web.ServeFolder(m_folder / "assets");

    // A literal % in a file name has to be sent as %25, so this also checks that the path is
    // decoded before the file is looked up.
    EXPECT_THAT(Get("/lua/ui%25main---.force.7"), AllOf(HasSubstr("Content-Length: 6"), EndsWith("script")));
    // Tries a plain parent folder, one with its dots percent-encoded, an absolute path (which
    // gives a double slash) and the folder itself. The file outside does exist, so a 404 is not
    // merely due to its absence.
    for (const std::string& path :
         std::vector<std::string>{"/../secret", "/lua/%2E%2E/../secret", "/" + secret, "/lua"})
        EXPECT_THAT(Get(path), StartsWith("HTTP/1.1 404")) << path;
}

TEST_F(DevelopmentServer, CutsABodyShortWhenToldTo) {
    m_server.m_web.On("/file", WebReply{.m_body = "0123456789", .m_cut_after = 4});
    // The header still promises all ten bytes while four arrive, which is how a client sees a
    // broken download.
    EXPECT_THAT(Get("/file"), AllOf(HasSubstr("Content-Length: 10"), EndsWith("\r\n0123")));
}

TEST_F(DevelopmentServer, KeepsPostedBodiesWhateverTheirLabel) {
    // The body is far larger than one small read, and its form label must not lead to it being
    // parsed: it has to come back byte for byte.
    const Bytes body(20000, 'x');
    const Bytes post = fmt::format(
        "POST /events HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        body.size(), body);

    EXPECT_THAT(Exchange(m_server.m_web.Port(), post), StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(m_server.m_web.Requests("/events").at(0).m_body, body);
}

TEST_F(DevelopmentServer, AnswersACommandWithTheTablesOfItsFolder) {
    m_folder.Write("init/op_new_meta.json", R"({"url":"$FILE_SERVER/pkg"})");
    m_server.ServeTables(m_folder.Path());

    // The command travels as escaped JSON in the path. Its name, init, selects the folder, the
    // file's name becomes the table's key, and $FILE_SERVER becomes the server's own address.
    EXPECT_THAT(Get("/api/" + EscapeUrl(R"({"request":{"cmd":"init"}})")),
                AllOf(HasSubstr("[op_new_meta:"), EndsWith(m_server.m_web.Url("/pkg\"}"))));
    EXPECT_THAT(Get("/api/nonsense"), StartsWith("HTTP/1.1 400"));
}

TEST_F(DevelopmentServer, HangsUpOnAPacketThatFailsACheck) {
    // The explicit length keeps the zero bytes, at which a plain C string would end. The resize
    // then pads the packet with more zeros.
    Bytes packet("\0\0\0\x2bSOSO\0\0\0\0\0\0\0\0\0", 17);
    packet.resize(43);

    // An empty answer means that the connection was closed without a reply.
    EXPECT_EQ(Exchange(m_server.m_game.Port(), packet), "");
    EXPECT_THAT(m_server.m_game.Faults(), testing::ElementsAre("bad checksum in a request"));
}

}  // namespace
}  // namespace kavo::devserver
