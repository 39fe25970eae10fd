#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/engine/value.h"

/// Plain data to and from JSON. A record lists its members once:
///
///     struct Entry {
///         void Fields(auto&& field) {
///             field("size", m_size);
///             field("md5", m_md5);
///         }
///     };
///
/// Members may be booleans, numbers, texts, enums (a number, or a `KAVO_ENUM` name), vectors, optionals, text-keyed
/// ordered maps, `Value`s, other records and the maths types ([x, y, z] or {"x": ...}; a colour also "#rrggbbaa").
/// In content files they may also be `Ref`s: an asset by its path, a node or component by the path of its node.
namespace kavo::engine {

/// Objects become tables and arrays lists. Raises `FormatError`, naming the line and column.
Value ParseJson(std::string_view text);
/// Compact. Objects and boxed values print as null.
std::string PrintJson(const Value& value);

/// Turns the paths in a content file into objects. Both raise when there is no such object.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    virtual Ref<Node> ResolveNode(std::string_view path) = 0;
    virtual Ref<Object> ResolveAsset(std::string_view path, const std::type_info& type) = 0;
};

template <class T>
concept Record = requires(T record) { record.Fields([](std::string_view, auto&) {}); };

/// Called with each object that a value refers to.
using RefVisitor = std::function<void(const Ref<Object>&)>;

namespace detail {
template <class T>
void VisitRefs(const T& value, const RefVisitor& visit) {
    if constexpr (kIsRef<T>) {
        visit(value);
    } else if constexpr (Record<T>) {
        const_cast<T&>(value).Fields([&](std::string_view, const auto& member) { VisitRefs(member, visit); });
    } else if constexpr (kIsA<T, std::optional>) {
        if (value)
            VisitRefs(*value, visit);
    } else if constexpr (kIsA<T, std::vector>) {
        for (const auto& element : value)
            VisitRefs(element, visit);
    } else if constexpr (kIsA<T, OrderedMap>) {
        for (const auto& entry : value)
            VisitRefs(entry.second, visit);
    }
}
}  // namespace detail

void ReadData(const Value& data, Vector2& out, RefResolver* = nullptr);
void ReadData(const Value& data, Vector3& out, RefResolver* = nullptr);
void ReadData(const Value& data, Vector4& out, RefResolver* = nullptr);
/// From Euler angles.
void ReadData(const Value& data, Quaternion& out, RefResolver* = nullptr);
void ReadData(const Value& data, Color& out, RefResolver* = nullptr);
void ReadData(const Value& data, Rect& out, RefResolver* = nullptr);

Value WriteData(Vector2 value);
Value WriteData(Vector3 value);
Value WriteData(Vector4 value);
Value WriteData(Color value);

namespace detail {
/// Runs `read`, putting the member's name in front of the message of any error.
void ReadMember(std::string_view name, const std::function<void()>& read);

template <class T>
Ref<T> Resolve(const std::string& path, RefResolver& resolver) {
    if constexpr (std::is_same_v<T, Node>) {
        return resolver.ResolveNode(path);
    } else if constexpr (std::is_base_of_v<Component, T>) {
        if (const Ref<T> component = resolver.ResolveNode(path)->GetComponent<T>())
            return component;
        throw FormatError("node \"" + path + "\" has no component of the needed class");
    } else {
        return resolver.ResolveAsset(path, typeid(T)).As<T>();
    }
}
}  // namespace detail

/// Missing and null members keep what `out` has, and unknown ones are ignored. A value of the wrong kind raises.
template <class T>
void ReadData(const Value& data, T& out, RefResolver* resolver = nullptr) {
    if (data.IsNil())
        return;
    if constexpr (Record<T>) {
        const Params members = data.AsTable();
        out.Fields([&](std::string_view name, auto& member) {
            if (const Value* value = members.Entries().Find(name))
                detail::ReadMember(name, [&] { ReadData(*value, member, resolver); });
        });
    } else if constexpr (NamedEnum<T>) {
        out = data.IsText() ? Require(EnumFromName<T>(data.AsText()), "member " + data.AsText()) : data.To<T>();
    } else if constexpr (kIsA<T, std::optional>) {
        ReadData(data, out.emplace(), resolver);
    } else if constexpr (kIsA<T, std::vector>) {
        out.clear();
        for (const Value& entry : data.AsList()) {
            typename T::value_type element{};
            ReadData(entry, element, resolver);
            out.push_back(std::move(element));
        }
    } else if constexpr (kIsA<T, OrderedMap>) {
        out.Clear();
        for (const auto& entry : data.AsTable().Entries())
            detail::ReadMember(entry.first, [&] { ReadData(entry.second, out[entry.first], resolver); });
    } else if constexpr (kIsRef<T>) {
        out = detail::Resolve<std::remove_pointer_t<decltype(out.Get())>>(data.AsText(), Require(resolver, "the file"));
    } else {
        static_assert(std::is_convertible_v<T, Value> && !kIsA<T, std::shared_ptr>, "this type has no JSON form");
        out = data.To<T>();
    }
}

/// Members in declared order.
template <class T>
Value WriteData(const T& value) {
    if constexpr (Record<T>) {
        const Params members = Params::New();
        const_cast<T&>(value).Fields(
            [&](std::string_view name, auto& member) { members.Set(name, WriteData(member)); });
        return members;
    } else if constexpr (kIsA<T, std::optional>) {
        return value ? WriteData(*value) : Value();
    } else if constexpr (kIsA<T, std::vector>) {
        Value::List list;
        for (const typename T::value_type& element : value)
            list.push_back(WriteData(element));
        return list;
    } else if constexpr (kIsA<T, OrderedMap>) {
        const Params members = Params::New();
        for (const auto& [key, member] : value)
            members.Set(key, WriteData(member));
        return members;
    } else {
        return value;
    }
}

template <class T>
T FromJson(std::string_view text) {
    T record{};
    ReadData(ParseJson(text), record);
    return record;
}

template <class T>
std::string ToJson(const T& record) {
    return PrintJson(WriteData(record));
}

}  // namespace kavo::engine
