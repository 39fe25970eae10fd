/*
 * Builds, converts and edits JSON values held in one variant, whose active alternative is the
 * value's kind. The factories pick the alternative, and the As methods convert where the kind
 * allows it and otherwise end in Get, which throws TypeError. Strings, arrays and tables sit
 * behind shared pointers, so an edit through one copy of a container shows in the others. Index
 * lookups answer a miss with NONE, whereas Set, Remove, Count and Clear throw on a scalar.
 */
#include "core/json/node.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/number_format.h"

namespace kavo::TinyJSON {

// Matches the stored alternative exactly and widens nothing: an INT is refused by Get<double>, so
// callers handle such conversions before they fall back to this.
template <class Held>
const Held& Node::Get(std::string_view wanted) const {
    // Looked up by the variant's index, so the names must keep the order of the alternatives.
    static constexpr std::array kKindNames = {"NONE", "NULL",  "BOOLEAN", "INT",   "UINT", "DOUBLE",
                                              "LONG", "ULONG", "STRING",  "ARRAY", "TABLE"};
    if (const Held* held = std::get_if<Held>(&m_value))
        return *held;
    if (!IsAny())
        throw TypeError(fmt::format("a missing JSON value cannot be read as {}", wanted));
    throw TypeError(fmt::format("this JSON {} cannot be read as {}", kKindNames[m_value.index()], wanted));
}

Node Node::NewString(std::string text) {
    return Node(std::make_shared<const std::string>(std::move(text)));
}

Node Node::NewArray() {
    return Node(std::make_shared<Array>());
}

Node Node::NewTable() {
    return Node(std::make_shared<Table>());
}

// A UINT counts only up to 2147483647, so 3000000000 gives false. A DOUBLE counts whatever its
// fraction, because AsInt truncates it.
bool Node::IsInt() const {
    if (const auto* value = std::get_if<uint32_t>(&m_value))
        return std::in_range<int32_t>(*value);
    return GetKind() == Kind::INT || GetKind() == Kind::DOUBLE;
}

bool Node::IsUInt() const {
    if (const auto* value = std::get_if<int32_t>(&m_value))
        return *value >= 0;
    return GetKind() == Kind::UINT;
}

bool Node::AsBool() const {
    return Get<bool>("a bool");
}

// A LONG or ULONG is refused even when its number would fit.
int32_t Node::AsInt() const {
    if (const auto* value = std::get_if<double>(&m_value))
        return Truncate(*value);
    if (const auto* value = std::get_if<uint32_t>(&m_value); value && IsInt())
        return static_cast<int32_t>(*value);
    return Get<int32_t>("a 32-bit integer");
}

uint32_t Node::AsUInt() const {
    if (const auto* value = std::get_if<int32_t>(&m_value); value && IsUInt())
        return static_cast<uint32_t>(*value);
    return Get<uint32_t>("an unsigned 32-bit integer");
}

int64_t Node::AsLong() const {
    switch (GetKind()) {
        case Kind::INT:
            return std::get<int32_t>(m_value);
        case Kind::UINT:
            return std::get<uint32_t>(m_value);
        case Kind::DOUBLE:
            return Truncate<int64_t>(std::get<double>(m_value));
        case Kind::ULONG:
            // Saturates: 9223372036854775808 becomes 9223372036854775807, where a plain cast would
            // turn negative.
            return static_cast<int64_t>(std::min<uint64_t>(AsULong(), std::numeric_limits<int64_t>::max()));
        default:
            return Get<int64_t>("a 64-bit integer");
    }
}

uint64_t Node::AsULong() const {
    return Get<uint64_t>("an unsigned 64-bit integer");
}

double Node::AsNumber() const {
    // ULONG goes first and directly, since AsLong would clamp it. DOUBLE is kept away from AsLong,
    // which would turn 2.5 into 2.
    if (IsULong())
        return static_cast<double>(AsULong());
    if (IsLong() && GetKind() != Kind::DOUBLE)
        return static_cast<double>(AsLong());
    return Get<double>("a number");
}

const std::string& Node::AsString() const {
    return *Get<std::shared_ptr<const std::string>>("a string");
}

Node::Array& Node::AsArray() const {
    return *Get<std::shared_ptr<Array>>("an array");
}

Node::Table& Node::AsTable() const {
    return *Get<std::shared_ptr<Table>>("an object");
}

int32_t Node::Count() const {
    return IsTable() ? CountOf(AsTable()) : CountOf(AsArray());
}

void Node::Clear() {
    if (IsTable())
        AsTable().Clear();
    else
        AsArray().clear();
}

Node Node::operator[](int32_t index) const {
    // The kind is tested before Count, which throws on a scalar. A chain of lookups through
    // something missing therefore ends in NONE, not in an exception.
    return IsArray() && index >= 0 && index < Count() ? At(AsArray(), index) : Node();
}

Node Node::operator[](std::string_view name) const {
    return IsTable() ? AsTable().Get(name) : Node();
}

void Node::Set(int32_t index, Node value) {
    Array& elements = AsArray();
    // Setting index 4 in an array of two resizes it to five: 2 and 3 stay null and 4 is
    // overwritten below. The cast comes before the addition so that the largest index does not
    // overflow.
    if (index >= CountOf(elements))
        elements.resize(static_cast<size_t>(index) + 1, NewNull());
    At(elements, index) = std::move(value);
}

void Node::Set(std::string_view name, Node value) {
    AsTable().Set(name, std::move(value));
}

void Node::Remove(int32_t index) {
    Array& elements = AsArray();
    if (index >= 0 && index < CountOf(elements))
        elements.erase(elements.begin() + index);
}

void Node::Remove(std::string_view name) {
    AsTable().Remove(name);
}

std::string Node::ToString() const {
    switch (GetKind()) {
        case Kind::NULL_VALUE:
            return "null";
        case Kind::BOOLEAN:
            return FormatBool(AsBool());
        case Kind::INT:
        case Kind::UINT:
        case Kind::LONG:
            return std::to_string(AsLong());
        case Kind::ULONG:
            return std::to_string(AsULong());
        case Kind::DOUBLE:
            return FormatDouble(AsNumber());
        case Kind::STRING:
            return AsString();
        default:
            return {};
    }
}

}  // namespace kavo::TinyJSON
