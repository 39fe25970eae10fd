/*
 * Offers file operations that report a result code or an empty optional to their callers. The work
 * is done by CFileUtil, file_access and base files, with FileAction as the guard that turns a
 * raised error into a code. Loaded text passes through DecodeText, and the functions for packed
 * addresses choose between the package reader and the ordinary load.
 */
#include "core/config/qz_file_util.h"

#include "base/files.h"
#include "base/utf16.h"
#include "core/config/c_file_util.h"
#include "core/config/file_access.h"

namespace kavo::QZFileUtil {

using namespace file_access;
using CFileUtil::kSuccess;

namespace {

// Clearing first keeps the caller's old text from passing for the content of a missing file.
int32_t LoadStringIfPresent(const std::string& path, std::string& text) {
    text.clear();
    return IsFile(path) ? LoadString(path, text) : kSuccess;
}

}  // namespace

int32_t FileAction(const std::function<void()>& action) {
    return CFileUtil::FileAction(action);
}

int32_t CreateDirectory(const std::string& path) {
    return CFileUtil::CreateDirectory(path);
}

bool ExistDirectory(const std::string& path) {
    return IsFolder(path);
}

bool ExistFile(const std::string& path) {
    return IsFile(path);
}

int32_t DeleteFile(const std::string& path) {
    return FileAction([&] { RemoveFile(path); });
}

int32_t AppendString(const std::string& path, std::string_view text) {
    return CFileUtil::AppendFile(path, text);
}

int32_t SaveString(const std::string& path, std::string_view text) {
    return CFileUtil::SaveFile(path, text);
}

int32_t LoadString(const std::string& path, std::string& text) {
    text.clear();
    return FileAction([&] { text = DecodeText(files::Read(path)); });
}

// A write that broke off may leave partial data, so the file is removed, even one that existed
// before the call. DiscardFile does not raise, and the returned code is still that of the write.
int32_t SaveBytes(const std::string& path, BytesView bytes) {
    const int32_t result = FileAction([&] { files::Write(path, bytes); });
    if (result != kSuccess)
        DiscardFile(path);
    return result;
}

std::optional<Bytes> LoadBytes(const std::string& path) {
    return CFileUtil::LoadFileBytes(path);
}

// The text comes before the path here, the reverse of SaveString; with two strings, swapped
// arguments still compile.
int32_t SaveEncryptString(std::string_view text, const std::string& path) {
    return FileAction([&] { files::Write(path, Encrypt(text) + "\n"); });
}

int32_t LoadEncryptString(const std::string& path, std::string& text) {
    const int32_t result = LoadStringIfPresent(path, text);
    // The assignment happens only after deciphering and decoding have succeeded, which is why an
    // error leaves the stored text in place. Decrypt also receives the line break that
    // SaveEncryptString added.
    return text.empty() ? result : FileAction([&] { text = DecodeUtf8(Decrypt(text)); });
}

int32_t LoadStreamingAssetsString(const std::string& path, std::string& text) {
    if (!IsPackedAddress(path))
        return LoadStringIfPresent(path, text);
    // A package file that stays unreadable becomes empty text with a success code, so callers must
    // look at the text itself.
    text = DecodeText(ReadPackedPatiently(path, LogPath::Yes).value_or(""));
    return kSuccess;
}

std::optional<Bytes> LoadStreamingAssetsBytes(const std::string& path) {
    return IsPackedAddress(path) ? ReadPackedPatiently(path, LogPath::No) : LoadBytes(path);
}

std::string Encrypt(BytesView bytes) {
    return CFileUtil::Encrypt(bytes);
}

Bytes Decrypt(std::string_view base64) {
    return CFileUtil::Decrypt(base64);
}

}  // namespace kavo::QZFileUtil
