#pragma once

#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "net/packet/package.h"

namespace kavo {

class NetPacket;

/// The codec of the game socket. It does no I/O, reports failures by log line and result, and runs on any thread.
/// Integers are 32 bits, big-endian.
///
///     packet   length, "SOSO", 0, random word, checksum, blocks
///     block    flag byte (bit 0: compressed), length, data
///
/// A request has one block: "Kavo", 1, and then, scrambled with RC4, the envelope's MD5 and the envelope. Each block
/// of a response is one plain envelope.
namespace PackageProtocol {

inline constexpr int32_t HEADER_LENGTH = 17;

/// The request packet for `pkg.m_request`.
std::optional<Bytes> encode(const Package& pkg);

/// The packet at the start of `buf`. One failed block discards all its responses; nothing is given when `buf` is
/// shorter than the packet.
std::optional<Package> decode(BytesView buf);

/// These are no part of the receive path, which `NetPacket::Recv` bounds.
inline void Init() {}
constexpr bool CheckDataLengthLawful(int32_t length) {
    return length > HEADER_LENGTH && length <= 0x20000;
}
constexpr bool CheckHeadFlagLawful(const NetPacket&) {
    return true;
}

}  // namespace PackageProtocol
}  // namespace kavo
