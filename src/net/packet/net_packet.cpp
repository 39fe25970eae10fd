/*
 * Cuts length-prefixed packets off a byte stream and serves as a cursor-based buffer for
 * big-endian values. Recv and the writers both go through WriteBytes, which moves the write
 * position and extends the valid length; reads go through Take, which stops at that length. After
 * a complete or refused packet, Reset must run before the next one is received.
 */
#include "net/packet/net_packet.h"

#include "base/arithmetic.h"
#include "base/console.h"
#include "net/packet/package_protocol.h"

namespace kavo {

// The caller drops `written` bytes from its input and offers the rest to the next packet. With 10
// bytes held and 30 offered to a packet of 25, 7 complete the header and 8 the body, so 15 remain.
bool NetPacket::Recv(BytesView data, int32_t& written) {
    written = 0;
    if (data.empty()) {
        console::LogError("RecvData error : 参数异常");
        return false;
    }
    if (m_writedIndex < PackageProtocol::HEADER_LENGTH) {
        written = FillTo(PackageProtocol::HEADER_LENGTH, data);
        if (m_writedIndex < PackageProtocol::HEADER_LENGTH)
            return true;
        m_planTotalSize = FromBigEndian<int32_t>(m_buffer);
        if (m_planTotalSize < kMinSize || m_planTotalSize > kMaxSize) {
            console::LogError(fmt::format("RecvData error : 解析网络包失败，包长度异常，size={}", m_planTotalSize));
            return false;
        }
        // The check above bounds this growth: a stated size can't make the buffer much larger than
        // kMaxSize.
        increaseCapacity(m_planTotalSize);
    }
    written += FillTo(m_planTotalSize, data.substr(static_cast<size_t>(written)));
    return true;
}

int32_t NetPacket::FillTo(int32_t size, BytesView data) {
    // Without this exit a negative difference would become a huge count in the cast below.
    if (size <= m_writedIndex)
        return 0;
    const BytesView part = data.substr(0, static_cast<size_t>(size - m_writedIndex));
    WriteBytes(part);
    return CountOf(part);
}

void NetPacket::Reset() {
    // Nothing is ever written beyond the valid bytes.
    std::fill_n(m_buffer.begin(), m_dataLength, '\0');
    m_planTotalSize = m_dataLength = m_writedIndex = m_readIndex = 0;
}

void NetPacket::WriteBytes(BytesView bytes) {
    increaseCapacity(m_writedIndex + static_cast<int64_t>(bytes.size()));
    std::ranges::copy(bytes, m_buffer.begin() + m_writedIndex);
    m_writedIndex += CountOf(bytes);
    // Writing at an earlier position keeps the length. A gap left by SetWriteIndex becomes valid
    // here and reads as zeros.
    m_dataLength = std::max(m_dataLength, m_writedIndex);
}

std::optional<BytesView> NetPacket::Take(int32_t length, std::string_view what) {
    // The read position never exceeds the valid length, so the subtraction can't go negative, and
    // no large length can overflow it as a sum might.
    if (length < 0 || length > m_dataLength - m_readIndex) {
        console::LogError(fmt::format("read {} failed : ou of range", what));
        return std::nullopt;
    }
    // The view points into m_buffer and holds only until the buffer grows or is reset.
    return Data().substr(static_cast<size_t>(std::exchange(m_readIndex, m_readIndex + length)),
                         static_cast<size_t>(length));
}

void NetPacket::SetWriteIndex(int32_t index) {
    if (index < 0 || index > CountOf(m_buffer))
        console::LogError("set WriteIndex failed : index out of range");
    else
        m_writedIndex = index;
}

void NetPacket::SetReadIndex(int32_t index) {
    if (index < 0 || index > m_dataLength)
        console::LogError("set ReadIndex failed : index out of range");
    else
        m_readIndex = index;
}

std::string NetPacket::Bytes2HexStr(BytesView bytes) {
    std::string dump;
    for (const char byte : bytes)
        fmt::format_to(std::back_inserter(dump), "{:02X} ", static_cast<uint8_t>(byte));
    return dump;
}

void NetPacket::increaseCapacity(int64_t size) {
    constexpr int64_t kStep = 64;
    // Rounds up to the next multiple of 64 above the size: 8193 gives 8256, and 8256 gives 8320.
    if (size > CountOf(m_buffer))
        m_buffer.resize(static_cast<size_t>(CheckedCast<int32_t>(size / kStep * kStep + kStep)));
}

}  // namespace kavo
