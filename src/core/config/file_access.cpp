/*
 * Wraps the standard file system calls for the file helpers and turns their errors into broadcasts
 * for the player or into crash reports. Errors arrive either as the standard library's type or as
 * FileError, and the first is converted to the second before it is classified. The other functions
 * find, name and remove files, decode text by its byte order mark, and read files inside the
 * application package with repeated attempts.
 */
#include "core/config/file_access.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/files.h"
#include "base/text.h"
#include "base/utf16.h"
#include "core/bus/msg_manager.h"
#include "core/config/const.h"
#include "core/crash/bugly_report_manager.h"
#include "core/log/debuger.h"
#include "platform/engine/dispatcher.h"

namespace kavo::file_access {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackedScheme = "jar:file://";

// Broadcasts at once on the main thread and posts the call from any other. The lambda holds only a
// view, so the key must outlive the queue; the callers pass constants with static storage.
void BroadcastOnMainThread(std::string_view key) {
    const auto broadcast = [key] { MsgManager::Broadcast(key); };
    if (engine::Dispatcher::IsMainThread())
        broadcast();
    else
        engine::Dispatcher::Post(broadcast);
}

// The error code overload keeps a failing status call from throwing. Its type is then neither
// regular nor directory, so IsFile and IsFolder both answer false. Symbolic links are followed.
fs::file_type TypeOf(const std::string& path) {
    std::error_code ignored;
    // The system would stop reading the name at a zero byte.
    return path.find('\0') == std::string::npos ? fs::status(path, ignored).type() : fs::file_type::not_found;
}

std::string DecodeUtf16(BytesView bytes, bool big_endian) {
    std::u16string units;
    // The flag counts as 0 or 1 and picks the low byte of each pair: for 00 41 in big-endian order
    // that is the byte at i + 1, giving 0x41. An odd byte at the end is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(Unsigned(bytes)[i + big_endian] | Unsigned(bytes)[i + !big_endian] << 8);
    return FromUtf16(units);
}

}  // namespace

bool AnnounceFileError(const std::exception& error) {
    // The converted error goes through this same function once more and then takes the FileError
    // path below.
    if (const auto* system = dynamic_cast<const fs::filesystem_error*>(&error))
        return AnnounceFileError(FileError(system->path1(), system->code()));
    const auto* file_error = dynamic_cast<const FileError*>(&error);
    if (file_error && file_error->IsAccessRefused())
        BroadcastOnMainThread(kAccessRefusedMessage);
    if (file_error && file_error->IsDiskFull())
        BroadcastOnMainThread(kDiskFullMessage);
    return file_error != nullptr;
}

bool IsDiskFull(const std::exception& error) {
    if (const auto* system = dynamic_cast<const fs::filesystem_error*>(&error))
        return FileError(system->path1(), system->code()).IsDiskFull();
    const auto* file_error = dynamic_cast<const FileError*>(&error);
    return file_error != nullptr && file_error->IsDiskFull();
}

void ReportCaught(const std::exception& error) {
    if (Const::THROW_CATCHED_EXCEPTION)
        BuglyReportManager::AddException(error);
}

bool IsFile(const std::string& path) {
    return TypeOf(path) == fs::file_type::regular;
}

bool IsFolder(const std::string& path) {
    return TypeOf(path) == fs::file_type::directory;
}

void RemoveFile(const std::string& path) {
    // The type test is needed because fs::remove would also delete an empty folder. This overload
    // throws when the removal fails.
    if (IsFile(path))
        fs::remove(path);
}

void DiscardFile(const std::string& path) {
    if (std::error_code ignored; IsFile(path))
        fs::remove(path, ignored);
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            found.push_back(entry.path());
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::ranges::sort(found);
    return found;
}

// Cuts at the last slash and then at the last backslash, so "a/b\c.txt" becomes "b\c.txt" and then
// "c.txt".
std::string FileName(std::string_view path) {
    return std::string(AfterLast(AfterLast(path, "/"), "\\"));
}

// FE FF marks big-endian and FF FE little-endian UTF-16; the two mark bytes are cut off before
// decoding. Anything else is taken as UTF-8.
std::string DecodeText(BytesView bytes) {
    const bool big_endian = bytes.starts_with("\xFE\xFF");
    if (big_endian || bytes.starts_with("\xFF\xFE"))
        return DecodeUtf16(bytes.substr(2), big_endian);
    return DecodeUtf8(WithoutBom(bytes));
}

bool IsPackedAddress(std::string_view path) {
    return path.starts_with(kPackedScheme);
}

Bytes ReadPacked(std::string_view address) {
    if (!IsPackedAddress(address))
        throw FormatError(fmt::format("{} is no address inside the application package", address));
    return files::Read(address.substr(kPackedScheme.size()));
}

std::optional<Bytes> ReadPackedPatiently(const std::string& address, LogPath log_path) {
    std::optional<Bytes> bytes;
    // Stops at the first non-empty answer. A file that is really empty is read three times and
    // comes back as empty bytes; no value means that every attempt raised an error.
    for (int attempt = 0; attempt < kPackedReadAttempts && (!bytes || bytes->empty()); ++attempt) {
        if (log_path == LogPath::Yes)
            Debuger::Log("[FILE Path]" + address);
        try {
            bytes = ReadPacked(address);
            Debuger::LogError(fmt::format("[FILE Content]{}", bytes->size()));
        } catch (const Error& error) {
            Debuger::LogError("[WWW Error]read streaming file error!  " + error.Message());
        }
    }
    return bytes;
}

}  // namespace kavo::file_access
