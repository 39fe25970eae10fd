#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/engine/string_builder.h"

/// Digests, patterns and the quick way to write JSON text.
namespace kavo::QZUtil {

/// 32 lower-case hexadecimal digits. Both raise when they cannot read.
std::string GetStreamMd5(std::istream& stream);
std::string GetFileMd5(const std::string& path);

/// Whether the pattern matches somewhere.
bool RegexIsMatch(std::string_view text, std::string_view pattern);
std::string StringToUri(std::string_view text);
/// Without the characters beyond the Basic Multilingual Plane.
std::string FilterEmoji(std::string_view text);

std::string GetClientActionId(int64_t user_id, int64_t client_sequence, int64_t client_offset);
std::string GetDragonModelName(int32_t id, int32_t stage);

/// Each appends one member and a comma. Nothing is escaped.
void AddJsonString(engine::StringBuilder& builder, std::string_view key, std::string_view text);
void AddJsonInt(engine::StringBuilder& builder, std::string_view key, int32_t value);
void AddJsonLong(engine::StringBuilder& builder, std::string_view key, int64_t value);
void AddJsonFloat(engine::StringBuilder& builder, std::string_view key, float value);
void AddJsonBool(engine::StringBuilder& builder, std::string_view key, bool value);

}  // namespace kavo::QZUtil
