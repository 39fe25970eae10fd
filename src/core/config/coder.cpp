/*
 * Wraps each compression, decompression and file operation in one helper that turns a thrown
 * std::exception into a logged report and an empty result. Compress and SetBytes stay outside that
 * helper, so their exceptions reach the caller.
 */
#include "core/config/coder.h"

#include "base/files.h"
#include "base/settings.h"
#include "base/zip.h"
#include "core/config/rc4.h"

namespace kavo::Coder {
namespace {

constexpr const char* kCompressError = "[Coder.GzipWrite]Compress bytes error";
constexpr const char* kZipError = "[CFileUtil.DecompressBytesByZipInternal]Decompress Error";

// Only exceptions derived from std::exception stop here. An empty Bytes from work still counts as
// success, because failure is nullopt.
template <class Work>
std::optional<Bytes> Tracked(const char* text, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        LogException(Describe(error), text);
        return std::nullopt;
    }
}

Bytes FirstEntry(const zip::Archive& archive) {
    return archive.Read(At(archive.Entries(), 0));
}

}  // namespace

void LogException(const std::string& error, const std::string& text) {
    OnLogTrack(error, text);
}

Bytes SetBytes(Bytes bytes) {
    return Libraries::RC4(settings::Text("cipher.coder_key")).EncryptByte(std::move(bytes));
}

Bytes Compress(BytesView bytes) {
    return zip::Gzip(bytes);
}

std::optional<Bytes> GzipWrite(BytesView bytes) {
    return Tracked(kCompressError, [&] { return Compress(bytes); });
}

// The empty Bytes only gives Tracked something to return on success. Compression finishes before
// files::Write is entered, so a compression error leaves the target file untouched.
bool GzipWriteFile(BytesView bytes, const std::string& path) {
    const auto write = [&] {
        files::Write(path, Compress(bytes));
        return Bytes();
    };
    return Tracked(kCompressError, write).has_value();
}

std::optional<Bytes> GzipRead(BytesView gzip) {
    return Tracked("[Coder.GzipRead]Decompress by bytes error", [&] { return zip::Gunzip(gzip); });
}

std::optional<Bytes> GzipReadFile(const std::string& path) {
    return Tracked("[Coder.GzipRead]Decompress by filePath error", [&] { return zip::Gunzip(files::Read(path)); });
}

// Moving out of a captured reference works because Tracked runs the lambda once, before this
// function returns.
std::optional<Bytes> ZipRead(Bytes archive) {
    return Tracked(kZipError, [&] { return FirstEntry(zip::Archive::FromBytes(std::move(archive))); });
}

std::optional<Bytes> ZipReadFile(const std::string& path) {
    return Tracked(kZipError, [&] { return FirstEntry(zip::Archive::FromFile(path)); });
}

}  // namespace kavo::Coder
