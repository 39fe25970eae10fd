#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/ordered_map.h"

namespace kavo::TinyJSON {

/// One JSON value, beneath `JSONObject`. Copies of an array or a table share its contents.
/// A conversion that the kind does not offer raises `TypeError`, as do container operations on a scalar.
class Node {
public:
    /// NONE is what a failed lookup gives.
    enum class Kind : int32_t { NONE, NULL_VALUE, BOOLEAN, INT, UINT, DOUBLE, LONG, ULONG, STRING, ARRAY, TABLE };
    using Array = std::vector<Node>;
    using Table = OrderedMap<std::string, Node>;

    Node() = default;
    static Node NewNull() { return Node(nullptr); }
    static Node NewBool(bool value) { return Node(value); }
    static Node NewInt(int32_t value) { return Node(value); }
    static Node NewUInt(uint32_t value) { return Node(value); }
    static Node NewLong(int64_t value) { return Node(value); }
    static Node NewULong(uint64_t value) { return Node(value); }
    static Node NewNumber(double value) { return Node(value); }
    static Node NewString(std::string text);
    static Node NewArray();
    static Node NewTable();

    Kind GetKind() const { return static_cast<Kind>(m_value.index()); }
    bool IsAny() const { return GetKind() != Kind::NONE; }
    bool IsNull() const { return GetKind() == Kind::NULL_VALUE; }
    bool IsBool() const { return GetKind() == Kind::BOOLEAN; }
    bool IsInt() const;
    bool IsUInt() const;
    bool IsLong() const { return GetKind() >= Kind::INT && GetKind() <= Kind::LONG; }
    bool IsULong() const { return GetKind() == Kind::ULONG; }
    bool IsNumber() const { return IsLong() || IsULong(); }
    bool IsString() const { return GetKind() == Kind::STRING; }
    bool IsArray() const { return GetKind() == Kind::ARRAY; }
    bool IsTable() const { return GetKind() == Kind::TABLE; }

    bool AsBool() const;
    int32_t AsInt() const;
    uint32_t AsUInt() const;
    int64_t AsLong() const;
    uint64_t AsULong() const;
    double AsNumber() const;
    const std::string& AsString() const;
    Array& AsArray() const;
    Table& AsTable() const;

    int32_t Count() const;
    void Clear();

    /// NONE when there is no such element or member.
    Node operator[](int32_t index) const;
    Node operator[](std::string_view name) const;

    /// Appends nulls until the index exists.
    void Set(int32_t index, Node value);
    void Set(std::string_view name, Node value);
    void Remove(int32_t index);
    void Remove(std::string_view name);

    /// A scalar as plain text: strings unquoted, "True" and "False". Empty for containers and NONE.
    std::string ToString() const;

private:
    template <class Held>
    explicit Node(Held held) : m_value(std::in_place_type<Held>, std::move(held)) {}

    template <class Held>
    const Held& Get(std::string_view wanted) const;

    // In the order of `Kind`.
    std::variant<std::monostate, std::nullptr_t, bool, int32_t, uint32_t, double, int64_t, uint64_t,
                 std::shared_ptr<const std::string>, std::shared_ptr<Array>, std::shared_ptr<Table>>
        m_value;
};

/// Deeper trees are neither read nor printed, which bounds every recursion over a tree.
inline constexpr size_t kMaxDepth = 256;

}  // namespace kavo::TinyJSON
