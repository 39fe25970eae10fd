/*
 * Small text helpers: digests, pattern tests, escaping, id building and JSON members. The digest
 * functions report a failed read through one shared error. The AddJson functions turn their value
 * into its printed form where needed and leave the layout to AddMember, which appends to the
 * caller's builder.
 */
#include "core/util/qz_text.h"

#include <array>
#include <istream>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/number_format.h"
#include "base/regex.h"
#include "base/uri.h"
#include "base/utf16.h"

namespace kavo::QZUtil {
namespace {

// Since this never returns, GetFileMd5 needs no return value after its catch.
[[noreturn]] void RaiseDigestFailure(const std::string& reason) {
    throw Error("GetMD5HashFromFile() fail,error:" + reason);
}

template <class Printable>
void AddMember(engine::StringBuilder& builder, std::string_view key, const Printable& value) {
    // The value is written without quotes, so text has to arrive already quoted, as AddJsonString
    // passes it. The key "hp" with 5 gives "hp":5 and a comma.
    fmt::format_to(std::back_inserter(builder.m_text), "\"{}\":{},", key, value);
}

}  // namespace

std::string GetStreamMd5(std::istream& stream) {
    Md5Stream digest;
    std::array<char, 4096> block;
    // The last, short read sets the fail state but still delivers bytes, so the loop goes by
    // gcount: 5000 bytes arrive as 4096 and then 904.
    while (stream.read(block.data(), block.size()).gcount() > 0)
        digest.Add({block.data(), static_cast<size_t>(stream.gcount())});
    // A read error ends the loop as well; only a stream read to its end, even an empty one, has
    // eof set.
    if (!stream.eof())
        RaiseDigestFailure("the stream cannot be read");
    return digest.Hex();
}

std::string GetFileMd5(const std::string& path) {
    try {
        return Md5HexOfFile(path);
    } catch (const FileError& error) {
        RaiseDigestFailure(error.Message());
    }
}

bool RegexIsMatch(std::string_view text, std::string_view pattern) {
    return Regex(pattern).IsMatch(text);
}

std::string StringToUri(std::string_view text) {
    return EscapeUri(text);
}

std::string FilterEmoji(std::string_view text) {
    constexpr char32_t kLastOfBasicPlane = 0xFFFF;
    std::string kept;
    while (!text.empty()) {
        // TakeCodePoint shortens the text from the front, so the difference in length is the
        // character's bytes, which are copied unchanged. U+2600 is kept, U+1F600 is dropped.
        const std::string_view before = text;
        if (TakeCodePoint(text) <= kLastOfBasicPlane)
            kept += before.substr(0, before.size() - text.size());
    }
    return kept;
}

std::string GetClientActionId(int64_t user_id, int64_t client_sequence, int64_t client_offset) {
    constexpr int64_t kFirstClientAction = 4'000'000'000;
    const int64_t action = WrappingAdd(WrappingAdd(client_sequence, kFirstClientAction), client_offset);
    // The user id fills the upper 32 bits, and the action stays below them while it is between 0
    // and 4294967295. User 1 with sequence 5 and offset 0 gives 8294967301.
    return std::to_string(WrappingAdd(user_id << 32, action));
}

std::string GetDragonModelName(int32_t id, int32_t stage) {
    return fmt::format("dragon_{}_{}", id, stage);
}

void AddJsonString(engine::StringBuilder& builder, std::string_view key, std::string_view text) {
    AddMember(builder, key, fmt::format("\"{}\"", text));
}

void AddJsonInt(engine::StringBuilder& builder, std::string_view key, int32_t value) {
    AddMember(builder, key, value);
}

void AddJsonLong(engine::StringBuilder& builder, std::string_view key, int64_t value) {
    AddMember(builder, key, value);
}

void AddJsonFloat(engine::StringBuilder& builder, std::string_view key, float value) {
    AddMember(builder, key, FormatFloat(value));
}

void AddJsonBool(engine::StringBuilder& builder, std::string_view key, bool value) {
    // fmt prints a bool as true or false, which is also how JSON spells it.
    AddMember(builder, key, value);
}

}  // namespace kavo::QZUtil
