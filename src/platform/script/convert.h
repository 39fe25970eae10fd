/*
 * Carries values both ways between Lua and C++. Each specialisation of `Convert` covers a family
 * of types, and those for containers, optionals and pointers build on the converter of what they
 * hold. Overload dispatch compares `Match` ranks, but a member with a single overload is invoked
 * without that step, so `Read` has to cope with unsuitable values itself. `ToScript` goes the
 * other way. Delegates need both directions: a script function called from C++ gets its arguments
 * through `ToScript` and gives its result through `Convert`.
 */
#pragma once

#include <string>
#include <tuple>

#include "base/delegate.h"
#include "platform/engine/maths.h"
#include "platform/script/function.h"
#include "platform/script/slot.h"

/// Between C++ types and Lua values. docs/architecture.md has the table.
namespace kavo::script {

/// How well a Lua value suits a parameter; overloads are ranked by it.
enum class Fit { No, Loose, Exact };

/// The name under which a class is bound.
std::string BoundName(const std::type_info& type);

template <class T>
concept SceneClass = std::is_base_of_v<engine::Object, T>;

// `exact` wins whatever `loose` says, so a caller may pass a loose test that covers exact values
// too.
constexpr Fit Rank(bool exact, bool loose) {
    return exact ? Fit::Exact : loose ? Fit::Loose : Fit::No;
}

/// `Match` ranks a value, `Read` converts it or raises, and `Name` describes the type. This primary template serves
/// bound classes, which are read by reference and never from nil.
template <class T>
struct Convert {
    // A type that no specialisation takes ends up here; a pointer such as `int*` then stops the
    // build with this message.
    static_assert(std::is_class_v<T>, "this type cannot cross to scripts");
    static constexpr bool kByReference = true;

    static std::string Name() { return BoundName(typeid(T)); }
    static Fit Match(const Slot& slot) { return Rank(Find(slot), false); }
    // The reference leads to the object itself, not a copy, so changes made through it are seen by
    // the script.
    static T& Read(const Slot& slot) {
        T* object = Find(slot);
        if (!object)
            slot.Reject(Name());
        return *object;
    }

    /// Null unless the value is a live scene object of exactly this class.
    static T* ReadFast(lua_State* lua, int index)
        requires SceneClass<T>
    {
        engine::Object* object = Slot::SceneObjectAt(lua, index);
        return object && &typeid(*object) == &typeid(T) ? static_cast<T*>(object) : nullptr;
    }

    // Comparing `type_info` addresses settles an exact class without a `dynamic_cast`. A mismatch
    // is not a refusal: a subclass goes on to the cast, which also turns a null object into null.
    static T* Find(const Slot& slot) {
        if constexpr (SceneClass<T>) {
            engine::Object* object = slot.SceneObject();
            return object && &typeid(*object) == &typeid(T) ? static_cast<T*>(object) : dynamic_cast<T*>(object);
        } else {
            return static_cast<T*>(slot.Unbox(typeid(T)));
        }
    }
};

template <>
struct Convert<bool> {
    static std::string Name() { return "boolean"; }
    // Nil can stand for a boolean, but an overload that takes it exactly, such as one with an
    // optional, ranks higher.
    static Fit Match(const Slot& slot) { return Rank(slot.GetKind() == Slot::Kind::Bool, slot.IsNil()); }
    static bool Read(const Slot& slot) { return slot.Bool(); }
};

template <std::floating_point T>
struct Convert<T> {
    static std::string Name() { return "number"; }
    // Nothing is loose here: nil and numeric text give `No`.
    static Fit Match(const Slot& slot) { return Rank(slot.GetKind() == Slot::Kind::Number, false); }
    static T Read(const Slot& slot) { return static_cast<T>(slot.Number()); }
};

// `bool` is integral as well, but its full specialisation above takes precedence.
template <std::integral T>
struct Convert<T> {
    // A Lua number is a double and holds integers exactly only up to 2^53, so 64-bit types also
    // accept a wide integer.
    static constexpr bool kWide = sizeof(T) == sizeof(int64_t);

