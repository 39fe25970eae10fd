#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "core/json/node.h"

namespace kavo {

/// The JSON value that the game passes around: a cheap handle, whose copies share the array or object behind it.
///
/// A handle may be *missing*: default-constructed, or the result of a failed lookup. It is then false, and looking
/// into it gives missing handles again, so `json["a"]["b"]` is always safe. Readers of the wrong type raise
/// `TypeError`; builders used on the wrong type log and change nothing. A tree belongs to one thread at a time.
///
/// Text given to the constructor or to `AddField` is *parsed*: "7" becomes a number. `StringJson` keeps it a string.
class JSONObject {
public:
    enum class Type : int32_t { NULL_VALUE, STRING, NUMBER, OBJECT, ARRAY, BOOL };
    using Member = std::pair<std::string, JSONObject>;

    JSONObject() = default;
    /// JSON null, "", 0, {}, [] or true.
    explicit JSONObject(Type type);
    explicit JSONObject(TinyJSON::Node node) : m_tiny_node(std::move(node)) {}
    /// Never fails: text that is not JSON becomes a string.
    explicit JSONObject(std::string_view text);
    /// An object of string members.
    explicit JSONObject(const OrderedMap<std::string, std::string>& members);
    /// A bool or a number.
    template <class Scalar>
        requires std::is_arithmetic_v<Scalar>
    explicit JSONObject(Scalar value) : m_tiny_node(ScalarNode(value)) {}

    static JSONObject Null() { return JSONObject(Type::NULL_VALUE); }
    static JSONObject Object() { return JSONObject(Type::OBJECT); }
    static JSONObject Array() { return JSONObject(Type::ARRAY); }
    static JSONObject StringJson(std::string_view text);
    /// JSON null for no bytes, and missing for bytes that are not JSON text.
    static JSONObject FromBytes(BytesView json);

    /// False only when missing; JSON null is true.
    explicit operator bool() const { return m_tiny_node.IsAny(); }
    /// NULL_VALUE also when missing.
    Type type() const;
    /// Neither missing nor JSON null.
    static bool IsValid(const JSONObject& json) { return json.type() != Type::NULL_VALUE; }
    static bool IsObject(const JSONObject& json) { return json.IsTable(); }
    const TinyJSON::Node& GetNode() const { return m_tiny_node; }

    bool IsAny() const { return m_tiny_node.IsAny(); }
    bool IsNull() const { return m_tiny_node.IsNull(); }
    bool IsBool() const { return m_tiny_node.IsBool(); }
    bool IsInt() const { return m_tiny_node.IsInt(); }
    bool IsUInt() const { return m_tiny_node.IsUInt(); }
    bool IsLong() const { return m_tiny_node.IsLong(); }
    bool IsULong() const { return m_tiny_node.IsULong(); }
    bool IsNumber() const { return m_tiny_node.IsNumber(); }
    bool IsString() const { return m_tiny_node.IsString(); }
    bool IsArray() const { return m_tiny_node.IsArray(); }
    bool IsTable() const { return m_tiny_node.IsTable(); }

    bool AsBool() const { return m_tiny_node.AsBool(); }
    int32_t AsInt() const { return m_tiny_node.AsInt(); }
    uint32_t AsUInt() const { return m_tiny_node.AsUInt(); }
    int64_t AsLong() const { return m_tiny_node.AsLong(); }
    uint64_t AsULong() const { return m_tiny_node.AsULong(); }
    double AsDouble() const { return m_tiny_node.AsNumber(); }
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    std::string AsString() const { return m_tiny_node.AsString(); }
    /// Snapshots, so the tree may change during a walk.
    std::vector<JSONObject> AsArray() const;
    std::vector<Member> AsTable() const;

    bool b() const { return AsBool(); }
    int32_t n1() const { return AsInt(); }
    int64_t l() const { return AsLong(); }
    double n() const { return AsDouble(); }
    std::string str() const { return AsString(); }

    bool HasField(std::string_view name) const { return m_tiny_node[name].IsAny(); }
    JSONObject GetField(std::string_view name) const { return JSONObject(m_tiny_node[name]); }
    JSONObject operator[](std::string_view name) const { return GetField(name); }
    /// An array's element, or the value of an object's member at that position.
    JSONObject list_at(int32_t index) const;
    JSONObject operator[](int32_t index) const { return list_at(index); }

    /// Elements or members; raises for a scalar.
    int32_t list_count() const { return m_tiny_node.Count(); }
    int32_t keys_count() const { return m_tiny_node.Count(); }
    /// Empty for anything but an object.
    std::vector<std::string> keys() const;
    std::string keys_at(int32_t index) const;

    /// Empty when missing, and when the tree holds one array or object twice.
    std::string ToString(bool pretty = false) const;
    std::string print(bool pretty = false) const { return ToString(pretty); }

    /// Appends to an array.
    void Add(const JSONObject& value);
    template <class Source>
    void AddField(const Source& value) {
        Add(JSONObject(value));
    }
    /// Sets a member; an earlier one of that name is replaced in its place.
    void SetField(std::string_view name, const JSONObject& value);
    template <class Source>
    void AddField(std::string_view name, const Source& value) {
        SetField(name, JSONObject(value));
    }
    /// Appends nulls until the index exists.
    void SetField(int32_t index, const JSONObject& value);
    void RemoveField(std::string_view name);
    void Clear() { m_tiny_node.Clear(); }
    /// Takes over the members of `other` that this object lacks.
    void AddTotalField(const JSONObject& other) { TakeMembers(other, false); }
    /// Takes over all members of `other`.
    void MergeTotalField(const JSONObject& other) { TakeMembers(other, true); }

    /// Another handle to the same tree.
    JSONObject Copy() const { return *this; }

private:
    template <class Scalar>
    static TinyJSON::Node ScalarNode(Scalar value) {
        using TinyJSON::Node;
        if constexpr (std::same_as<Scalar, bool>)
            return Node::NewBool(value);
        else if constexpr (std::floating_point<Scalar>)
            return Node::NewNumber(value);
        else if constexpr (sizeof(Scalar) <= sizeof(int32_t))
            return std::is_signed_v<Scalar> ? Node::NewInt(value) : Node::NewUInt(value);
        else
            return std::is_signed_v<Scalar> ? Node::NewLong(value) : Node::NewULong(value);
    }

    void TakeMembers(const JSONObject& other, bool replace);

    TinyJSON::Node m_tiny_node;
};

[[noreturn]] void RaiseInMember(std::string_view table, std::string_view member, const TypeError& error);

/// Runs `read` over a member of a table that the server sent, so that a value of the wrong kind raises a
/// `TypeError` naming the table and the member ("global.status").
template <class Read>
decltype(auto) ReadMember(std::string_view table, std::string_view member, Read&& read) {
    try {
        return read();
    } catch (const TypeError& error) {
        RaiseInMember(table, member, error);
    }
}

}  // namespace kavo
