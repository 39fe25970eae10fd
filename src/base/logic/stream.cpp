/*
 * Backs the byte streams with a shared array or a C stdio file, each with one position for reading
 * and writing. SetPosition() in memory checks nothing, so MemoryStream's Read() and Write() deal
 * with a position below 0 or past the end. After Close() a file stream reads 0 bytes and refuses
 * writes.
 */
#include "base/logic/stream.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/files.h"

namespace kavo::KavoGame {

MemoryStream::MemoryStream() : m_buffer(std::make_shared<Bytes>()) {}

// A null buffer becomes an empty array, where no byte can be written. m_length reads the member,
// as the parameter may already be moved from.
MemoryStream::MemoryStream(std::shared_ptr<Bytes> buffer)
    : m_buffer(buffer ? std::move(buffer) : std::make_shared<Bytes>()),
      m_length(static_cast<int64_t>(m_buffer->size())),
      m_fixed(true) {}

int32_t MemoryStream::Read(std::span<uint8_t> into) {
    if (m_position < 0)
        return 0;
    const int64_t available = std::max<int64_t>(0, Length() - m_position);
    const int64_t count = std::min<int64_t>(available, static_cast<int64_t>(into.size()));
    if (count <= 0)
        return 0;
    std::memcpy(into.data(), m_buffer->data() + m_position, static_cast<size_t>(count));
    m_position += count;
    return static_cast<int32_t>(count);
}

bool MemoryStream::Write(std::span<const uint8_t> bytes) {
    if (m_position < 0)
        return false;
    const int64_t end = m_position + static_cast<int64_t>(bytes.size());
    if (end > static_cast<int64_t>(m_buffer->size())) {
        if (m_fixed)
            return false;
        // A position past the end leaves a gap, which resize() fills with zeros.
        m_buffer->resize(static_cast<size_t>(end));
    }
    if (!bytes.empty())
        std::memcpy(m_buffer->data() + m_position, bytes.data(), bytes.size());
    m_position = end;
    // Overwriting the middle keeps the length: 4 bytes at 2 in a stream of 10 end at 6, and it
    // stays 10.
    m_length = std::max(m_length, end);
    return true;
}

FileStream::FileStream(const std::filesystem::path& path, Mode mode)
    : m_file(std::fopen(path.c_str(), mode == Mode::Read ? "rb" : "w+b")) {
    if (!m_file)
        throw FileError(path, std::error_code(errno, std::generic_category()));
}

FileStream::~FileStream() {
    Close();
}

int32_t FileStream::Read(std::span<uint8_t> into) {
    return m_file ? static_cast<int32_t>(std::fread(into.data(), 1, into.size(), m_file)) : 0;
}

bool FileStream::Write(std::span<const uint8_t> bytes) {
    return m_file && std::fwrite(bytes.data(), 1, bytes.size(), m_file) == bytes.size();
}

int64_t FileStream::Position() const {
    return m_file ? static_cast<int64_t>(ftello(m_file)) : 0;
}

void FileStream::SetPosition(int64_t position) {
    if (m_file)
        fseeko(m_file, static_cast<off_t>(position), SEEK_SET);
}

int64_t FileStream::Length() const {
    if (!m_file)
        return 0;
    // The end is found by moving the file's one position, which must be put back for the next read
    // or write.
    const off_t here = ftello(m_file);
    fseeko(m_file, 0, SEEK_END);
    const off_t end = ftello(m_file);
    fseeko(m_file, here, SEEK_SET);
    return static_cast<int64_t>(end);
}

void FileStream::Close() {
    // The handle is cleared, so a second call, such as the destructor's, does nothing.
    if (m_file)
        std::fclose(std::exchange(m_file, nullptr));
}

}  // namespace kavo::KavoGame