    static std::string Name() { return kWide ? "int64" : "integer"; }
    static Fit Match(const Slot& slot) {
        // A number is exact if it survives the conversion. For an `int32_t`, 3 ranks `Exact`,
        // while 3.5 reads as 3, differs from the original and ranks `Loose`, so an overload taking
        // a `double` beats it.
        if (slot.GetKind() == Slot::Kind::Number)
            return Rank(static_cast<double>(Read(slot)) == slot.Number(), true);
        return kWide && slot.WideInteger() ? Rank(slot.GetKind() == Slot::Kind::Native, true) : Fit::No;
    }
    static T Read(const Slot& slot) {
        // Plain numbers skip this even for 64-bit types; `WideInteger` is asked only about other
        // kinds of value.
        if (kWide && slot.GetKind() != Slot::Kind::Number)
            if (const std::optional<int64_t> wide = slot.WideInteger())
                return static_cast<T>(*wide);
        return Truncate<T>(slot.Number());
    }
};

template <class T>
    requires std::is_enum_v<T>
struct Convert<T> : Convert<std::underlying_type_t<T>> {
    // Ranking and name come from the underlying integer. The value is not compared with the
    // enumerators, so code that switches on it can meet others.
    static T Read(const Slot& slot) { return static_cast<T>(Convert<std::underlying_type_t<T>>::Read(slot)); }
};

template <class T>
    requires(std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>)
struct Convert<T> {
    static std::string Name() { return "string"; }
    static Fit Match(const Slot& slot) {
        return Rank(slot.GetKind() == Slot::Kind::Text, slot.IsNil() || slot.GetKind() == Slot::Kind::Number);
    }
    // A `string_view` does not own its characters and depends on the Lua string staying alive;
    // take `std::string` to keep the text.
    static T Read(const Slot& slot) { return T(slot.Text()); }
    static std::optional<T> ReadFast(lua_State* lua, int index) {
        if (const std::optional<std::string_view> text = Slot::TextAt(lua, index))
            return T(*text);
        return std::nullopt;
    }
};

template <>
struct Convert<Value> {
    static std::string Name() { return "any"; }
    // Accepts anything, nil included, but only as `Loose`, so an overload with a more specific
    // type wins when it fits exactly.
    static Fit Match(const Slot&) { return Fit::Loose; }
    static Value Read(const Slot& slot) { return slot.ToValue(); }
};

template <>
struct Convert<Slot> : Convert<Value> {
    // Passes on the stack position without converting the value, so the slot must not be kept
    // after the call.
    static Slot Read(const Slot& slot) { return slot; }
};

template <class T>
    requires std::is_base_of_v<Handle, T>
struct Convert<T> {
    static constexpr Slot::Kind kKind = std::is_same_v<T, Table> ? Slot::Kind::Table : Slot::Kind::Function;

    static std::string Name() { return kKind == Slot::Kind::Table ? "table" : "function"; }
    static Fit Match(const Slot& slot) { return Rank(slot.GetKind() == kKind, slot.IsNil()); }
    static T Read(const Slot& slot) {
        // The check has to come first, because the constructor of `Handle` turns a value of the
        // wrong type into an empty handle without an error. Nil passes as `Loose` and gives an
        // empty handle.
        if (Match(slot) == Fit::No)
            slot.Reject(Name());
        return T(slot.ToValue());
    }
};

template <class T>
struct Convert<std::optional<T>> {
    static std::string Name() { return Convert<T>::Name() + "?"; }
    // Nil is settled before asking the inner converter, which may rank it lower or refuse it:
    // `bool` says `Loose`, `float` says `No`.
    static Fit Match(const Slot& slot) { return slot.IsNil() ? Fit::Exact : Convert<T>::Match(slot); }
    static std::optional<T> Read(const Slot& slot) {
        return slot.IsNil() ? std::nullopt : std::optional<T>(Convert<T>::Read(slot));
    }
};

/// Nil and a destroyed object give an empty handle.
template <class T>
struct Convert<Ref<T>> {
    static std::string Name() { return Convert<T>::Name(); }
    static Fit Match(const Slot& slot) { return Rank(Convert<T>::Find(slot), IsAbsent(slot)); }
    static Ref<T> Read(const Slot& slot) { return IsAbsent(slot) ? nullptr : &Convert<T>::Read(slot); }
    // A destroyed object is still a scene object but no longer yields a pointer. That tells it
    // from a live object of the wrong class, which is not absent and makes `Read` raise.
    static bool IsAbsent(const Slot& slot) { return slot.IsNil() || (slot.IsSceneObject() && !slot.SceneObject()); }
};

/// Never null, so that no script can make native code follow a null pointer. To accept nil, bind the parameter with
/// the default `nullptr` or take an optional.
template <class T>
struct Convert<std::shared_ptr<T>> {
    using Pointee = Convert<std::remove_const_t<T>>;

