/*
 * Routes each cipher and compression call to the library or, with encryption off and no force
 * given, to a plain copy that keeps the same result convention. Two copy helpers serve that second
 * path, one without a limit and one that checks the size first. The string functions go straight
 * to the library through ConvertText, whatever the flag says.
 */
#include "core/config/external_lib.h"

#include "base/arithmetic.h"
#include "core/config/const.h"
#include "platform/sdk/crypt_compress.h"

namespace kavo::ExternalLib {
namespace {

namespace library = sdk::crypt_compress;

using Operation = int32_t (*)(BytesView in, Bytes& out, int32_t max_out_len);

/// The limits are fixed at first use, whatever the scripts do to the constant afterwards.
int32_t TextLimit() {
    // A local static is initialised exactly once, even when several threads arrive here together.
    static const int32_t limit = Const::GET_PARAM_LENGTH;
    return limit;
}

// Multiplying in double keeps a large text limit from overflowing int32_t; a limit of 1000 gives
// 4000.
int32_t UrlLimit() {
    return Truncate(4.0 * TextLimit());
}

// Copies input of any size and reports 0 for success; operations that must keep to a limit here
// use PassThroughWithin.
int32_t PassThrough(BytesView in, Bytes& out) {
    out = in;
    return 0;
}

/// For data whose length a server chose. The limit counts a terminating zero.
bool PassThroughWithin(BytesView in, Bytes& out, int32_t max_out_len) {
    // With a limit of 10, 9 bytes fit and 10 do not. A plain comparison would turn a negative
    // limit into a huge unsigned one; std::cmp_less refuses all input for it.
    const bool fits = std::cmp_less(in.size(), max_out_len);
    // Assigning an empty view clears the output, so a refusal leaves no old bytes behind.
    out = fits ? in : BytesView();
    return fits;
}

// Drops the operation's result code, so the caller can recognise a failure only by the empty
// string.
std::string ConvertText(Operation operation, std::string_view text) {
    std::string result;
    if (!text.empty())
        operation(text, result, TextLimit());
    return result;
}

}  // namespace

int32_t EncryptInit() {
    return Const::WITH_ENCRYPT ? library::tool_init() : 0;
}

int32_t EncryptFile(const std::string& in_file, const std::string& out_file) {
    return Const::WITH_ENCRYPT ? library::encrypt_file(in_file, out_file) : 0;
}

int32_t DecryptFile(const std::string& in_file, const std::string& out_file) {
    return Const::WITH_ENCRYPT ? library::decrypt_file(in_file, out_file) : 0;
}

int32_t EncryptUrl(std::string_view in_url, std::string& out_url) {
    return Const::WITH_ENCRYPT ? library::encrypt_url(in_url, out_url, UrlLimit()) : PassThrough(in_url, out_url);
}

int32_t DecryptUrl(std::string_view in_url, std::string& out_url, int32_t max_out_len) {
    return Const::WITH_ENCRYPT ? library::decrypt_url(in_url, out_url, max_out_len) : PassThrough(in_url, out_url);
}

int32_t EncryptContent(BytesView in, std::string& out, int32_t max_out_len) {
    return Const::WITH_ENCRYPT ? library::encrypt_content(in, out, max_out_len) : PassThrough(in, out);
}

int32_t DecryptContent(BytesView in, Bytes& out, int32_t max_out_len, bool force) {
    if (Const::WITH_ENCRYPT || force)
        return library::decrypt_content(in, out, max_out_len);
    return PassThroughWithin(in, out, max_out_len) ? 0 : library::kNoRoom;
}

int32_t UnzipContent(BytesView in, Bytes& out, int32_t max_out_len, bool force) {
    if (Const::WITH_ENCRYPT || force)
        return library::unzip_content(in, out, max_out_len);
    // The condition runs first and fills the output, so CountOf sees the copied bytes.
    return PassThroughWithin(in, out, max_out_len) ? CountOf(out) : library::kNoRoom;
}

// A pass-through gives 0 here, whereas UnzipContent gives the size.
int32_t ZipContent(BytesView in, std::string& out, int32_t max_out_len, bool force) {
    return Const::WITH_ENCRYPT || force ? library::zip_content(in, out, max_out_len) : PassThrough(in, out);
}

std::string EncryptString(std::string_view text) {
    return ConvertText(library::encrypt_content, text);
}

std::string DecryptString(std::string_view text) {
    return ConvertText(library::decrypt_content, text);
}

}  // namespace kavo::ExternalLib
