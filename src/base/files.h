#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

#include "base/bytes.h"
#include "base/error.h"

namespace kavo {

/// A file operation failed; the code is the system's.
struct FileError : Error {
    FileError(const std::filesystem::path& path, std::error_code code);

    /// EACCES, EPERM or EROFS.
    bool IsAccessRefused() const;
    /// ENOSPC or EDQUOT. The message then holds "Disk full".
    bool IsDiskFull() const;

    std::error_code m_code;
};

/// Whole-file operations. All raise `FileError`, also for a failure on closing.
namespace files {

Bytes Read(const std::filesystem::path& path);
/// Nothing when the file cannot be read.
std::optional<Bytes> TryRead(const std::filesystem::path& path);

/// Writes in place. The folder must exist.
void Write(const std::filesystem::path& path, BytesView bytes);
void Append(const std::filesystem::path& path, BytesView bytes);

/// Creates the folder, writes a temporary file and renames it, so that a kill leaves the old or the new contents.
void Replace(const std::filesystem::path& path, BytesView bytes);

}  // namespace files
}  // namespace kavo
