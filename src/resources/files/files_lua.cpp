#include <algorithm>
#include <string_view>

#include "core/config/coder.h"
#include "core/config/qz_file_util.h"
#include "platform/script/module.h"
#include "resources/register.h"

namespace kavo {
namespace {

using FlagAndBytes = std::pair<bool, std::optional<Bytes>>;

FlagAndBytes WithFlag(std::optional<Bytes> bytes) {
    const bool succeeded = bytes.has_value();
    return {succeeded, std::move(bytes)};
}

/// Without a path the gzip data comes back as a second result.
FlagAndBytes GzipWrite(BytesView bytes, const std::optional<std::string>& path) {
    return path ? FlagAndBytes(Coder::GzipWriteFile(bytes, *path), std::nullopt) : WithFlag(Coder::GzipWrite(bytes));
}

/// Bytes and paths are both Lua strings, so the readers with an out argument tell them apart by their content: gzip
/// data begins with the byte 0x1F and zip data with "PK", 3 and 4 (or 5 and 6 when it is empty), and a path holds no
/// control character. A string with one is data, any other a path.
bool IsData(std::string_view bytes_or_path) {
    return std::ranges::any_of(bytes_or_path, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

void BindCoder(script::Module& lua) {
    lua.Namespace("Coder")
        .StaticField("OnLogTrack", &Coder::OnLogTrack)
        .Static("LogException", &Coder::LogException)
        .Static("SetBytes", &Coder::SetBytes)
        .Static("Compress", &Coder::Compress)
        .Static("GzipWrite", &GzipWrite)
        .Static("GzipRead", &Coder::GzipRead)
        .Static("GzipRead",
                [](const std::string& gzip_or_path, Value /*out*/) {
                    return WithFlag(IsData(gzip_or_path) ? Coder::GzipRead(gzip_or_path)
                                                         : Coder::GzipReadFile(gzip_or_path));
                })
        .Static("ZipRead", [](const std::string& zip_or_path, std::optional<Bytes> /*out*/) {
            return WithFlag(IsData(zip_or_path) ? Coder::ZipRead(zip_or_path) : Coder::ZipReadFile(zip_or_path));
        });
}

void BindFileHelper(script::Module& lua) {
    using namespace QZFileUtil;
    lua.Namespace("QZFileUtil")
        .Static("FileAction", [](const Action& action) { return FileAction(action); })
        .Static("CreateDirectory", &CreateDirectory)
        .Static("ExistDirectory", &ExistDirectory)
        .Static("ExistFile", &ExistFile)
        .Static("DeleteFile", &DeleteFile)
        .Static("AppendString", &AppendString)
        .Static("SaveString", &SaveString)
        .Static("LoadString", &LoadString)
        .Static("SaveBytes", &SaveBytes)
        .Static("LoadBytes", &LoadBytes)
        .Static("SaveEncryptString", &SaveEncryptString)
        .Static("LoadEncryptString", &LoadEncryptString)
        .Static("LoadStreamingAssetsString", &LoadStreamingAssetsString)
        .Static("LoadStreamingAssetsBytes", &LoadStreamingAssetsBytes)
        .Static("Encrypt", &Encrypt)
        .Static("Decrypt", &Decrypt);
}

}  // namespace

void BindFiles(script::Module& lua) {
    BindCoder(lua);
    BindFileHelper(lua);
}

}  // namespace kavo
