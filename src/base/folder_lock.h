#pragma once

#include <filesystem>

namespace kavo {

/// Holds a folder for this process alone while it lives, through a lock on the folder itself, so that no file is
/// added to it. The system drops the lock with the process, however that ends: a killed holder leaves nothing behind.
class FolderLock {
public:
    /// Raises `Error` naming the folder when another process holds it, and `FileError` when it cannot be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int m_descriptor = -1;
};

}  // namespace kavo
