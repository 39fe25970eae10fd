#include "base/files.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace kavo {
namespace {

bool IsDiskFullCode(std::error_code code) {
    return code.value() == ENOSPC || code.value() == EDQUOT;
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags) : m_path(path) {
        // The system would stop reading the name at the zero byte and open another file.
        if (path.native().find('\0') != std::string::npos)
            throw FileError(path, std::make_error_code(std::errc::invalid_argument));
        m_descriptor = Check(::open(path.c_str(), flags | O_CLOEXEC, 0666));
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    Bytes ReadAll() {
        Bytes bytes;
        char block[16384];
        while (const ssize_t count = Check(TEMP_FAILURE_RETRY(::read(m_descriptor, block, sizeof block))))
            bytes.append(block, static_cast<size_t>(count));
        return bytes;
    }

    void WriteAll(BytesView bytes) {
        while (!bytes.empty())
            bytes.remove_prefix(Check(TEMP_FAILURE_RETRY(::write(m_descriptor, bytes.data(), bytes.size()))));
    }

    void Close() { Check(::close(std::exchange(m_descriptor, -1))); }

private:
    template <class Result>
    Result Check(Result result) const {
        if (result < 0)
            throw FileError(m_path, std::error_code(errno, std::generic_category()));
        return result;
    }

    std::filesystem::path m_path;
    int m_descriptor = -1;
};

void WriteWith(const std::filesystem::path& path, BytesView bytes, int flags) {
    OpenFile file(path, O_WRONLY | O_CREAT | flags);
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
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<Bytes> TryRead(const std::filesystem::path& path) {
    try {
        return Read(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void Write(const std::filesystem::path& path, BytesView bytes) {
    WriteWith(path, bytes, O_TRUNC);
}

void Append(const std::filesystem::path& path, BytesView bytes) {
    WriteWith(path, bytes, O_APPEND);
}

void Replace(const std::filesystem::path& path, BytesView bytes) {
    static std::atomic<uint32_t> next_temporary;
    const std::filesystem::path temporary = fmt::format("{}.{}.new", path.string(), next_temporary++);
    std::error_code code;
    try {
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path(), code);
        if (!code) {
            Write(temporary, bytes);
            std::filesystem::rename(temporary, path, code);
        }
        if (code)
            throw FileError(path, code);
    } catch (const FileError&) {
        std::filesystem::remove(temporary, code);
        throw;
    }
}

}  // namespace files
}  // namespace kavo
