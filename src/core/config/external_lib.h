#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"

/// The game's way into the cipher library. While `Const::WITH_ENCRYPT` is off, and unless forced, operations pass
/// their input through. A negative result is a failure and leaves the output empty.
namespace kavo::ExternalLib {

int32_t EncryptInit();

/// Passing through touches no file.
int32_t EncryptFile(const std::string& in_file, const std::string& out_file);
int32_t DecryptFile(const std::string& in_file, const std::string& out_file);

/// The enciphered form needs no escaping in an address or a JSON string.
int32_t EncryptUrl(std::string_view in_url, std::string& out_url);
int32_t DecryptUrl(std::string_view in_url, std::string& out_url, int32_t max_out_len);

int32_t EncryptContent(BytesView in, std::string& out, int32_t max_out_len);
int32_t DecryptContent(BytesView in, Bytes& out, int32_t max_out_len, bool force = false);

/// Gives the size of the output, also when passing through.
int32_t UnzipContent(BytesView in, Bytes& out, int32_t max_out_len, bool force = false);
int32_t ZipContent(BytesView in, std::string& out, int32_t max_out_len, bool force = false);

/// These two never pass through. Empty for empty text, for damaged text and for a result that is too long.
std::string EncryptString(std::string_view text);
std::string DecryptString(std::string_view text);

}  // namespace kavo::ExternalLib
