#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/logic/stream.h"

/// The fight's one binary reader and writer: values back to back, little-endian, with no tags and no padding. Without
/// an underlying stream, counted reads give -1, value reads 0 (`ReadLong` -1), writes do nothing and the string
/// operations fail. A value read that the stream delivers only in part gives 0, and the stream remembers that it
/// ran short, so that a reader can tell a body that holds its zeros from one that ended early. A write that does not
/// fit in an array-backed stream writes nothing and answers false.
namespace kavo::KavoGame {

class JGameStream {
public:
    JGameStream() = default;
    explicit JGameStream(std::shared_ptr<Stream> stream)
        : m_stream(std::move(stream)), m_memory(dynamic_cast<MemoryStream*>(m_stream.get())) {}
    /// A zeroed array of `size` bytes under a fixed stream.
    explicit JGameStream(int32_t size) : JGameStream(std::make_shared<Bytes>(NewByte(size))) {}
    /// A fixed stream over exactly `buffer`.
    explicit JGameStream(std::shared_ptr<Bytes> buffer) : JGameStream(std::make_shared<MemoryStream>(buffer)) {
        m_buffer = std::move(buffer);
    }

    static Bytes NewByte(int32_t len) { return Bytes(static_cast<size_t>(len > 0 ? len : 0), '\0'); }

    const std::shared_ptr<Stream>& GetStream() const { return m_stream; }
    const std::shared_ptr<Bytes>& GetBuffer() const { return m_buffer; }

    void Close();
    /// Moves only to an offset inside the data: a negative one, or one at or past the end, leaves the position.
    void Seek(int64_t iOff);
    int64_t Lenght() const;
    int64_t GetOffset() const;
    int64_t GetRest() const;
    /// Rewinds and zeroes the backing array.
    void Reset();
    /// A value, string or byte read has asked for more than the data held since the stream was made or reset.
    bool RanShort() const { return m_ranShort; }

    int32_t Read(Bytes& bytes);
    /// False where nothing was written: no stream, or no room left in a fixed one.
    bool Write(BytesView bytes);
    bool Write(BytesView bytes, int32_t len);

    int32_t ReadByte(uint8_t& value) { return ReadValue(value); }
    int32_t ReadInt(int32_t& value) { return ReadValue(value); }
    int32_t ReadUInt(uint32_t& value) { return ReadValue(value); }
    int32_t ReadUShort(uint16_t& value) { return ReadValue(value); }
    int32_t ReadFloat(float& value) { return ReadValue(value); }
    int32_t ReadLong(int64_t& value) { return ReadValue(value); }
    int32_t ReadDouble(double& value) { return ReadValue(value); }
    int32_t ReadBool(bool& value);

    int32_t ReadInt() { return Value<int32_t>(); }
    uint32_t ReadUInt() { return Value<uint32_t>(); }
    uint16_t ReadUShort() { return Value<uint16_t>(); }
    float ReadFloat() { return Value<float>(); }
    int64_t ReadLong() { return m_stream ? Value<int64_t>() : -1; }
    uint64_t ReadULong() { return Value<uint64_t>(); }
    bool ReadBool();

    bool WriteByte(uint8_t value) { return WriteValue(value); }
    bool WriteInt(int32_t value) { return WriteValue(value); }
    bool WriteUInt(uint32_t value) { return WriteValue(value); }
    bool WriteUShort(uint16_t value) { return WriteValue(value); }
    bool WriteFloat(float value) { return WriteValue(value); }
    bool WriteLong(int64_t value) { return WriteValue(value); }
    bool WriteULong(uint64_t value) { return WriteValue(value); }
    bool WriteBool(bool value) { return WriteValue(static_cast<uint8_t>(value ? 1 : 0)); }
    bool WriteDouble(double value) { return WriteValue(value); }

