/*
 * Checks the packet layer from both ends: the development server's wire code reads what
 * PackageProtocol encodes, and PackageProtocol decodes what the wire code or PacketOf builds.
 * NetPacket is tested separately as the buffer that cuts a byte stream into packets. A packet is a
 * 17-byte header, starting with the total size as four big-endian bytes, followed by blocks. Each
 * block has a flag byte, a four-byte big-endian length and its content.
 */
#include <array>
#include <thread>

#include "core/config/const.h"
#include "core/config/util_user_data.h"
#include "core/json/json_object.h"
#include "net/net_test.h"
#include "net/packet/net_packet.h"
#include "net/packet/package_protocol.h"
#include "net/proto/client_netio_protocol.pb.h"
#include "net/tables/bin_database.h"

namespace kavo::test {
namespace {

namespace wire = devserver::wire;

using Packets = NetTest;

Bytes Envelope(uint32_t seq, const Answer& answer = {}) {
    return wire::WriteEnvelope(2004, seq, {}, answer);
}

Bytes PacketOf(const Bytes& blocks) {
    // The size counts the header as well, so a single byte of blocks gives 17 + 1 = 18. The 13
    // zeros fill the header after the four size bytes.
    return ToBigEndian(17 + CountOf(blocks)) + Bytes(13, '\0') + blocks;
}

TEST_F(Packets, TheServerCanCheckAndReadAnEncodedRequest) {
    settings::Set("net.crc_seed", "3735928559");
    // The user id and the extra info come from global state, not from the request, yet must appear
    // in the encoded envelope.
    BinDatabase::State().s_curr_uid = 42;
    UtilUserData::State().ExtraInfo = "extra";
    NetReq request("build", 2003, 0);
    request.json_param = R"({"name":"塔"})";

    const Bytes packet = PackageProtocol::encode(Package::GetTemporary(request)).value();

    wire::Secrets secrets = wire::Secrets::FromSettings();
    const devserver::Request read = wire::ReadRequest(packet, secrets);
    EXPECT_EQ(std::tie(read.m_service_type, read.m_seq, read.m_uid, read.m_command, read.m_extra_info),
              std::tuple(2003, static_cast<uint32_t>(request.m_seq_num), 42u, "build", "extra"));
    EXPECT_EQ(JSONObject(read.m_json)["request"]["param"]["name"].str(), "塔");

    // One secret is changed at a time, which shows that the reader depends on both the checksum
    // seed and the key.
    EXPECT_THROW(wire::ReadRequest(packet, {secrets.m_key, 0}), FormatError);
    EXPECT_THROW(wire::ReadRequest(packet, {"another key", secrets.m_crc_seed}), FormatError);
}

TEST_F(Packets, ThreadsMayEncodeAtTheSameTime) {
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    NetReq request("build", 2003, 0);
    const Package package = Package::GetTemporary(request);
    std::array<std::vector<Bytes>, kThreads> packets;
    {
        // Leaving this scope joins the threads, so the packets can be read below without a lock.
        // Each thread fills its own vector, an array element that outlives the loop turn.
        std::vector<std::jthread> threads;
        for (std::vector<Bytes>& encoded : packets)
            threads.emplace_back([&] {
                // A failed encode is stored as an empty packet, which cannot yield the command
                // "build" below.
                for (int i = 0; i < kEach; ++i)
                    encoded.push_back(PackageProtocol::encode(package).value_or(""));
            });
    }
    const wire::Secrets secrets = wire::Secrets::FromSettings();
    for (const std::vector<Bytes>& encoded : packets)
        for (const Bytes& packet : encoded)
            ASSERT_EQ(wire::ReadRequest(packet, secrets).m_command, "build");
}

TEST_F(Packets, TheReusedEnvelopeCarriesNoDefaultsAndNoLeftovers) {
    UtilUserData::State().ExtraInfo = "extra";
    // Called only to fill the shared envelope with a command and extra info, which the next call
    // must not inherit.
    Package::GetTemporary(NetReq("first", 2003, 0));
    UtilUserData::State().ExtraInfo.reset();

    const auto& envelope = *Package::GetTemporary(NetReq("", 2003, 0)).m_request;

    EXPECT_TRUE(envelope.IsInitialized());
    EXPECT_FALSE(envelope.has_extra_info() || envelope.has_cmd() || envelope.has_login_time() || envelope.has_ip());
}

TEST_F(Packets, ScriptsThatGiveAnOptionalFieldItsDefaultLeaveItOffTheWire) {
    using client_netio_protocol::ClientRequest;
    const auto request = Package::NewRequest(2003);
    // The baseline holds just what NewRequest sets; the partial form serializes without insisting
    // on required fields.
    const Bytes required_only = request->SerializePartialAsString();
    Lua().SetGlobal("request", script::ToScript(request));
    RunLua(R"(
        request.cmd, request.ip, request.login_time = "build", "10.0.0.1", 7
        request.cmd, request.ip, request.login_time, request.did, request.extra_info = "", "", 0, "", ""
    )");
    // Equal bytes prove that assigning a default clears the field, since a field that is present
    // would be written even with its default value.
    EXPECT_EQ(request->SerializePartialAsString(), required_only);

    RunLua(R"(request.cmd = "build")");
    EXPECT_EQ(request->cmd(), "build");
}

TEST_F(Packets, DecodesPlainAndCompressedBlocksInOrder) {
    for (const bool compress : {false, true}) {
        // The shortest envelope here, one tag byte and the value 9, sets seq alone, so ret_code
        // must read as 0. The trailing "rest" lies beyond the packet's stated size and must be
        // ignored.
        const Bytes seq_only = "\x18\x09";
        const auto package = PackageProtocol::decode(wire::WritePacket({Envelope(7), seq_only}, compress) + "rest");

        const ResponseList& responses = package.value().m_response_list.value();
        ASSERT_EQ(responses.size(), 2u);
        EXPECT_EQ(responses[0]->seq(), 7u);
        EXPECT_EQ(responses[1]->seq(), 9u);
        EXPECT_EQ(responses[1]->ret_code(), 0);
    }
}

TEST_F(Packets, OneBadBlockDiscardsThePacket) {
    // Cutting off the 17 header bytes leaves the bare block, which PacketOf can join with another
    // under a correct total size.
    const Bytes good = wire::WritePacket({Envelope(1)}).substr(17);
    const Bytes bomb = wire::WritePacket({Envelope(1, {.m_tables = {{"t", Bytes(512000, 'x')}}})}, true).substr(17);
    // The byte strings with zeros need an explicit length, as a plain literal would end at its
    // first zero. The first case claims 9 bytes where 2 follow; the second shows that the length
    // is read as unsigned.
    const std::pair<Bytes, const char*> cases[] = {
        {Bytes("\0\0\0\0\x09xx", 7), "response pacakge lenght error, datalen:9"},
        {Bytes("\0\xff\xff\xff\xffxx", 7), "response pacakge lenght error, datalen:4294967295"},
        {Bytes("\0\0", 2), "response pacakge lenght error"},
        {Bytes("\0\0\0\0\x01\xff", 6), "[decode package error]: deserialize failed,"},
        {Bytes("\x01\0\0\0\x02xx", 7), "[uncompress package error], ret code:-"},
        {bomb, "[uncompress package error], ret code:-"},
    };
    for (const auto& [block, line] : cases) {
        m_log.Clear();
        // The good block comes first, so a missing response list means the whole packet was
        // dropped and not just the bad block.
        const Package package = PackageProtocol::decode(PacketOf(good + block)).value();
        EXPECT_FALSE(package.m_is_invalid_pkg || package.m_response_list) << line;
        EXPECT_TRUE(m_log.Contains(line)) << line;
    }
    // Three outcomes stay distinct: a truncated packet gives no value, a bad block gives a package
    // without a list, and a packet without blocks gives an empty list.
    EXPECT_FALSE(PackageProtocol::decode(PacketOf(good).substr(0, 30)));
    EXPECT_THAT(PackageProtocol::decode(PacketOf("")).value().m_response_list.value(), IsEmpty());
}

TEST_F(Packets, WithTheCipherOffAFlaggedBlockPassesThroughIfItFits) {
    Const::WITH_ENCRYPT = false;
    const auto decode_flagged = [](const Bytes& envelope) {
        return PackageProtocol::decode(PacketOf("\x01" + ToBigEndian(CountOf(envelope)) + envelope)).value();
    };
    EXPECT_EQ(decode_flagged(Envelope(7)).m_response_list.value().at(0)->seq(), 7u);
    EXPECT_FALSE(decode_flagged(Envelope(7, {.m_tables = {{"t", Bytes(900000, 'x')}}})).HasResponses());
}

TEST(NetPacket, CutsTheSamePacketsWhateverTheChunkSize) {
    const std::vector<Bytes> sent = {PacketOf("a"), PacketOf(Bytes(9000, 'b')), PacketOf("ccc")};
    const Bytes stream = sent[0] + sent[1] + sent[2];
    // The stream is 18 + 9017 + 20 = 9055 bytes. Chunks of 1 and 10 end inside a header, 17 is
    // exactly a header, 18 exactly the first packet, and 20000 offers all three packets at once.
    for (const size_t chunk_size : {1, 10, 17, 18, 20000}) {
        std::vector<Bytes> framed;
        NetPacket packet;
        int32_t written = 0;
        // Recv may take fewer bytes than offered, as it stops at the end of a packet; the loop
        // goes on from what it reported in written.
        for (size_t at = 0; at < stream.size(); at += static_cast<size_t>(written)) {
            ASSERT_TRUE(packet.Recv(BytesView(stream).substr(at, chunk_size), written));
            if (packet.IsRecvComplete()) {
                framed.emplace_back(packet.Data());
                packet.Reset();
            }
        }
        EXPECT_EQ(framed, sent) << chunk_size;
    }
}

TEST(NetPacket, RefusesSizesOutOfBounds) {
    for (const int32_t size : {-1, 0, 17, 18, 1048576, 1048577}) {
        NetPacket packet;
        int32_t written = 0;
        EXPECT_EQ(packet.Recv(ToBigEndian(size) + Bytes(13, '\0'), written), size == 18 || size == 1048576) << size;
        EXPECT_FALSE(packet.IsRecvComplete());
        // Only the largest size makes the buffer grow, to 1048576 + 64 bytes; a refused size must
        // not cause an allocation.
        EXPECT_EQ(packet.DataBuffer().size(), size == 1048576 ? 1048640u : 8192u);
    }
}

TEST(NetPacket, ReadsWhatWasWrittenAndNothingBeyond) {
    LogCapture log;
    NetPacket packet;
    packet.WriteInt16(-2);
    packet.WriteUInt32(0x0A0B0C0D);
    packet.WriteString("塔");
    EXPECT_EQ(packet.ToString(), "FF FE 0A 0B 0C 0D E5 A1 94 ");

    EXPECT_EQ(packet.ReadInt16(), -2);
    EXPECT_EQ(packet.ReadUInt32(), 0x0A0B0C0Du);
    // Nine bytes were written and six read, so the three left are too few for an int32.
    EXPECT_EQ(packet.ReadInt32(), 0);
    EXPECT_TRUE(log.Contains("read int32 failed : ou of range"));
    // Index 10 lies beyond the nine bytes and is not taken over. The position stays at 6 through
    // the failed reads, so ReadString(3) still finds the last string.
    packet.SetReadIndex(10);
    EXPECT_FALSE(packet.ReadString(-1));
    EXPECT_EQ(packet.ReadString(3), "塔");
}

}  // namespace
}  // namespace kavo::test
