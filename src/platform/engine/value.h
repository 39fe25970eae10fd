#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "base/arithmetic.h"
#include "base/ordered_map.h"
#include "platform/engine/object.h"

namespace kavo::engine {

using Hashtable = OrderedMap<std::string, Value>;

/// The parameter table of a message: text keys to values, shared by reference. It may be absent, which is what the
/// default constructor makes; an absent table reads as empty, and writing to it raises.
class Params {
public:
    Params() = default;
    Params(std::nullptr_t) {}
    Params(std::initializer_list<std::pair<std::string, Value>> entries);
    /// A new, empty table.
    static Params New();

    explicit operator bool() const { return m_table != nullptr; }
    bool operator==(const Params&) const = default;

    const Hashtable& Entries() const;
    bool Contains(std::string_view key) const;
    /// Nil when the key is missing.
    Value Get(std::string_view key) const;
    void Set(std::string_view key, Value value) const;
    bool Remove(std::string_view key) const;
    void Clear() const;
    /// A new table with the same entries.
    Params Copy() const;

private:
    std::shared_ptr<Hashtable> m_table;
};

/// A C++ object of any type, held by shared pointer.
struct Boxed {
    template <class T>
    static Boxed Of(std::shared_ptr<T> object) {
        Boxed boxed{std::const_pointer_cast<std::remove_const_t<T>>(object), &typeid(T)};
        if constexpr (std::is_polymorphic_v<T>) {
            const T& whole = *object;
            boxed.m_whole = const_cast<void*>(dynamic_cast<const void*>(&whole));
            boxed.m_whole_type = &typeid(whole);
        }
        return boxed;
    }

    bool operator==(const Boxed& other) const { return m_object == other.m_object; }

    std::shared_ptr<void> m_object;
    const std::type_info* m_type = nullptr;
    /// The most derived object, when `m_type` is polymorphic.
    void* m_whole = nullptr;
    const std::type_info* m_whole_type = nullptr;
};

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

/// A value whose type is known only at run time: an entry of a parameter table, the argument of a call by name, a
/// piece of a content file, or anything that a script hands over (its tables and functions keep their identity).
class Value {
public:
    enum class Kind { Nil, Bool, Integer, Number, Text, Object, Table, List, Boxed };
    using List = std::vector<Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : m_data(std::string(text)) {}
    Value(std::string_view text) : m_data(std::string(text)) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(Params table);
    Value(List list);
    Value(Boxed boxed) : m_data(std::move(boxed)) {}

    template <class T>
        requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
    Value(T number) {
        if constexpr (std::is_same_v<T, bool>)
            m_data = number;
        else if constexpr (std::is_floating_point_v<T>)
            m_data = static_cast<double>(number);
        else
            m_data = static_cast<int64_t>(number);
    }
    template <class T>
    Value(Ref<T> object) {
        if (object.Id() != 0)
            m_data = Ref<Object>(object);
    }
    template <class T>
    Value(std::shared_ptr<T> object) {
        if (object)
            m_data = Boxed::Of(std::move(object));
    }

    /// Any value: optionals and vectors are unwrapped, and a type with no kind of its own is boxed as a copy.
    template <class T>
    static Value From(const T& value) {
        if constexpr (kIsA<T, std::optional>) {
            return value ? From(*value) : Value();
        } else if constexpr (kIsA<T, std::vector>) {
            List list;
            for (const typename T::value_type& element : value)
                list.push_back(From(element));
            return list;
        } else if constexpr (std::is_convertible_v<T, Value>) {
            return value;
        } else if constexpr (std::is_pointer_v<T>) {
            return Ref(value);
        } else {
            return std::make_shared<T>(value);
        }
    }

    Kind GetKind() const { return static_cast<Kind>(m_data.index()); }
    std::string_view KindName() const;
    bool IsNil() const { return GetKind() == Kind::Nil; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Number; }
    bool operator==(const Value&) const = default;

    /// These raise `TypeError` for another kind. The two kinds of number convert; nil is an empty object or table.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    Ref<Object> AsObject() const;
    Params AsTable() const;
    const List& AsList() const;
    const Boxed& AsBoxed() const;

    /// The boxed object when it is exactly a `T`, else null.
    template <class T>
    std::shared_ptr<T> Unbox() const {
        const Boxed* boxed = std::get_if<Boxed>(&m_data);
        return boxed && *boxed->m_type == typeid(T) ? std::static_pointer_cast<T>(boxed->m_object) : nullptr;
    }

    /// The reverse of `From`; raises `TypeError`. Nil gives empty text, handles and optionals.
    template <class T>
    T To() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (std::is_same_v<T, bool>) {
            return AsBool();
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(AsInteger());
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(AsNumber());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return IsNil() ? std::string() : AsText();
        } else if constexpr (std::is_same_v<T, Params>) {
            return AsTable();
        } else if constexpr (kIsRef<T>) {
            return Narrow<std::remove_pointer_t<decltype(T().Get())>>(AsObject());
        } else if constexpr (kIsA<T, std::optional>) {
            return IsNil() ? T() : T(To<typename T::value_type>());
        } else if constexpr (kIsA<T, std::vector>) {
            T list;
            for (const Value& element : AsList())
                list.push_back(element.To<typename T::value_type>());
            return list;
        } else if constexpr (kIsA<T, std::shared_ptr>) {
            T object = Unbox<typename T::element_type>();
            if (!object && !IsNil())
                RaiseKind("another kind of object");
            return object;
        } else {
            return Require(To<std::shared_ptr<T>>(), "the value");
        }
    }

    /// Text as it is, numbers and booleans in their invariant form, an object's name, and nothing for nil.
    std::string ToString() const;

private:
    [[noreturn]] void RaiseKind(std::string_view wanted) const;

    template <class T>
    const T& Alternative(std::string_view wanted) const;

    template <class T>
    Ref<T> Narrow(Ref<Object> object) const {
        if (object && !object.As<T>())
            RaiseKind("another kind of object");
        return object.As<T>();
    }

    std::variant<std::monostate, bool, int64_t, double, std::string, Ref<Object>, Params, std::shared_ptr<const List>,
                 Boxed>
        m_data;
};

}  // namespace kavo::engine
