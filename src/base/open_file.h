#pragma once

#include <cstdint>
#include <filesystem>

#include "base/bytes.h"
#include "base/files.h"

namespace kavo {

/// A file that is read or written piece by piece, without a buffer. Everything raises `FileError`.
class OpenFile {
public:
    /// Writing empties an existing file; both writing modes create a missing one.
    enum class Mode { Read, Write, Append };

    OpenFile(const std::filesystem::path& path, Mode mode);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    void Seek(int64_t offset);
    /// Fewer than `most` bytes only at the end of the file.
    Bytes Read(uint64_t most = UINT64_MAX);
    void WriteAll(BytesView bytes);
    /// Some file systems report a full disk only here.
    void Close();

private:
    template <class Result>
    Result Check(Result result) const;

    std::filesystem::path m_path;
    int m_descriptor = -1;
};

}  // namespace kavo