    /// The composite reads are their float reads in field order and give the count of the last.
    int32_t ReadVector2(float& x, float& y) { return ReadFloats(x, y); }
    int32_t ReadVector3(float& x, float& y, float& z) { return ReadFloats(x, y, z); }
    int32_t ReadFloat4(float& x, float& y, float& z, float& w) { return ReadFloats(x, y, z, w); }
    void WriteVector2(float x, float y) { WriteFloats(x, y); }
    void WriteVector3(float x, float y, float z) { WriteFloats(x, y, z); }
    void WriteFloat4(float x, float y, float z, float w) { WriteFloats(x, y, z, w); }

    /// The engine's vectors, rotations and colours, by their members.
    template <class V>
    int32_t ReadVector2(V& v) {
        return ReadFloats(v.x, v.y);
    }
    template <class V>
    int32_t ReadVector3(V& v) {
        return ReadFloats(v.x, v.y, v.z);
    }
    template <class V>
    void ReadVector4(V& v) {
        ReadFloats(v.x, v.y, v.z, v.w);
    }
    template <class Q>
    void ReadQuaternion(Q& q) {
        ReadFloats(q.x, q.y, q.z, q.w);
    }
    template <class C>
    void ReadColor(C& c) {
        ReadFloats(c.r, c.g, c.b, c.a);
    }
    template <class V>
    void WriteVector2(const V& v) {
        WriteFloats(v.x, v.y);
    }
    template <class V>
    void WriteVector3(const V& v) {
        WriteFloats(v.x, v.y, v.z);
    }
    template <class V>
    void WriteVector4(const V& v) {
        WriteFloats(v.x, v.y, v.z, v.w);
    }
    template <class Q>
    void WriteQuaternion(const Q& q) {
        WriteFloats(q.x, q.y, q.z, q.w);
    }
    template <class C>
    void WriteColor(const C& c) {
        WriteFloats(c.r, c.g, c.b, c.a);
    }

    /// A count, then the UTF-8 bytes. Empty text writes count 0. A string that does not fit fails and leaves the
    /// position where it was.
    bool WriteString(std::string_view text);
    /// Fails, giving nothing, for a count below 0 or beyond the rest of the data, so that a lying count neither
    /// allocates nor passes for a whole string.
    bool ReadString(std::optional<std::string>& text);
    /// Exactly `size` bytes, without a count; fails on the same terms.
    bool ReadString(std::optional<std::string>& text, int32_t size);
    static int32_t StringInFileSize(std::string_view text) { return 4 + static_cast<int32_t>(text.size()); }

private:
    template <class T>
    int32_t ReadValue(T& value);
    template <class T>
    T Value() {
        T value{};
        return ReadValue(value) == static_cast<int32_t>(sizeof(T)) ? value : T{};
    }
    template <class T>
    bool WriteValue(T value);
    template <class... Floats>
    int32_t ReadFloats(Floats&... values) {
        int32_t count = -1;
        ((count = ReadFloat(values)), ...);
        return count;
    }
    template <class... Floats>
    void WriteFloats(Floats... values) {
        (WriteFloat(values), ...);
    }

    std::shared_ptr<Stream> m_stream;
    std::shared_ptr<Bytes> m_buffer;
    /// The stream when it is in memory, whose small reads then need no call.
    MemoryStream* m_memory = nullptr;
    bool m_ranShort = false;
};

template <class T>
int32_t JGameStream::ReadValue(T& value) {
    if (!m_stream)
        return -1;
    uint8_t bytes[sizeof(T)] = {};
    const int32_t count = m_memory ? m_memory->ReadFixed(bytes) : m_stream->Read(bytes);
    if (count != static_cast<int32_t>(sizeof(T)))
        m_ranShort = true;
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(std::begin(bytes), std::end(bytes));
    std::memcpy(&value, bytes, sizeof(T));
    return count;
}

template <class T>
bool JGameStream::WriteValue(T value) {
    if (!m_stream)
        return false;
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(std::begin(bytes), std::end(bytes));
    return m_stream->Write(bytes);
}

}  // namespace kavo::KavoGame
