#include "platform/script/module.h"
#include "resources/files/coder.h"
#include "resources/files/qz_file_util.h"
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

// Bytes and paths are both Lua strings: the readers that have an out argument take a path.
void BindCoder(script::Module& lua) {
    lua.Namespace("Coder")
        .StaticField("OnLogTrack", &Coder::OnLogTrack)
        .Static("LogException", &Coder::LogException)
        .Static("SetBytes", &Coder::SetBytes)
        .Static("Compress", &Coder::Compress)
        .Static("GzipWrite", &GzipWrite)
        .Static("GzipRead", &Coder::GzipRead)
        .Static("GzipRead", [](const std::string& path, Value /*out*/) { return WithFlag(Coder::GzipReadFile(path)); })
        .Static("ZipRead", [](const std::string& path, std::optional<Bytes> /*out*/) {
            return WithFlag(Coder::ZipReadFile(path));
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
