#pragma once

#include <exception>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/delegate.h"

/// Scrambling, gzip and zip for the scripts. Except in `Compress`, an error goes to `OnLogTrack` and gives nothing.
namespace kavo::Coder {

/// Hears (error, the operation's text).
inline Delegate<void(std::string, std::string)> OnLogTrack;
void LogException(const std::string& error, const std::string& text);

/// Scrambles or unscrambles with RC4 under the setting "cipher.coder_key".
Bytes SetBytes(Bytes bytes);

Bytes Compress(BytesView bytes);
std::optional<Bytes> GzipWrite(BytesView bytes);
bool GzipWriteFile(BytesView bytes, const std::string& path);
std::optional<Bytes> GzipRead(BytesView gzip);
std::optional<Bytes> GzipReadFile(const std::string& path);

/// The data of the archive's first entry.
std::optional<Bytes> ZipRead(Bytes archive);
std::optional<Bytes> ZipReadFile(const std::string& path);

}  // namespace kavo::Coder
