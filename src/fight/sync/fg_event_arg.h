/*
 * Carries one value of varying type from the raiser of an event to its listeners. Constructors and
 * `From` pack a value into a variant, and the `As` readers, `Unbox` and `To` take it out again,
 * throwing or giving null when the kind does not fit. Lists and objects are held by shared
 * pointer, so copies of a payload share them, while flags, numbers and texts are copied.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

namespace kavo {

/// The payload of a bus event: nothing, a flag, a number, a text, a list of payloads, or a shared object of any type,
/// which a listener takes back by its exact type. Reading another kind than the one raised throws `TypeError`.
class FGEventArg {
public:
    // The order is that of the alternatives in `m_data`, because `GetKind` casts the variant's
    // index: index 2 is `int64_t` and so `Integer`.
    enum class Kind { Nil, Bool, Integer, Number, Text, List, Boxed };
    using List = std::vector<FGEventArg>;

    FGEventArg() = default;
    FGEventArg(std::nullptr_t) {}
    // Without this overload a literal would be ambiguous, as it converts equally well to a view
    // and to a string.
    FGEventArg(const char* text) : m_data(std::string(text)) {}
    FGEventArg(std::string_view text) : m_data(std::string(text)) {}
    FGEventArg(std::string text) : m_data(std::move(text)) {}
    FGEventArg(List list) : m_data(std::make_shared<const List>(std::move(list))) {}

    template <class T>
        requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
    FGEventArg(T number) {
        // Tested first because bool is arithmetic too and would otherwise be stored as an integer.
        // Enums take the last branch.
        if constexpr (std::is_same_v<T, bool>)
            m_data = number;
        else if constexpr (std::is_floating_point_v<T>)
            m_data = static_cast<double>(number);
        else
            m_data = static_cast<int64_t>(number);
    }
    /// A null object is nil.
    template <class T>
    FGEventArg(std::shared_ptr<T> object) {
        // The type recorded is the pointer's static one: a derived object raised through a base
        // pointer can only be taken back as the base. Constness is dropped and not recorded.
        if (object)
            m_data = Boxed{std::const_pointer_cast<std::remove_const_t<T>>(object), &typeid(T)};
    }

    /// An optional's value or nil, a vector as a list, and any other value as a shared copy.
    template <class T>
    static FGEventArg From(const T& value) {
        if constexpr (IsOptional<T>::value) {
            return value ? From(*value) : FGEventArg();
        } else if constexpr (IsVector<T>::value) {
            List list;
            for (const typename T::value_type& element : value)
                list.push_back(From(element));
            return list;
        } else if constexpr (std::is_convertible_v<T, FGEventArg>) {
            // Numbers, enums, texts, shared pointers and ready payloads come here and use the
            // constructors above.
            return value;
        } else {
            // Later changes to the caller's value do not reach the listeners.
            return std::make_shared<T>(value);
        }
    }

    Kind GetKind() const { return static_cast<Kind>(m_data.index()); }
    bool IsNil() const { return GetKind() == Kind::Nil; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Number; }
    // The kinds must match first, so integer 1 differs from number 1.0. Lists and objects compare
    // by pointer: two separately built lists with the same elements are unequal.
    bool operator==(const FGEventArg&) const = default;

    bool AsBool() const;
    /// A number, truncated when it is not whole.
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const List& AsList() const;

    /// The object when it was raised as a `T`, else null.
    template <class T>
    std::shared_ptr<T> Unbox() const {
        const Boxed* boxed = std::get_if<Boxed>(&m_data);
        // The cast from a void pointer is valid only because the type matched exactly; the result
        // shares ownership with the payload.
        return boxed && *boxed->type == typeid(T) ? std::static_pointer_cast<T>(boxed->object) : nullptr;
    }

    /// The reverse of `From`.
    template <class T>
    T To() const {
        if constexpr (std::is_same_v<T, FGEventArg>) {
            return *this;
        } else if constexpr (std::is_same_v<T, bool>) {
            // Must come before the integral branch, which would accept bool and then refuse a held
            // flag.
            return AsBool();
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            // Narrowing is unchecked, so the caller must know that the value fits `T`.
            return static_cast<T>(AsInteger());
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(AsNumber());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return IsNil() ? std::string() : AsText();
        } else if constexpr (IsOptional<T>::value) {
            // Nil becomes an empty optional; anything else is read as the inner type and throws if
            // it does not fit.
            return IsNil() ? T() : T(To<typename T::value_type>());
        } else if constexpr (IsVector<T>::value) {
            T list;
            for (const FGEventArg& element : AsList())
                list.push_back(element.To<typename T::value_type>());
            return list;
        } else if constexpr (IsShared<T>::value) {
            T object = Unbox<typename T::element_type>();
            // Nil gives a null pointer, but a payload of another type throws instead of passing
            // for null.
            if (!object && !IsNil())
                RaiseKind("another kind of object");
            return object;
        } else {
            // Reads a plain object by copying it out of the shared one. Nil throws here, since
            // there is no object to copy.
            const std::shared_ptr<T> object = To<std::shared_ptr<T>>();
            if (!object)
                RaiseKind("an object");
            return *object;
        }
    }

private:
    struct Boxed {
        // Identity, not content: two boxes are equal when they share one object.
        bool operator==(const Boxed& other) const { return object == other.object; }

        std::shared_ptr<void> object;
        const std::type_info* type = nullptr;
    };
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsShared : std::false_type {};
    template <class T>
    struct IsShared<std::shared_ptr<T>> : std::true_type {};

    // Being noreturn lets `Alternative` end on this call without returning a value.
    [[noreturn]] void RaiseKind(std::string_view wanted) const;
    // Defined in the source file, so only the readers there can use it.
    template <class T>
    const T& Alternative(std::string_view wanted) const;

    // A new alternative needs its place in `Kind` and in the name table of `RaiseKind` too.
    std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<const List>, Boxed> m_data;
};

}  // namespace kavo
