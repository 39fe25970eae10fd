#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

/// What the file helpers and the asset update share: plain operations that raise, and the reporting of their errors.
namespace kavo::file_access {

inline constexpr std::string_view kDiskFullMessage = "system:action_disk_full";
inline constexpr std::string_view kAccessRefusedMessage = "system:file_unauthorized_error";

/// Tells the player about a refused access or a full disk, on the main thread. False when `error` is not about a file.
bool AnnounceFileError(const std::exception& error);
/// ENOSPC or EDQUOT, whether raised here or by the standard library.
bool IsDiskFull(const std::exception& error);
/// Hands the error to the crash reports, if the build asks for that.
void ReportCaught(const std::exception& error);

/// Neither raises.
bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);

/// Leaves a folder, and a missing file, alone.
void RemoveFile(const std::string& path);
/// Cleans up after a failure, which it must not hide behind another.
void DiscardFile(const std::string& path);

/// Every file at any depth.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

/// The part after the last "/" or "\".
std::string FileName(std::string_view path);

/// UTF-8, or UTF-16 after its byte order mark.
std::string DecodeText(BytesView bytes);

/// A "jar:file://" address names a file inside the application package; here the rest of it is a local path.
bool IsPackedAddress(std::string_view path);
Bytes ReadPacked(std::string_view address);

inline constexpr int kPackedReadAttempts = 3;
enum class LogPath { No, Yes };
/// Tries again after an error or an empty answer, logging each attempt.
std::optional<Bytes> ReadPackedPatiently(const std::string& address, LogPath log_path);

}  // namespace kavo::file_access
