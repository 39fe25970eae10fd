/*
 * Compresses and inflates memory buffers through zlib, and reads and writes zip archives through
 * libzip. The four stream functions go through `Compress` or `Decompress` into one loop, `Pump`,
 * and differ in the window value that picks the wrapper. An `Archive` lists its entries when it is
 * opened, and both ways of reading an entry run through `Stream`, which checks sizes while the
 * data flows. Library objects sit in owning pointers or scope guards, so a thrown error releases
 * them too.
 */
#include "base/zip.h"

#include <array>

#include <zip.h>
#define ZLIB_CONST
#include <zlib.h>

#include "base/arithmetic.h"
#include "base/open_file.h"
#include "base/scope_exit.h"

namespace kavo::zip {
namespace {

constexpr int kZlibWindow = MAX_WBITS;
// zlib takes 16 on top of the window bits as the request for a gzip wrapper instead of its own: 15
// + 16 = 31.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using Block = std::array<char, 16384>;

[[noreturn]] void RaiseTooLarge() {
    throw RangeError("the compressed data is larger than allowed");
}

// Multiplying instead of dividing needs no special case for a packed size of zero: an empty entry
// passes, as 0 > 0 is false, and one that claims data from no bytes is refused. With 10 packed
// bytes, 10,000 pass and 10,001 do not.
bool IsPackedTooTightly(const zip_stat_t& stated) {
    return static_cast<double>(stated.size) > static_cast<double>(kMaxRatio) * static_cast<double>(stated.comp_size);
}

[[noreturn]] void RaiseZipError(zip_error_t* error) {
    throw FormatError(std::string("zip archive: ") + zip_error_strerror(error));
}

/// Runs `step` over the whole input until the stream ends.
template <class Step>
Bytes Pump(z_stream& stream, BytesView input, size_t limit, Step step) {
    // All input is handed over at once, so only the output block is renewed in the loop. Input
    // that stops too early ends in `Z_BUF_ERROR`, which need not come with a message, hence the
    // fallback text below.
    stream.next_in = Unsigned(input);
    stream.avail_in = CheckedCast<uInt>(input.size());
    Bytes output;
    Block block;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        status = step();
        if (status != Z_OK && status != Z_STREAM_END)
            throw FormatError(std::string("compressed data: ") + (stream.msg ? stream.msg : "unexpected end"));
        const size_t count = block.size() - stream.avail_out;
        // `output` never exceeds `limit`, so the subtraction cannot wrap. With a limit of 20,000
        // and 16,384 bytes kept, a second block of 3,616 still fits and one of 3,617 raises before
        // it is appended.
        if (count > limit - output.size())
            RaiseTooLarge();
        output.append(block.data(), count);
    }
    return output;
}

Bytes Compress(BytesView bytes, int window) {
    z_stream stream{};
    if (deflateInit2(&stream, kDefaultLevel, Z_DEFLATED, window, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const ScopeExit end([&] { deflateEnd(&stream); });
    return Pump(stream, bytes, SIZE_MAX, [&] { return deflate(&stream, Z_FINISH); });
}

Bytes Decompress(BytesView bytes, size_t limit, int window) {
    z_stream stream{};
    if (inflateInit2(&stream, window) != Z_OK)
        throw std::bad_alloc();
    const ScopeExit end([&] { inflateEnd(&stream); });
    return Pump(stream, bytes, limit, [&] { return inflate(&stream, Z_NO_FLUSH); });
}

// The deleter is a stateless lambda type around the library's own release function; `unique_ptr`
// does not call it for null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;
using Source = Owned<zip_source_t, zip_source_free>;
using OpenArchive = Owned<zip_t, zip_discard>;

Source Own(zip_source_t* source) {
    if (!source)
        throw std::bad_alloc();
    return Source(source);
}

/// `bytes` must outlive the source.
Source SourceOver(BytesView bytes) {
    // The 0 tells the library not to free the buffer, which stays the caller's.
    return Own(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

OpenArchive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit end([&] { zip_error_fini(&error); });
    OpenArchive archive(zip_open_from_source(source.get(), flags, &error));
    // The message belongs to `error`, so it is copied into the exception before `end` finalises
    // it. After a failure the reference is still ours, and the caller's `Source` drops it.
    if (!archive)
        RaiseZipError(&error);
    // The archive has taken over one reference.
    zip_source_keep(source.get());
    return archive;
}

/// The library would take no bytes for an archive without entries.
void RequireContents(BytesView head) {
    if (head.empty())
        throw FormatError("zip archive: no data");
}

void AddFile(zip_t* archive, const File& file, int level, std::optional<std::time_t> time) {
    constexpr uint16_t kFirstDosDate = (1 << 5) | 1;
    const Source source = SourceOver(file.m_bytes);
    const zip_int64_t index = zip_file_add(archive, file.m_name.c_str(), source.get(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        RaiseZipError(zip_get_error(archive));
    // As in `Open`, success hands one reference to the archive, and `source` drops another when
    // this function ends. The bytes are not read until `zip_close`, so `file` must live until
    // then.
    zip_source_keep(source.get());
    zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, level);
    if (time)
        zip_file_set_mtime(archive, index, *time, 0);
    else
        zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0);
}

Bytes ReadSource(const Source& source) {
    if (zip_source_open(source.get()) < 0)
        RaiseZipError(zip_source_error(source.get()));
    const ScopeExit close([&] { zip_source_close(source.get()); });
    Bytes bytes;
    Block block;
    while (const zip_int64_t count = zip_source_read(source.get(), block.data(), block.size())) {
        if (count < 0)
            RaiseZipError(zip_source_error(source.get()));
        bytes.append(block.data(), static_cast<size_t>(count));
    }
    return bytes;
}

}  // namespace

Bytes Deflate(BytesView bytes) {
    return Compress(bytes, kZlibWindow);
}

Bytes Inflate(BytesView stream, size_t limit) {
    return Decompress(stream, limit, kZlibWindow);
}

Bytes Gzip(BytesView bytes) {
    return Compress(bytes, kGzipWindow);
}

Bytes Gunzip(BytesView stream, size_t limit) {
    return Decompress(stream, limit, kGzipWindow);
}

struct Archive::Handle {
    // Declared before the archive so that it is destroyed after it, since the archive reads from
    // this buffer. The handle sits on the heap, so moving an `Archive` leaves the buffer where it
    // is.
    Bytes m_bytes;
    OpenArchive m_archive;
};

Archive Archive::FromBytes(Bytes bytes) {
    RequireContents(bytes);
    auto handle = std::make_unique<Handle>();
    handle->m_bytes = std::move(bytes);
    handle->m_archive = Open(SourceOver(handle->m_bytes), ZIP_RDONLY);
    return Archive(std::move(handle));
}

Archive Archive::FromFile(const std::filesystem::path& path) {
    RequireContents(OpenFile(path, OpenFile::Mode::Read).Read(1));
    auto handle = std::make_unique<Handle>();
    handle->m_archive = Open(Own(zip_source_file_create(path.c_str(), 0, -1, nullptr)), ZIP_RDONLY);
    return Archive(std::move(handle));
}

Archive::Archive(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {
    zip_t* archive = m_handle->m_archive.get();
    const auto count = CheckedCast<size_t>(zip_get_num_entries(archive, 0));
    for (size_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        if (!name)
            RaiseZipError(zip_get_error(archive));
        // Names may repeat within an archive; reading goes by position, so each of two entries
        // with the same name can be reached.
        m_entries.push_back({name, index});
    }
}

Archive::Archive(Archive&&) noexcept = default;
Archive& Archive::operator=(Archive&&) noexcept = default;
Archive::~Archive() = default;

Bytes Archive::Read(const Entry& entry, size_t limit) const {
    Bytes bytes;
    Stream(entry, limit, [&](BytesView piece) { bytes += piece; });
    return bytes;
}

void Archive::Extract(const Entry& entry, const std::filesystem::path& target) const {
    OpenFile file(target, OpenFile::Mode::Write);
    Stream(entry, kMaxInflatedSize, [&](BytesView piece) { file.WriteAll(piece); });
    file.Close();
}

void Archive::Stream(const Entry& entry, size_t limit, const std::function<void(BytesView)>& sink) const {
    zip_t* archive = m_handle->m_archive.get();
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive, entry.m_index, 0));
    zip_stat_t stated;
    if (!file || zip_stat_index(archive, entry.m_index, 0, &stated) < 0)
        RaiseZipError(zip_get_error(archive));
    if (stated.size > limit || IsPackedTooTightly(stated))
        RaiseTooLarge();

    uint64_t total = 0;
    Block block;
    // The library compares the checksum when it meets the end of the data, so the loop reads on
    // until zero comes back instead of stopping at the stated size.
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0)
            RaiseZipError(zip_file_get_error(file.get()));
        // A piece that goes past the stated size is held back from `sink`: at 20,000 stated, a
        // second full block brings the total to 32,768, ends the loop and fails the check below.
        // Earlier pieces have been delivered by then.
        if ((total += count) > stated.size)
            break;
        sink({block.data(), static_cast<size_t>(count)});
    }
    if (total != stated.size)
        throw FormatError("zip archive: " + entry.m_name + " is not of its stated size");
}

Bytes Pack(const std::vector<File>& files, int level, std::optional<std::time_t> time) {
    // The library writes nothing at all for an archive without entries; this is the bare end record.
    if (files.empty())
        return Bytes("PK\5\6").append(18, '\0');

    const Source output = SourceOver({});
    OpenArchive archive = Open(output, ZIP_TRUNCATE);
    for (const File& file : files)
        AddFile(archive.get(), file, level, time);
    // The data is compressed and written into `output` here, not in `AddFile`. If that fails, the
    // archive is still open and its owner discards it.
    if (zip_close(archive.get()) < 0)
        RaiseZipError(zip_get_error(archive.get()));
    // A successful `zip_close` has freed the archive, so the pointer is let go without a second
    // release. `output` holds its own reference and can still be read.
    std::ignore = archive.release();
    return ReadSource(output);
}

}  // namespace kavo::zip
