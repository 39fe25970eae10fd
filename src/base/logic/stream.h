#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>

#include "base/bytes.h"

/// Seekable byte streams for the fight's binary formats: memory that grows, memory of a fixed size, and a file.
namespace kavo::KavoGame {

class Stream {
public:
    virtual ~Stream() = default;

    /// The number of bytes delivered: fewer than asked only at the end.
    virtual int32_t Read(std::span<uint8_t> into) = 0;
    /// False, with nothing written, where the bytes do not fit.
    virtual bool Write(std::span<const uint8_t> bytes) = 0;
    virtual int64_t Position() const = 0;
    virtual void SetPosition(int64_t position) = 0;
    virtual int64_t Length() const = 0;
    virtual void Close() {}
};

/// Over a shared byte array. A fixed stream's length is its array's from the start and it never grows; a growing
/// stream's length is what was written.
class MemoryStream final : public Stream {
public:
    /// Growing, empty.
    MemoryStream();
    /// Fixed, over exactly `buffer`.
    explicit MemoryStream(std::shared_ptr<Bytes> buffer);

    int32_t Read(std::span<uint8_t> into) override;
    bool Write(std::span<const uint8_t> bytes) override;
    int64_t Position() const override { return m_position; }
    void SetPosition(int64_t position) override { m_position = position; }
    int64_t Length() const override { return m_fixed ? static_cast<int64_t>(m_buffer->size()) : m_length; }

    /// `Read` of one value's bytes, without a call when they are all there.
    template <size_t N>
    int32_t ReadFixed(uint8_t (&into)[N]) {
        if (m_position >= 0 && Length() - m_position >= static_cast<int64_t>(N)) {
            std::memcpy(into, m_buffer->data() + m_position, N);
            m_position += static_cast<int64_t>(N);
            return static_cast<int32_t>(N);
        }
        return Read(into);
    }

    const std::shared_ptr<Bytes>& Buffer() const { return m_buffer; }

private:
    std::shared_ptr<Bytes> m_buffer;
    int64_t m_length = 0;
    int64_t m_position = 0;
    bool m_fixed = false;
};

/// A file opened for reading, or created anew for writing. Raises `FileError` when it cannot be opened.
class FileStream final : public Stream {
public:
    enum class Mode { Read, Create };

    FileStream(const std::filesystem::path& path, Mode mode);
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    ~FileStream() override;

    int32_t Read(std::span<uint8_t> into) override;
    bool Write(std::span<const uint8_t> bytes) override;
    int64_t Position() const override;
    void SetPosition(int64_t position) override;
    int64_t Length() const override;
    void Close() override;

private:
    std::FILE* m_file = nullptr;
};

}  // namespace kavo::KavoGame
