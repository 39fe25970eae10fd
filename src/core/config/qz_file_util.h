#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

/// Files for the scripts and the fight mode. Nothing but `Decrypt` raises: results are 0 or -1, by the guard of
/// `CFileUtil`. Text saves add a line break.
namespace kavo::QZFileUtil {

int32_t FileAction(const std::function<void()>& action);

int32_t CreateDirectory(const std::string& path);
bool ExistDirectory(const std::string& path);
bool ExistFile(const std::string& path);
/// A missing file is no error.
int32_t DeleteFile(const std::string& path);

int32_t AppendString(const std::string& path, std::string_view text);
int32_t SaveString(const std::string& path, std::string_view text);
int32_t LoadString(const std::string& path, std::string& text);
/// A failed save leaves no file.
int32_t SaveBytes(const std::string& path, BytesView bytes);
std::optional<Bytes> LoadBytes(const std::string& path);

int32_t SaveEncryptString(std::string_view text, const std::string& path);
/// A missing file gives 0 and no text; one that does not decipher gives -1 and the text as stored.
int32_t LoadEncryptString(const std::string& path, std::string& text);

/// These also read "jar:file://" addresses. A missing file is no error.
int32_t LoadStreamingAssetsString(const std::string& path, std::string& text);
std::optional<Bytes> LoadStreamingAssetsBytes(const std::string& path);

std::string Encrypt(BytesView bytes);
Bytes Decrypt(std::string_view base64);

}  // namespace kavo::QZFileUtil
