/*
 * Reads and writes whole files through a short-lived `OpenFile`, and turns system codes into
 * `FileError`. `Write` and `Append` differ only in the mode they pass on; `Replace` builds on
 * `Write` and a rename.
 */
#include "base/files.h"

#include <atomic>
#include <cerrno>

#include <fmt/format.h>
#include <unistd.h>

#include "base/open_file.h"

namespace kavo {
namespace {

bool IsDiskFullCode(std::error_code code) {
    return code.value() == ENOSPC || code.value() == EDQUOT;
}

void WriteWith(const std::filesystem::path& path, BytesView bytes, OpenFile::Mode mode) {
    OpenFile file(path, mode);
    file.WriteAll(bytes);
    file.Close();
}

}  // namespace

FileError::FileError(const std::filesystem::path& path, std::error_code code)
    : Error("FileError", fmt::format("{}: {}", path.string(), IsDiskFullCode(code) ? "Disk full" : code.message())),
      m_code(code) {}

bool FileError::IsAccessRefused() const {
    return m_code.value() == EACCES || m_code.value() == EPERM || m_code.value() == EROFS;
}

bool FileError::IsDiskFull() const {
    return IsDiskFullCode(m_code);
}

namespace files {

Bytes Read(const std::filesystem::path& path) {
    return OpenFile(path, OpenFile::Mode::Read).Read();
}

std::optional<Bytes> TryRead(const std::filesystem::path& path) {
    // Only `FileError` becomes nothing; any other exception, such as one for lack of memory,
    // passes through.
    try {
        return Read(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void Write(const std::filesystem::path& path, BytesView bytes) {
    WriteWith(path, bytes, OpenFile::Mode::Write);
}

void Append(const std::filesystem::path& path, BytesView bytes) {
    WriteWith(path, bytes, OpenFile::Mode::Append);
}

void Replace(const std::filesystem::path& path, BytesView bytes) {
    // Named by process and by call, so that two processes replacing one file never write into one temporary.
    static std::atomic<uint32_t> next_temporary;
    // The temporary lies beside the target because a rename cannot cross file systems.
    const std::filesystem::path temporary =
        fmt::format("{}.{}-{}.new", path.string(), static_cast<long>(::getpid()), next_temporary++);
    std::error_code code;
    try {
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path(), code);
        // If the folder could not be made, nothing is written and the code is raised below.
        if (!code) {
            Write(temporary, bytes);
            std::filesystem::rename(temporary, path, code);
        }
        if (code)
            throw FileError(path, code);
    } catch (const FileError&) {
        // Reusing `code` here loses nothing: the exception in flight has its own copy, and a
        // failure to remove does not hide it.
        std::filesystem::remove(temporary, code);
        throw;
    }
}

}  // namespace files
}  // namespace kavo
