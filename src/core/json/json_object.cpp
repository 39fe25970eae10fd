/*
 * Implements the JSON handle on top of a TinyJSON node: building, lookup by position, listing,
 * printing and changing. Lookups wrap the nodes they find in new handles. The adding and setting
 * methods check the value first, then the kind of the container, and touch the node last, so a
 * refused call logs and leaves the tree unchanged. Merging goes through `SetField` and follows the
 * same rules.
 */
#include "core/json/json_object.h"

#include <iterator>

#include <fmt/format.h>

#include "base/console.h"
#include "core/json/parser.h"
#include "core/json/printer.h"

namespace kavo {
namespace {

using TinyJSON::Node;

constexpr std::string_view kNotAnObject = "tried to add a field to a non-object JSONObject1.";

Node EmptyNodeOf(JSONObject::Type type) {
    switch (type) {
        case JSONObject::Type::NULL_VALUE:
            return Node::NewNull();
        case JSONObject::Type::STRING:
            return Node::NewString("");
        case JSONObject::Type::NUMBER:
            return Node::NewNumber(0);
        case JSONObject::Type::OBJECT:
            return Node::NewTable();
        case JSONObject::Type::ARRAY:
            return Node::NewArray();
        case JSONObject::Type::BOOL:
            return Node::NewBool(true);
    }
    // Reached only by a number cast to `Type` that matches no enumerator; the handle is then
    // missing.
    return {};
}

// Finds an object's member by its position, from 0 to the count less one. Null covers both a bad
// index and a node that is no object, so callers choose their own fallback. The pointer leads into
// the node's table; use it before the table changes.
const Node::Table::value_type* MemberAt(const Node& node, int32_t index) {
    if (!node.IsTable() || index < 0 || index >= node.Count())
        return nullptr;
    return &*std::next(node.AsTable().begin(), index);
}

// Refuses only a missing value. JSON null counts as a value and may be stored.
bool CanBeAdded(const JSONObject& value) {
    if (!value)
        console::LogError("ERROR! OBJ IS NULL,DO NOT TRY TO ADD A NULL VALUE.");
    return value.IsAny();
}

}  // namespace

JSONObject::JSONObject(Type type) : m_tiny_node(EmptyNodeOf(type)) {}

JSONObject::JSONObject(std::string_view text) : m_tiny_node(TinyJSON::Parser::Load(text)) {
    // A missing node means that the text did not parse, so the whole text is kept as a string.
    // `StringJson` builds its node directly and does not come back to this constructor.
    if (!m_tiny_node.IsAny())
        *this = StringJson(text);
}

JSONObject::JSONObject(const OrderedMap<std::string, std::string>& members) : JSONObject(Type::OBJECT) {
    // `StringJson` keeps a member such as "7" a string, where the text constructor would make it a
    // number.
    for (const auto& [name, text] : members)
        SetField(name, StringJson(text));
}

JSONObject JSONObject::StringJson(std::string_view text) {
    return JSONObject(Node::NewString(std::string(text)));
}

JSONObject JSONObject::FromBytes(BytesView json) {
    return json.empty() ? Null() : JSONObject(TinyJSON::Parser::Load(json));
}

JSONObject::Type JSONObject::type() const {
    if (IsString())
        return Type::STRING;
    if (IsNumber())
        return Type::NUMBER;
    if (IsTable())
        return Type::OBJECT;
    if (IsArray())
        return Type::ARRAY;
    // JSON null and a missing handle both end here as NULL_VALUE; `IsAny` tells them apart.
    return IsBool() ? Type::BOOL : Type::NULL_VALUE;
}

std::vector<JSONObject> JSONObject::AsArray() const {
    const Node::Array& elements = m_tiny_node.AsArray();
    // The list is new, but its handles still share nested arrays and objects with the tree.
    return {elements.begin(), elements.end()};
}

std::vector<JSONObject::Member> JSONObject::AsTable() const {
    const Node::Table& members = m_tiny_node.AsTable();
    return {members.begin(), members.end()};
}

JSONObject JSONObject::list_at(int32_t index) const {
    const auto* member = MemberAt(m_tiny_node, index);
    // In {"a":1,"b":2}, index 1 gives 2. Arrays, and objects without that position, fall through
    // to the node's own lookup.
    return JSONObject(member ? member->second : m_tiny_node[index]);
}

std::vector<std::string> JSONObject::keys() const {
    return IsTable() ? m_tiny_node.AsTable().Keys() : std::vector<std::string>();
}

std::string JSONObject::keys_at(int32_t index) const {
    const auto* member = MemberAt(m_tiny_node, index);
    return member ? member->first : "";
}

std::string JSONObject::ToString(bool pretty) const {
    return TinyJSON::Printer::String(m_tiny_node, pretty).value_or("");
}

void JSONObject::Add(const JSONObject& value) {
    if (!CanBeAdded(value))
        return;
    if (!IsArray())
        return console::LogError("tried to add an object to a non-array JSONObject1.");
    // The stored node shares its content with `value`: an empty array added here and filled later
    // through the caller's handle is filled in this tree too.
    m_tiny_node.AsArray().push_back(value.m_tiny_node);
}

void JSONObject::SetField(std::string_view name, const JSONObject& value) {
    if (!CanBeAdded(value))
        return;
    if (!IsTable())
        return console::LogWarning(kNotAnObject);
    m_tiny_node.Set(name, value.m_tiny_node);
}

void JSONObject::SetField(int32_t index, const JSONObject& value) {
    if (!CanBeAdded(value))
        return;
    if (!IsArray())
        return console::LogWarning("tried to add a field to a non-ARRAY JSONObject1.");
    m_tiny_node.Set(index, value.m_tiny_node);
}

void JSONObject::RemoveField(std::string_view name) {
    if (!IsTable())
        return console::LogWarning(kNotAnObject);
    m_tiny_node.Remove(name);
}

// With {"a":1} here and {"a":2,"b":3} in `other`, replacing gives a=2 and b=3, and otherwise a
// stays 1. A member that holds JSON null counts as present, so only replacing overwrites it.
void JSONObject::TakeMembers(const JSONObject& other, bool replace) {
    if (!other || !IsTable())
        return console::LogError("cur JSONObject can't merge");
    // `keys` returns a copy of the names, so the loop stays valid while `SetField` changes the
    // table, even when both handles share it. An `other` that is no object has no names and adds
    // nothing.
    for (const std::string& name : other.keys())
        if (replace || !HasField(name))
            SetField(name, other[name]);
}

// Puts the table and member before the original message. When `ReadMember` calls are nested, each
// level adds its own prefix, the outermost standing first.
void RaiseInMember(std::string_view table, std::string_view member, const TypeError& error) {
    throw TypeError(fmt::format("table \"{}\", member \"{}\": {}", table, member, error.Message()));
}

}  // namespace kavo
