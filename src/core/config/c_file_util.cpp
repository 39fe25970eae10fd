#include "core/config/c_file_util.h"

#include <unordered_set>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/files.h"
#include "base/text.h"
#include "core/config/file_access.h"
#include "core/log/debuger.h"

namespace kavo::CFileUtil {
namespace {

namespace fs = std::filesystem;
using namespace file_access;

std::string Line(std::string_view text) {
    return fmt::format("{}\n", text);
}

std::string PathIn(const std::string& folder, const std::string& file_name) {
    return file_name.empty() ? folder : folder + "/" + file_name;
}

}  // namespace

int32_t FileAction(const std::function<void()>& action) {
    std::string reason;
    return FileAction(action, reason);
}

int32_t FileAction(const std::function<void()>& action, std::string& reason) {
    try {
        action();
        return kSuccess;
    } catch (const std::exception& error) {
        reason = error.what();
        AnnounceFileError(error);
        ReportCaught(error);
        return kFailure;
    }
}

void TestFileAction() {
    FileAction([] { throw FileError("TestFileAction", std::make_error_code(std::errc::io_error)); });
}

int32_t CreateDirectory(const std::string& path) {
    return FileAction([&] { fs::create_directories(path); });
}

int32_t SaveFile(const std::string& path, std::string_view content) {
    return FileAction([&] { files::Write(path, Line(content)); });
}

int32_t AppendFile(const std::string& path, std::string_view text) {
    return AppendFileSameLine(path, Line(text));
}

int32_t AppendFileSameLine(const std::string& path, std::string_view text) {
    return FileAction([&] { files::Append(path, text); });
}

int32_t ReplaceFile(const std::string& path, std::string_view content) {
    std::string reason;
    return ReplaceFile(path, content, reason);
}

int32_t ReplaceFile(const std::string& path, std::string_view content, std::string& reason) {
    return FileAction([&] { files::Replace(path, Line(content)); }, reason);
}

void DeleteFile(const std::string& path) {
    FileAction([&] { RemoveFile(path); });
}

std::string LoadFile(const std::string& path) {
    std::string text;
    FileAction([&] { text = DecodeText(files::Read(path)); });
    return text;
}

std::optional<Bytes> LoadFileBytes(const std::string& path) {
    std::optional<Bytes> bytes;
    if (IsFile(path))
        FileAction([&] { bytes = files::Read(path); });
    return bytes;
}

std::optional<Bytes> LoadObject(const std::string& path) {
    return IsPackedAddress(path) ? ReadPackedPatiently(path, LogPath::Yes) : LoadFileBytes(path);
}

std::string LoadDecryptString(const std::string& path) {
    if (!IsPackedAddress(path))
        return IsFile(path) ? LoadFile(path) : "";
    try {
        return DecodeText(ReadPacked(path));
    } catch (const FileError&) {
        return {};
    }
}

bool SaveDecryptString(std::string_view content, const std::string& path) {
    return SaveFile(path, content) == kSuccess;
}

bool SaveObject(std::optional<BytesView> bytes, const std::string& path) {
    if (bytes)
        return SaveObject(*bytes, CountOf(*bytes), path);
    return FileAction([&] { RemoveFile(path); }) == kSuccess;
}

bool SaveObject(BytesView bytes, int32_t count, const std::string& path) {
    try {
        if (count < 0 || count > CountOf(bytes))
            RaiseIndexOutOfRange(count, bytes.size());
        files::Write(path, bytes.substr(0, count));
        return true;
    } catch (const std::exception& error) {
        if (!AnnounceFileError(error))
            console::LogError(fmt::format("SAVE_FILE_FAIL:[{}], path:{}", error.what(), path));
        DiscardFile(path);
        return false;
    }
}

void WriteBinary(const std::string& path, BytesView bytes) {
    files::Write(path, bytes);
}

void WriteBinary(const std::string& folder, const std::string& file_name, BytesView bytes) {
    WriteBinary(folder + "/" + file_name, bytes);
}

Bytes ReadBinary(const std::string& folder, const std::string& file_name) {
    return files::Read(PathIn(folder, file_name));
}

std::optional<Bytes> OReadBinary(const std::string& folder, const std::string& file_name) {
    return folder.starts_with("jar:") ? ReadJarBytes(PathIn(folder, file_name)) : ReadBinary(folder, file_name);
}

std::optional<Bytes> ReadJarBytes(const std::string& address) {
    std::optional<Bytes> bytes;
    if (!address.starts_with("jar:"))
        return bytes;
    for (int attempt = 0; attempt < kPackedReadAttempts && (!bytes || bytes->empty()); ++attempt) {
        try {
            bytes = ReadPacked(address);
        } catch (const Error& error) {
            console::LogError("[Read Jar Content Error]" + error.Message());
        }
    }
    return bytes;
}

void WriteByteFile(const std::vector<std::string>& lines, const std::string& folder, const std::string& file_name) {
    WriteBinary(folder, file_name, lines.empty() ? "" : Line(Join(lines, "\n")));
}

void WriteStringFile(const std::string& folder, const std::string& file_name, std::string_view text) {
    if (!text.empty())
        WriteBinary(folder, file_name, text);
}

void ReadFileInLine(const std::string& path, OrderedMap<std::string, std::string>& seen) {
    if (!IsFile(path))
        return Debuger::Log("does not exist:" + path);
    std::unordered_set<std::string> reported;
    for (const std::string& line : SplitAny(DecodeText(files::Read(path)), "\r\n"))
        if (!line.empty() && !seen.TryAdd(line, line) && reported.insert(line).second)
            Debuger::Log("[]:" + line);
}

bool CopyDirectory(const std::string& source, const std::string& destination, std::string_view excluded_suffix,
                   bool flat) {
    if (!IsFolder(destination))
        return false;
    try {
        for (const fs::path& file : FilesBelow(source)) {
            if (!excluded_suffix.empty() && file.native().ends_with(excluded_suffix))
                continue;
            const fs::path target = destination / (flat ? file.filename() : file.lexically_relative(source));
            fs::create_directories(target.parent_path());
            fs::copy_file(file, target, fs::copy_options::overwrite_existing);
        }
        return true;
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

std::string GetSubPath(std::string_view text, std::string_view separator) {
    const size_t found = text.rfind(separator);
    return std::string(found == std::string_view::npos ? text : text.substr(std::min(found + 1, text.size())));
}

std::string SkipLastSymble(std::string_view text) {
    while (!text.empty() && !IsAsciiLetter(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

}  // namespace kavo::CFileUtil
