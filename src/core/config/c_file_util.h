#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/ordered_map.h"

/// The client's local files and their codecs. Any thread may call these. Text is UTF-8; a byte order mark is
/// understood and never written.
namespace kavo::CFileUtil {

inline constexpr int32_t kSuccess = 0;
inline constexpr int32_t kFailure = -1;

/// The guard: an error in `action` becomes `kFailure` and a crash report. A refused access and a full disk are also
/// broadcast, on the main thread, as "system:file_unauthorized_error" and "system:action_disk_full".
int32_t FileAction(const std::function<void()>& action);
/// The same, telling why it failed.
int32_t FileAction(const std::function<void()>& action, std::string& reason);
void TestFileAction();

// Guarded.

int32_t CreateDirectory(const std::string& path);
/// These two add a line break.
int32_t SaveFile(const std::string& path, std::string_view content);
int32_t AppendFile(const std::string& path, std::string_view text);
int32_t AppendFileSameLine(const std::string& path, std::string_view text);
/// As `SaveFile`, but a kill or a failure leaves the old contents.
int32_t ReplaceFile(const std::string& path, std::string_view content);
int32_t ReplaceFile(const std::string& path, std::string_view content, std::string& reason);
void DeleteFile(const std::string& path);
/// Empty when the read fails.
std::string LoadFile(const std::string& path);
std::optional<Bytes> LoadFileBytes(const std::string& path);
/// These two also read "jar:file://" addresses, and a missing file is no error. Neither deciphers anything.
std::optional<Bytes> LoadObject(const std::string& path);
std::string LoadDecryptString(const std::string& path);
bool SaveDecryptString(std::string_view content, const std::string& path);
/// A failed save leaves no file. Saving nothing deletes the file.
bool SaveObject(std::optional<BytesView> bytes, const std::string& path);
bool SaveObject(BytesView bytes, int32_t count, const std::string& path);

// Unguarded: errors reach the caller.

void WriteBinary(const std::string& path, BytesView bytes);
void WriteBinary(const std::string& folder, const std::string& file_name, BytesView bytes);
/// With an empty name, `folder` is the file.
Bytes ReadBinary(const std::string& folder, const std::string& file_name);
/// The same, and a "jar:" address is read with `ReadJarBytes`.
std::optional<Bytes> OReadBinary(const std::string& folder, const std::string& file_name);
std::optional<Bytes> ReadJarBytes(const std::string& address);
void WriteByteFile(const std::vector<std::string>& lines, const std::string& folder, const std::string& file_name);
/// Empty text writes nothing.
void WriteStringFile(const std::string& folder, const std::string& file_name, std::string_view text);
/// Logs each line that is already in `seen`, once, and adds the others.
void ReadFileInLine(const std::string& path, OrderedMap<std::string, std::string>& seen);
/// Copies a tree, or with `flat` its bare files, into an existing folder.
bool CopyDirectory(const std::string& source, const std::string& destination, std::string_view excluded_suffix,
                   bool flat);

/// From one character past the start of the last `separator`; the whole text when there is none.
std::string GetSubPath(std::string_view text, std::string_view separator);
/// Up to the last ASCII letter.
std::string SkipLastSymble(std::string_view text);

// Zip archives. The writers raise; the readers report to the crash reports and give false or nothing.

/// An archive with the one entry "main.bytes".
Bytes CompressBytes(BytesView bytes);
Bytes CompressBytesList(const OrderedMap<std::string, Bytes>& entries);
/// Leaves out every file whose path holds `excluded`, unless that is empty.
void CompressDirectory(const std::string& source, const std::string& zip_path, std::string_view excluded, bool flat);
/// The first entry that is a file.
std::optional<Bytes> UnCompressBytes(Bytes archive);
/// These two write the first entry, whatever its kind.
bool UnCompressBytes(Bytes archive, const std::string& destination);
bool UnCompressFile(const std::string& archive_path, const std::string& destination);
/// Unpacks a package archive into the temp files of its assets. `names` gets the entries' file names.
bool UnCompressForceZip(const std::string& archive_path, const std::string& pkg_name, std::vector<std::string>& names);
bool UnCompressBytesList(Bytes archive, OrderedMap<std::string, Bytes>& entries);
/// `UnCompressFile` and `UnCompressForceZip` that raise, for a caller that must tell a full disk from a bad archive.
void ExtractFile(const std::string& archive_path, const std::string& destination);
void ExtractForceZip(const std::string& archive_path, const std::string& pkg_name, std::vector<std::string>& names);

// Ciphers.

/// Base64 of DES-CBC under the setting "cipher.file_password". `Decrypt` raises `FormatError`.
std::string Encrypt(BytesView bytes);
Bytes Decrypt(std::string_view base64);
/// Scrambles or unscrambles a script with the length of its file's name.
Bytes EncryptLua(Bytes bytes, std::string_view file_name);
/// A scrambled script, zipped or plain.
std::optional<Bytes> LoadEncryptBytes(const std::string& path);
std::string LoadEncryptString(const std::string& path);
/// Saves a zipped script under its asset key, scrambled for its asset name. Gives the scrambled bytes.
Bytes SaveEncryptLua(Bytes script, const std::string& path);
/// Masks or unmasks the head of a bundle.
void EncryptAssetBundle(Bytes& bundle);

}  // namespace kavo::CFileUtil
