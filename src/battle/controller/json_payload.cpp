/*
 * Turns parsed JSON values into the numbers, vectors and lists that message handlers need. Str
 * parses the text, Member and Has look up keys, and the typed readers build on Member, so a
 * missing key raises FormatError instead of yielding a default.
 */
#include "battle/controller/json_payload.h"

#include "base/arithmetic.h"
#include "base/error.h"
#include "platform/engine/record.h"

namespace kavo::battle::payload {

Value Str(const Params& param) {
    const Value text = param.Get("str");
    if (!text.IsText())
        throw FormatError("the message has no \"str\" text");
    return engine::ParseJson(text.AsText());
}

bool Has(const Value& object, std::string_view key) {
    // The kind is tested first, so asking a number or a list for a key gives false.
    return object.GetKind() == Value::Kind::Table && object.AsTable().Contains(key);
}

Value Member(const Value& object, std::string_view key) {
    if (!Has(object, key))
        throw FormatError("the message has no member \"" + std::string(key) + "\"");
    return object.AsTable().Get(key);
}

int32_t Int(const Value& value) {
    // Integers go through double so that both kinds share one Truncate.
    if (value.GetKind() == Value::Kind::Integer)
        return Truncate(static_cast<double>(value.AsInteger()));
    return Truncate(value.AsNumber());
}

float Float(const Value& value) {
    if (value.GetKind() == Value::Kind::Integer)
        return static_cast<float>(value.AsInteger());
    return static_cast<float>(value.AsNumber());
}

Vector3 VectorOf(const Value& object, std::string_view key) {
    const Value vector = Member(object, key);
    return {FloatOf(vector, "x"), FloatOf(vector, "y"), FloatOf(vector, "z")};
}

std::vector<Value> Elements(const Value& value) {
    if (value.GetKind() == Value::Kind::List)
        return value.AsList();
    // A value that is neither list nor table, such as a number, gives an empty list.
    std::vector<Value> elements;
    if (value.GetKind() == Value::Kind::Table)
        for (const auto& entry : value.AsTable().Entries())
            elements.push_back(entry.second);
    return elements;
}

}  // namespace kavo::battle::payload
