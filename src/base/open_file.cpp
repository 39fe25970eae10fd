/*
 * Owns one POSIX file descriptor from construction to `Close` or destruction, and passes system
 * call results through `Check`, which turns a failure into a `FileError` with the path.
 */
#include "base/open_file.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace kavo {
namespace {

int FlagsOf(OpenFile::Mode mode) {
    if (mode == OpenFile::Mode::Read)
        return O_RDONLY;
    return O_WRONLY | O_CREAT | (mode == OpenFile::Mode::Append ? O_APPEND : O_TRUNC);
}

}  // namespace

// Must take the call's result directly, before anything else can change errno.
template <class Result>
Result OpenFile::Check(Result result) const {
    if (result < 0)
        throw FileError(m_path, std::error_code(errno, std::generic_category()));
    return result;
}

OpenFile::OpenFile(const std::filesystem::path& path, Mode mode) : m_path(path) {
    // The system would stop reading the name at the zero byte and open another file.
    if (path.native().find('\0') != std::string::npos)
        throw FileError(path, std::make_error_code(std::errc::invalid_argument));
    m_descriptor = Check(::open(path.c_str(), FlagsOf(mode) | O_CLOEXEC, 0666));
}

// A failure to close goes unreported here; call `Close` first to learn of it.
OpenFile::~OpenFile() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void OpenFile::Seek(int64_t offset) {
    Check(::lseek64(m_descriptor, offset, SEEK_SET));
}

Bytes OpenFile::Read(uint64_t most) {
    Bytes bytes;
    char block[16384];
    while (bytes.size() < most) {
        const auto wanted = static_cast<size_t>(std::min<uint64_t>(sizeof block, most - bytes.size()));
        // A read may return less than asked, so only 0 means the end; a call interrupted by a
        // signal is repeated.
        const ssize_t count = Check(TEMP_FAILURE_RETRY(::read(m_descriptor, block, wanted)));
        if (count == 0)
            break;
        bytes.append(block, static_cast<size_t>(count));
    }
    return bytes;
}

void OpenFile::WriteAll(BytesView bytes) {
    while (!bytes.empty())
        bytes.remove_prefix(Check(TEMP_FAILURE_RETRY(::write(m_descriptor, bytes.data(), bytes.size()))));
}

void OpenFile::Close() {
    // The descriptor is given up before the result is checked, so the destructor doesn't close it
    // again after a failure.
    Check(::close(std::exchange(m_descriptor, -1)));
}

}  // namespace kavo
