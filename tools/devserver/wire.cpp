#include "tools/devserver/wire.h"

#include <zlib.h>

#include "base/digest.h"
#include "base/settings.h"
#include "net/proto/client_netio_protocol.pb.h"

namespace kavo::devserver::wire {
namespace {

constexpr size_t kHeaderSize = 17;
constexpr size_t kDigestOffset = 27;
constexpr size_t kEnvelopeOffset = 43;
constexpr size_t kLargestPacket = size_t{16} << 20;

uint32_t ReadWord(BytesView bytes, size_t offset) {
    uint32_t word = 0;
    for (const char byte : bytes.substr(offset, 4))
        word = word << 8 | static_cast<uint8_t>(byte);
    return word;
}

Bytes Word(size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

uint32_t Checksum(BytesView bytes, uint32_t seed) {
    for (const char byte : bytes) {
        seed ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            seed = (seed >> 1) ^ ((seed & 1) != 0 ? 0xEDB88320 : 0);
    }
    return seed;
}

void Unscramble(std::span<char> bytes, BytesView key) {
    std::array<uint8_t, 256> box{};
    std::iota(box.begin(), box.end(), 0);
    for (size_t a = 0, b = 0; a < box.size(); ++a) {
        b = (b + box[a] + Unsigned(key)[a % key.size()]) % 256;
        std::swap(box[a], box[b]);
    }
    for (size_t n = 0, b = 0; n < bytes.size(); ++n) {
        const size_t a = (n + 1) % 256;
        b = (b + box[a]) % 256;
        std::swap(box[a], box[b]);
        bytes[n] = static_cast<char>(bytes[n] ^ box[(box[a] + box[b]) % 256]);
    }
}

Bytes Compress(BytesView bytes) {
    uLongf size = compressBound(bytes.size());
    Bytes compressed(size, '\0');
    compress(UnsignedMutable(compressed), &size, Unsigned(bytes), bytes.size());
    compressed.resize(size);
    return compressed;
}

void Expect(bool holds, const char* what) {
    if (!holds)
        throw FormatError(fmt::format("bad {} in a request", what));
}

}  // namespace

Secrets Secrets::FromSettings() {
    Secrets secrets{settings::Text("cipher.coder_key"), static_cast<uint32_t>(settings::Number("net.crc_seed"))};
    if (secrets.m_key.empty())
        throw ContentError("the setting cipher.coder_key is empty");
    return secrets;
}

std::optional<Bytes> TakePacket(Bytes& stream) {
    if (stream.size() < kHeaderSize)
        return std::nullopt;
    const size_t size = ReadWord(stream, 0);
    Expect(size >= kEnvelopeOffset && size <= kLargestPacket, "length");
    if (stream.size() < size)
        return std::nullopt;
    Bytes packet = stream.substr(0, size);
    stream.erase(0, size);
    return packet;
}

Request ReadRequest(Bytes packet, const Secrets& secrets) {
    Expect(packet.size() >= kEnvelopeOffset && ReadWord(packet, 0) == packet.size(), "length");
    Expect(packet.substr(4, 5) == BytesView("SOSO\0", 5), "magic");
    Expect(ReadWord(packet, 9) >> 31 == 0, "random word");
    // The client takes the checksum while the random word is still little-endian.
    std::reverse(packet.begin() + 9, packet.begin() + 13);
    Expect(Checksum(packet.substr(4, 9), secrets.m_crc_seed) == ReadWord(packet, 13), "checksum");
    Expect(packet[17] == 0 && ReadWord(packet, 18) == packet.size() - 22, "block header");
    Expect(packet.substr(22, 5) == "Kavo\x01", "tag");

    Unscramble(std::span(packet).subspan(kDigestOffset), secrets.m_key);
    const Bytes body = packet.substr(kEnvelopeOffset);
    Expect(packet.substr(kDigestOffset, kEnvelopeOffset - kDigestOffset) == Md5(body), "digest");
    client_netio_protocol::ClientRequest envelope;
    Expect(envelope.ParsePartialFromString(body) && envelope.IsInitialized(), "envelope");

    return {.m_service_type = envelope.service_type(),
            .m_seq = envelope.seq(),
            .m_uid = envelope.uid(),
            .m_login_time = envelope.login_time(),
            .m_command = envelope.cmd(),
            .m_json = envelope.request(),
            .m_ip = envelope.ip(),
            .m_device_id = envelope.did(),
            .m_extra_info = envelope.extra_info()};
}

int32_t AnswerType(int32_t request_type) {
    constexpr int32_t kNewPlayerRequest = 2009;
    constexpr int32_t kCommandAnswer = 2004;
    return request_type == kNewPlayerRequest ? kCommandAnswer : request_type % std::numeric_limits<int32_t>::max() + 1;
}

Bytes WriteEnvelope(int32_t service_type, uint32_t seq, const Account& account, const Answer& answer) {
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();

    client_netio_protocol::ClientResponse envelope;
    envelope.set_service_type(service_type);
    envelope.set_ret_code(answer.m_ret_code);
    envelope.set_err_msg(answer.m_err_msg);
    envelope.set_seq(seq);
    envelope.set_svr_seq(seq);
    envelope.set_game_time(static_cast<uint32_t>(duration_cast<seconds>(now).count()));
    envelope.set_game_time_us(duration_cast<microseconds>(now).count());
    envelope.set_cost_time(0);
    envelope.set_uid(account.m_uid);
    envelope.set_sid(account.m_sid);
    envelope.set_login_time(account.m_login_time);
    envelope.set_packet_seq(answer.m_packet_seq);
    envelope.set_service_node_type(answer.m_node_type);
    for (const Table& table : answer.m_tables) {
        client_netio_protocol::TableDomData& entry = *envelope.add_table_dom_data();
        entry.set_table_name(table.m_name);
        entry.set_dom_data(table.m_data);
        entry.set_data_type(table.m_data_type);
    }
    return envelope.SerializeAsString();
}

Bytes WritePacket(const std::vector<Bytes>& envelopes, bool compress) {
    Bytes blocks;
    for (const Bytes& envelope : envelopes) {
        const Bytes data = compress ? Compress(envelope) : envelope;
        blocks += static_cast<char>(compress) + Word(data.size()) + data;
    }
    Bytes header = Word(kHeaderSize + blocks.size()) + "SOSO";
    header.resize(kHeaderSize);
    return header + blocks;
}

Bytes WriteBlock(std::string_view name, BytesView payload, bool enciphered) {
    // The client skips nine bytes after the bracket, and the first and last byte of an enciphered payload.
    const Bytes body = enciphered ? fmt::format("\"{}\"", payload) : Bytes(payload);
    return fmt::format("[{}:0:0:{:d}:{}]{:9}{}", name, enciphered, body.size(), "", body);
}

Bytes WriteApiAnswer(const Answer& answer) {
    Bytes group;
    for (const Table& table : answer.m_tables)
        group += WriteBlock(table.m_name, table.m_data);
    // The client does not see a brace in the first byte.
    return fmt::format(R"( {{"ret_code":{},"ret_time_s":{}}}{})", answer.m_ret_code, std::time(nullptr),
                       WriteBlock("tables", group));
}

}  // namespace kavo::devserver::wire
