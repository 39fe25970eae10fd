#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "net/packet/big_endian.h"

namespace kavo {

/// The buffer that travels between the main thread and a connection's thread, belonging to one of them at a time. It
/// cuts one packet off a byte stream, and is also a cursor-based reader and writer of big-endian values.
class NetPacket {
public:
    static constexpr int32_t kMinSize = 18;
    static constexpr int32_t kMaxSize = 1 << 20;

    /// Takes from the front of `data` what this packet still lacks, and no more. False for empty input and for a
    /// stated size out of bounds; the packet must then be reset.
    bool Recv(BytesView data, int32_t& written);
    bool IsRecvComplete() const { return m_planTotalSize >= kMinSize && m_dataLength >= m_planTotalSize; }
    /// Empties the packet and keeps its buffer.
    void Reset();

    int32_t DataLength() const { return m_dataLength; }
    /// The whole buffer, and its valid part.
    BytesView DataBuffer() const { return m_buffer; }
    BytesView Data() const { return DataBuffer().substr(0, static_cast<size_t>(m_dataLength)); }

    void WriteBytes(BytesView bytes);
    void WriteString(std::string_view text) { WriteBytes(text); }
    void WriteByte(uint8_t value) { WriteBytes(ToBigEndian(value)); }
    void WriteInt16(int16_t value) { WriteBytes(ToBigEndian(value)); }
    void WriteUInt16(uint16_t value) { WriteBytes(ToBigEndian(value)); }
    void WriteInt32(int32_t value) { WriteBytes(ToBigEndian(value)); }
    void WriteUInt32(uint32_t value) { WriteBytes(ToBigEndian(value)); }

    /// A read past the valid bytes is logged, gives 0 or nothing, and leaves the position where it was.
    uint8_t ReadByte() { return Read<uint8_t>("byte"); }
    int16_t ReadInt16() { return Read<int16_t>("int16"); }
    uint16_t ReadUInt16() { return Read<uint16_t>("int16"); }
    int32_t ReadInt32() { return Read<int32_t>("int32"); }
    uint32_t ReadUInt32() { return Read<uint32_t>("int32"); }
    std::optional<Bytes> ReadBytes(int32_t length) { return std::optional<Bytes>(Take(length, "bytes")); }
    std::optional<std::string> ReadString(int32_t length) { return std::optional<Bytes>(Take(length, "string")); }

    int32_t writeIndex() const { return m_writedIndex; }
    int32_t readIndex() const { return m_readIndex; }
    /// A position out of range is logged and ignored.
    void SetWriteIndex(int32_t index);
    void SetReadIndex(int32_t index);

    /// "0A FF ".
    std::string ToString() const { return Bytes2HexStr(Data()); }
    static std::string Bytes2HexStr(BytesView bytes);

private:
    static constexpr size_t kFirstCapacity = 8192;

    template <class Integer>
    Integer Read(std::string_view what) {
        const std::optional<BytesView> bytes = Take(sizeof(Integer), what);
        return bytes ? FromBigEndian<Integer>(*bytes) : Integer{0};
    }

    std::optional<BytesView> Take(int32_t length, std::string_view what);
    /// Appends from the front of `data` until the packet holds `size` bytes, and gives the count.
    int32_t FillTo(int32_t size, BytesView data);
    void increaseCapacity(int64_t size);

    Bytes m_buffer = Bytes(kFirstCapacity, '\0');
    /// The length that the header states; 0 until the header is complete.
    int32_t m_planTotalSize = 0;
    int32_t m_dataLength = 0;
    int32_t m_writedIndex = 0;
    int32_t m_readIndex = 0;
};

}  // namespace kavo