    static std::string Name() { return Pointee::Name(); }
    static Fit Match(const Slot& slot) { return Pointee::Match(slot); }
    static std::shared_ptr<T> Read(const Slot& slot) {
        T& object = Pointee::Read(slot);
        // The aliasing constructor shares ownership with the box but points at the object, so
        // whatever the box owns stays alive as long as the result does.
        return {slot.BoxOwner(), &object};
    }
};

template <class T>
struct Convert<std::vector<T>> {
    static_assert(!std::is_same_v<T, std::string_view>, "the elements leave the stack: take std::string");

    static std::string Name() { return Convert<T>::Name() + "[]"; }
    static Fit Match(const Slot& slot) {
        if (!slot.IsList())
            return Rank(false, slot.IsNil());
        // The weakest element decides: for integers, `{1, 2, 2.5}` is `Loose` because of 2.5, and
        // one unsuitable element makes it `No`. This needs the enumerators of `Fit` in ascending
        // order. An empty list says nothing about its type and is `Loose`.
        std::optional<Fit> fit;
        slot.ForEachElement(
            [&](const Slot& element) { fit = std::min(fit.value_or(Fit::Exact), Convert<T>::Match(element)); });
        return fit.value_or(Fit::Loose);
    }
    static std::vector<T> Read(const Slot& slot) {
        std::vector<T> list;
        slot.ForEachElement([&](const Slot& element) { list.push_back(Convert<T>::Read(element)); });
        return list;
    }
};

template <class T>
concept MapClass = requires { typename T::mapped_type; };

template <MapClass T>
struct Convert<T> {
    using Key = Convert<typename T::key_type>;
    using Mapped = Convert<typename T::mapped_type>;

    static std::string Name() { return "{" + Key::Name() + ": " + Mapped::Name() + "}"; }
    // Entries are not examined, unlike the elements of a list, so an unsuitable key or value only
    // comes to light in `Read`.
    static Fit Match(const Slot& slot) { return Rank(slot.IsMap(), slot.IsNil()); }
    static T Read(const Slot& slot) {
        T map;
        // Keys that read alike share an entry: with integer keys, 1 and 1.5 both become 1 and the
        // one visited last stays.
        slot.ForEachPair([&](const Slot& key, const Slot& value) { map[Key::Read(key)] = Mapped::Read(value); });
        return map;
    }
};

/// A proxy gives its own table; a Lua table gives a new one, in which inner tables stay script tables.
template <>
struct Convert<Params> {
    static std::string Name() { return "Hashtable"; }
    static Fit Match(const Slot& slot) { return Rank(slot.IsMap(), slot.IsNil()); }
    static Params Read(const Slot& slot);
};

// A type added here also needs its members in `FromTable` and an instantiation in `convert.cpp`.
template <class T>
concept MathsValue = std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                     std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> || std::is_same_v<T, Rect>;

/// The bound value or a plain table of its members. 2D and 3D vectors convert.
template <MathsValue T>
struct Convert<T> {
    static std::string Name() { return BoundName(typeid(T)); }
    static Fit Match(const Slot& slot);
    static T Read(const Slot& slot);
};

// Declared early because the callback and delegate converters below use it before its definition.
template <class T>
Value ToScript(const T& value);

/// A script function as an entry of a delegate.
template <class Result, class... Args>
struct ScriptCallback {
    // Turns false when the Lua state closes or the keeper of the function dies.
    bool IsAlive() const { return static_cast<bool>(m_function); }
    bool operator==(const ScriptCallback& other) const { return m_function == other.m_function; }

    Result operator()(Args... args) const {
        const std::array<Value, sizeof...(Args)> arguments{ToScript(args)...};
        if constexpr (std::is_void_v<Result>) {
            m_function.CallWith(arguments, {});
        } else {
            std::optional<Result> result;
            m_function.CallWith(arguments, [&](const Slot& slot) {
                // Only the first result counts, and nil gives a default `Result`; further ones are
                // ignored.
                if (!result)
                    result = slot.IsNil() ? Result{} : Convert<Result>::Read(slot);
            });
            // Also reached without any result, when the function returns nothing or its state is
            // closed: an `int` is then 0.
            return result.value_or(Result{});
        }
    }

    Function m_function;
};

template <class Result, class... Args>
struct Convert<Delegate<Result(Args...)>> {
    using Type = Delegate<Result(Args...)>;
    using Callback = ScriptCallback<Result, Args...>;

