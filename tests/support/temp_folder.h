#pragma once

#include <cstdlib>
#include <filesystem>

#include "base/files.h"

namespace kavo::test {

/// A new folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "kavo-test-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw Error("cannot make a temporary folder");
        m_path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    /// Writes a file, making its folders, and gives its full path.
    std::filesystem::path Write(const std::filesystem::path& name, BytesView bytes) const {
        files::Replace(m_path / name, bytes);
        return m_path / name;
    }

private:
    std::filesystem::path m_path;
};

}  // namespace kavo::test
