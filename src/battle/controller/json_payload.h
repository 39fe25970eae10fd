#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/value.h"

/// Reading the JSON texts of the battle's messages: integers and floats by the member's number, arrays element by
/// element, where an object stands for the array of its members in order.
namespace kavo::battle::payload {

/// The "str" entry of a message table, parsed. Raises `FormatError` for text that is not JSON.
Value Str(const Params& param);
bool Has(const Value& object, std::string_view key);
Value Member(const Value& object, std::string_view key);
int32_t Int(const Value& value);
float Float(const Value& value);
inline int32_t IntOf(const Value& object, std::string_view key) {
    return Int(Member(object, key));
}
inline float FloatOf(const Value& object, std::string_view key) {
    return Float(Member(object, key));
}
Vector3 VectorOf(const Value& object, std::string_view key);
std::vector<Value> Elements(const Value& value);

}  // namespace kavo::battle::payload