    // `Delegate<void(int, float)>` is named `function(integer, number)`.
    static std::string Name() {
        std::string names;
        ((names += (names.empty() ? "" : ", ") + Convert<std::decay_t<Args>>::Name()), ...);
        return "function(" + names + ")";
    }
    static Fit Match(const Slot& slot) { return Native(slot) ? Fit::Exact : Convert<Function>::Match(slot); }
    static Type Read(const Slot& slot) {
        // A native delegate that went to a script comes back as itself, not wrapped in a second
        // layer of Lua calls.
        if (const Type* native = Native(slot))
            return *native;
        return slot.IsNil() ? Type() : Type(Callback{Convert<Function>::Read(slot)});
    }

    static Value Write(const Type& delegate) {
        // Undoes `Read`: a delegate made from a script function gives that same function back.
        if (const Callback* callback = delegate.template Target<Callback>())
            return callback->m_function;
        if (!delegate)
            return {};
        const auto call = [delegate](lua_State* lua) {
            return Call(delegate, lua, std::index_sequence_for<Args...>());
        };
        // The proxy carries the delegate twice: captured in the function that Lua calls, and boxed
        // so that `Native` can find it again.
        return std::make_shared<CallableProxy>(call, engine::Boxed::Of(std::make_shared<Type>(delegate)));
    }

private:
    static const Type* Native(const Slot& slot) {
        const auto* proxy = static_cast<const CallableProxy*>(slot.Unbox(typeid(CallableProxy)));
        // Null for a delegate of another signature. The raw pointer outlasts these temporaries
        // because the proxy owns the box.
        return proxy ? Value(proxy->m_delegate).Unbox<Type>().get() : nullptr;
    }

    template <size_t... Index>
    static int Call(const Type& delegate, lua_State* lua, std::index_sequence<Index...>) {
        // Lua passes the called proxy as argument 1, so parameter 0 is read from index 2. The
        // braces make the reads run from left to right, and the tuple keeps the converted values
        // alive during the call.
        [[maybe_unused]] std::tuple<std::decay_t<Args>...> arguments{
            Convert<std::decay_t<Args>>::Read(Slot(lua, Index + 2))...};
        if constexpr (std::is_void_v<Result>)
            delegate(std::get<Index>(arguments)...);
        else
            Push(lua, ToScript(delegate(std::get<Index>(arguments)...)));
        // As a number of results: 0 for void, otherwise 1.
        return !std::is_void_v<Result>;
    }
};

/// A script function as a delegate of the given type.
template <class DelegateType>
DelegateType AsDelegate(Function function) {
    return typename Convert<DelegateType>::Callback{std::move(function)};
}

/// `Value::From`, and also maps, delegates and the largest unsigned integers.
template <class T>
Value ToScript(const T& value) {
    if constexpr (engine::kIsA<T, Delegate>) {
        return Convert<T>::Write(value);
    } else if constexpr (engine::kIsA<T, std::optional>) {
        return value ? ToScript(*value) : Value();
    } else if constexpr (engine::kIsA<T, std::vector>) {
        Value::List list;
        for (const typename T::value_type& element : value)
            list.push_back(ToScript(element));
        return list;
    } else if constexpr (MapClass<T>) {
        const auto proxy = std::make_shared<MapProxy>();
        // Entries are filed under the key's text, with the converted key stored beside the value
        // so that its type is not lost.
        for (const auto& [key, mapped] : value)
            proxy->m_entries.Set(ToScript(key).ToString(), {ToScript(key), ToScript(mapped)});
        return proxy;
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        // Values up to 2^63 - 1 stay positive and go out as they are. Larger ones turn negative,
        // 2^64 - 1 becoming -1, and travel as the same bits in a `WideInteger`.
        const auto bits = static_cast<int64_t>(value);
        return bits >= 0 ? Value(bits) : Value::From(WideInteger{bits, true});
    } else if constexpr (SceneClass<T>) {
        // The script gets a reference to this very object, not a copy; `Ref` needs the pointer
        // without const.
        return Ref(const_cast<T*>(&value));
    } else {
        return Value::From(value);
    }
}

/// Gives the number of results: a pair or tuple is several.
template <class T>
int PushResult(lua_State* lua, const T& value) {
    if constexpr (engine::kIsA<T, std::tuple> || engine::kIsA<T, std::pair>) {
        // The fold pushes from left to right, so the pair (1, "a") gives the script 1 first and
        // then "a".
        std::apply([lua](const auto&... element) { (Push(lua, ToScript(element)), ...); }, value);
        return std::tuple_size_v<T>;
    } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, int32_t>) {
        // These fit a Lua number without the detour through `Value`; an `int64_t` may not, and
        // takes the branch below.
        PushNumber(lua, value);
    } else {
        Push(lua, ToScript(value));
    }
    return 1;
}

}  // namespace kavo::script
