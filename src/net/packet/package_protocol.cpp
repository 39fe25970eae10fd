/*
 * Encodes a request envelope into one framed, scrambled packet and decodes a response packet into
 * a list of envelopes. On the way out BuildPacket writes header, block header, tag, digest and
 * envelope in wire order. On the way in ReadPacket checks the stated length, ReadBlocks walks the
 * blocks and ReadEnvelope unpacks each of them. Exceptions stop at encode and decode, which log
 * them and return nothing, so callers need no handler for them.
 */
#include "net/packet/package_protocol.h"

#include <random>

#include "base/arithmetic.h"
#include "base/digest.h"
#include "base/settings.h"
#include "core/config/external_lib.h"
#include "core/config/rc4.h"
#include "core/log/debuger.h"
#include "net/packet/big_endian.h"
#include "net/proto/client_netio_protocol.pb.h"

namespace kavo::PackageProtocol {
namespace {

using client_netio_protocol::ClientResponse;

// The length is given because a view made from a plain literal would end at the first zero byte
// and lose the fifth one.
constexpr BytesView kMagic("SOSO\0", 5);
constexpr BytesView kRequestTag = "Kavo\x01";
constexpr size_t kBlockHeaderSize = 5;
constexpr size_t kDigestSize = 16;
constexpr uint8_t kCompressedFlag = 1;
constexpr int32_t kMaxUncompressedBlock = 512000;

uint32_t RandomWord() {
    // A generator per thread lets connections encode at the same time without a lock.
    thread_local std::minstd_rand random(std::random_device{}());
    return static_cast<uint32_t>(random());
}

uint32_t HeaderChecksum(uint32_t random_word) {
    // The server takes the checksum over the random word in little-endian order, although it travels big-endian.
    Bytes word = ToBigEndian(random_word);
    std::ranges::reverse(word);
    // Unlike zlib's, this checksum inverts the register neither before nor after.
    const auto seed = static_cast<uint32_t>(Truncate<int64_t>(settings::Number("net.crc_seed")));
    // The two inversions here cancel those that Crc32 makes itself.
    return ~Crc32(Bytes(kMagic) + word, ~seed);
}

Bytes BuildPacket(BytesView envelope) {
    const size_t block_size = kRequestTag.size() + kDigestSize + envelope.size();
    // The total counts its own four bytes. An envelope of 100 bytes gives a block of 5 + 16 + 100
    // = 121 and a packet of 17 + 5 + 121 = 143.
    const auto total_size = CheckedCast<uint32_t>(HEADER_LENGTH + kBlockHeaderSize + block_size);
    const uint32_t random_word = RandomWord();

    Bytes packet;
    packet.reserve(total_size);
    packet.append(ToBigEndian(total_size)).append(kMagic);
    packet.append(ToBigEndian(random_word)).append(ToBigEndian(HeaderChecksum(random_word)));
    // The zero is the flag byte: a request block is sent uncompressed. Its length leaves out the
    // five bytes of the block header.
    packet.append(1, '\0').append(ToBigEndian(static_cast<uint32_t>(block_size))).append(kRequestTag);

    // Header, block header and tag stay readable; scrambling starts at byte 27.
    const size_t scrambled_from = packet.size();
    packet.append(Md5(envelope)).append(envelope);
    // The digest is taken from the plain envelope before this step. Both are scrambled in a single
    // pass, as the RC4 keystream runs on from one to the other, and a new cipher object starts it
    // afresh for this packet.
    RC4Crypto(settings::Text("cipher.coder_key")).Encode(std::span(packet).subspan(scrambled_from));
    return packet;
}

/// Null after a failure, which is logged.
std::shared_ptr<ClientResponse> ReadEnvelope(BytesView data, bool compressed) {
    Bytes uncompressed;
    if (compressed) {
        if (const int32_t result = ExternalLib::UnzipContent(data, uncompressed, kMaxUncompressedBlock); result < 0) {
            Debuger::Log(fmt::format("[uncompress package error], ret code:{}", result));
            return nullptr;
        }
        // From here `data` points into `uncompressed`, which is declared outside the branch so
        // that it outlives the parsing.
        data = uncompressed;
    }
    auto response = std::make_shared<ClientResponse>();
    // A required field that is missing reads as 0.
    if (!response->ParsePartialFromArray(data.data(), CountOf(data))) {
        Debuger::Log("[decode package error]: deserialize failed,the block is not a response envelope");
        return nullptr;
    }
    return response;
}

std::optional<ResponseList> ReadBlocks(BytesView packet) {
    ResponseList responses;
    for (BytesView rest = packet.substr(HEADER_LENGTH); !rest.empty();) {
        const bool has_header = rest.size() >= kBlockHeaderSize;
        const uint32_t length = has_header ? FromBigEndian<uint32_t>(rest.substr(1)) : 0;
        // The header test comes first, so the subtraction can't wrap. With 30 bytes left, a block
        // may state at most 25.
        if (!has_header || length > rest.size() - kBlockHeaderSize) {
            Debuger::Log(fmt::format("response pacakge lenght error, datalen:{}, total len:{}", length, packet.size()));
            return std::nullopt;
        }
        auto response = ReadEnvelope(rest.substr(kBlockHeaderSize, length), (*Unsigned(rest) & kCompressedFlag) != 0);
        if (!response)
            return std::nullopt;
        responses.push_back(std::move(response));
        // Even a block of length 0 uses up its five header bytes, so the loop moves on and ends.
        rest.remove_prefix(kBlockHeaderSize + length);
    }
    return responses;
}

Package ReadPacket(BytesView buf) {
    if (buf.size() < sizeof(int32_t))
        throw RangeError("the packet has no length");
    const auto total_size = FromBigEndian<int32_t>(buf);
    // A packet with no room for blocks, or with a negative length, is a usable one with an empty
    // list. The test also makes the later cast to an unsigned size valid.
    if (total_size <= HEADER_LENGTH)
        return {.m_response_list = ResponseList()};
    if (std::cmp_greater(total_size, buf.size()))
        throw RangeError(fmt::format("the packet has only {} of its {} bytes", buf.size(), total_size));

    // Bytes after the stated length belong to whatever follows in the buffer and are not read.
    std::optional<ResponseList> responses = ReadBlocks(buf.substr(0, static_cast<size_t>(total_size)));
    return {.m_is_invalid_pkg = responses.has_value(), .m_response_list = std::move(responses)};
}

}  // namespace

std::optional<Bytes> encode(const Package& pkg) {
    try {
        // Partial serialization accepts an envelope whose required fields are not all set.
        return BuildPacket(Require(pkg.m_request, "the request envelope").SerializePartialAsString());
    } catch (const std::exception& error) {
        Debuger::Log(fmt::format("[Socket]encode data error:{}, {}", error.what(), ErrorTypeName(error)));
        return std::nullopt;
    }
}

// There are two kinds of failure: no package when the buffer is too short, and a package with
// m_is_invalid_pkg false and no list when a block can't be read. Callers have to test for both.
std::optional<Package> decode(BytesView buf) {
    try {
        return ReadPacket(buf);
    } catch (const std::exception& error) {
        Debuger::Log(fmt::format("[Socket]decode data error:{}, {}", error.what(), ErrorTypeName(error)));
        return std::nullopt;
    }
}

}  // namespace kavo::PackageProtocol
