#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"

/// Zip archives, and zlib and gzip streams. Damaged data raises `FormatError`, data that inflates beyond its limit
/// `RangeError`, a file that cannot be read or written `FileError`. Memory grows with the data, never by a stated size.
namespace kavo::zip {

inline constexpr size_t kMaxInflatedSize = size_t{512} << 20;
/// Deflate packs no real data tighter than about 1,030 to 1: an archive entry that claims more is refused.
inline constexpr uint64_t kMaxRatio = 1000;
inline constexpr int kDefaultLevel = 6;
inline constexpr int kBestLevel = 9;

/// A zlib stream.
Bytes Deflate(BytesView bytes);
Bytes Inflate(BytesView stream, size_t limit = kMaxInflatedSize);

/// One gzip member.
Bytes Gzip(BytesView bytes);
Bytes Gunzip(BytesView stream, size_t limit = kMaxInflatedSize);

struct Entry {
    bool IsFolder() const { return m_name.ends_with('/'); }

    /// As the archive states it, so it may hold ".." and must not be used as a path unchecked.
    std::string m_name;
    size_t m_index = 0;
};

/// An archive open for reading, by one thread at a time. Reads check the entry's size, ratio and checksum.
class Archive {
public:
    static Archive FromBytes(Bytes bytes);
    static Archive FromFile(const std::filesystem::path& path);
    Archive(Archive&&) noexcept;
    Archive& operator=(Archive&&) noexcept;
    ~Archive();

    /// In archive order, folders included.
    const std::vector<Entry>& Entries() const { return m_entries; }

    Bytes Read(const Entry& entry, size_t limit = kMaxInflatedSize) const;
    /// Writes the entry piece by piece as the whole of `target`, whose folder must exist.
    void Extract(const Entry& entry, const std::filesystem::path& target) const;

private:
    struct Handle;

    explicit Archive(std::unique_ptr<Handle> handle);
    void Stream(const Entry& entry, size_t limit, const std::function<void(BytesView)>& sink) const;

    std::unique_ptr<Handle> m_handle;
    std::vector<Entry> m_entries;
};

/// An entry to write. A name that ends with "/" makes a folder.
struct File {
    std::string m_name;
    Bytes m_bytes;
};

/// Without a `time` the entries are dated 1980-01-01, so that the same files always give the same archive.
Bytes Pack(const std::vector<File>& files, int level = kBestLevel, std::optional<std::time_t> time = {});

}  // namespace kavo::zip
