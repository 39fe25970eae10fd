/*
 * Reads and writes typed values, raw bytes and length-prefixed strings over a shared Stream. It
 * keeps no offset of its own, so reads and writes go on from where the stream stands. A read that
 * comes up short sets a sticky flag, which Reset() clears.
 */
#include "base/logic/game_stream.h"

#include <algorithm>

#include "base/utf16.h"

namespace kavo::KavoGame {

void JGameStream::Close() {
    if (m_stream)
        m_stream->Close();
}

void JGameStream::Seek(int64_t iOff) {
    if (m_stream && iOff >= 0 && iOff < m_stream->Length())
        m_stream->SetPosition(iOff);
}

int64_t JGameStream::Lenght() const {
    if (m_stream)
        return m_stream->Length();
    return m_buffer ? static_cast<int64_t>(m_buffer->size()) : 0;
}

int64_t JGameStream::GetOffset() const {
    return m_stream ? m_stream->Position() : 0;
}

int64_t JGameStream::GetRest() const {
    return m_stream ? m_stream->Length() - m_stream->Position() : -1;
}

void JGameStream::Reset() {
    m_ranShort = false;
    if (m_stream)
        m_stream->SetPosition(0);
    // Held only when built from an array or a size; a stream passed in is rewound but keeps its
    // bytes.
    if (m_buffer)
        std::fill(m_buffer->begin(), m_buffer->end(), '\0');
}

int32_t JGameStream::Read(Bytes& bytes) {
    if (!m_stream)
        return -1;
    const int32_t count = m_stream->Read({UnsignedMutable(bytes), bytes.size()});
    if (count != static_cast<int32_t>(bytes.size()))
        m_ranShort = true;
    return count;
}

bool JGameStream::Write(BytesView bytes) {
    return m_stream && m_stream->Write({Unsigned(bytes), bytes.size()});
}

bool JGameStream::Write(BytesView bytes, int32_t len) {
    // A length of -3 clamps to 0; cast directly, it would become a huge size and write the whole
    // view.
    return Write(bytes.substr(0, static_cast<size_t>(std::clamp<int64_t>(len, 0, static_cast<int64_t>(bytes.size())))));
}

int32_t JGameStream::ReadBool(bool& value) {
    uint8_t byte = 0;
    const int32_t count = ReadValue(byte);
    value = byte != 0;
    return count;
}

bool JGameStream::ReadBool() {
    bool value = false;
    return ReadBool(value) == 1 && value;
}

bool JGameStream::WriteString(std::string_view text) {
    if (!m_stream)
        return false;
    const int64_t start = m_stream->Position();
    if (WriteInt(static_cast<int32_t>(text.size())) && Write(text))
        return true;
    // With 6 bytes left, a 5-byte text gets its count in but not its bytes; going back lets the
    // next write cover that count.
    m_stream->SetPosition(start);
    return false;
}

bool JGameStream::ReadString(std::optional<std::string>& text) {
    text.reset();
    if (!m_stream)
        return false;
    int32_t count = 0;
    if (ReadInt(count) != 4)
        return false;
    return ReadString(text, count);
}

bool JGameStream::ReadString(std::optional<std::string>& text, int32_t size) {
    text.reset();
    if (!m_stream)
        return false;
    if (size < 0 || size > GetRest()) {
        // No read follows to set the flag, so it is set here; the position stays after any count
        // already read.
        m_ranShort = true;
        return false;
    }
    Bytes bytes(static_cast<size_t>(size), '\0');
    if (Read(bytes) != size)
        return false;
    text = DecodeUtf8(bytes);
    return true;
}

}  // namespace kavo::KavoGame
