/*
 * Takes a non-blocking exclusive `flock` on the folder's own descriptor and keeps that descriptor
 * open for the object's life.
 */
#include "base/folder_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/error.h"
#include "base/files.h"

namespace kavo {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    m_descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0)
        throw FileError(folder, std::error_code(errno, std::generic_category()));
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    // Saved first, since `close` may change errno. The close is needed here: a constructor that
    // throws never reaches its destructor.
    const int failure = errno;
    ::close(m_descriptor);
    if (failure == EWOULDBLOCK)
        throw Error(fmt::format("the data folder {} is in use by another running client", folder.string()));
    throw FileError(folder, std::error_code(failure, std::generic_category()));
}

FolderLock::~FolderLock() {
    ::close(m_descriptor);
}

}  // namespace kavo
