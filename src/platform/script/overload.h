#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "platform/script/convert.h"

/// One native function made callable from Lua, with its types deduced. Bindings use this through module.h.
namespace kavo::script {

struct Parameter {
    Fit (*m_match)(const Slot&);
    std::string (*m_name)();
    /// It is also a further result.
    bool m_is_out;
    /// It may be left off the end of the arguments.
    bool m_is_optional;
};

struct Overload {
    static constexpr size_t kCallableSize = 4 * sizeof(void*);

    /// Converts the arguments, calls, and gives the number of results.
    int (*m_invoke)(lua_State*, const Overload&);
    std::span<const Parameter> m_parameters;
    std::string (*m_result_name)();
    /// The class of the shared object that it gives, if it gives one.
    const std::type_info* m_result_class;
    /// For the last parameters; used for nil too.
    std::vector<Value> m_defaults;
    alignas(std::max_align_t) std::byte m_callable[kCallableSize];
};

namespace detail {

template <class Arg>
struct Argument {
    using Type = std::remove_cvref_t<Arg>;
    static constexpr bool kByReference = requires { Convert<Type>::kByReference; };
    static constexpr bool kIsOut = std::is_same_v<Arg, Type&> && !kByReference;
    using Stored = std::conditional_t<kByReference && std::is_reference_v<Arg>, Type&, Type>;
    using Passed = std::conditional_t<std::is_reference_v<Arg>, Type&, Type&&>;

    static constexpr Parameter kParameter{&Convert<Type>::Match, &Convert<Type>::Name, kIsOut,
                                          kIsOut || engine::kIsA<Type, std::optional>};

    static Stored Read(lua_State* lua, int index, const Value* fallback) {
        // The commonest arguments, given as they should be, are read without a slot.
        if constexpr (requires { Convert<Type>::ReadFast(lua, index); })
            if (auto fast = Convert<Type>::ReadFast(lua, index))
                return *fast;
        return Read(Slot(lua, index), fallback);
    }

    static Stored Read(const Slot& slot, const Value* fallback) {
        if constexpr (!kByReference && std::is_default_constructible_v<Type>) {
            if ((fallback || kIsOut) && slot.IsNil())
                return fallback && !fallback->IsNil() ? FromDefault(*fallback) : Type{};
        }
        try {
            return Convert<Type>::Read(slot);
        } catch (const TypeError& error) {
            slot.RejectAsArgument(error);
        }
    }

    static Type FromDefault(const Value& value) {
        if constexpr (std::is_same_v<Type, std::string_view>)
            return value.AsText();
        else if constexpr (std::is_trivially_copyable_v<Type> || MathsValue<Type> ||
                           std::is_convertible_v<std::string, Type>)
            return value.To<Type>();
        else
            throw TypeError("this parameter's only default can be nullptr");
    }

    static int PushIfOut([[maybe_unused]] lua_State* lua, [[maybe_unused]] const Type& value) {
        if constexpr (kIsOut)
            return PushResult(lua, value);
        return 0;
    }
};

template <class Result>
std::string ResultName() {
    if constexpr (std::is_void_v<Result>) {
        return {};
    } else if constexpr (engine::kIsA<Result, std::tuple> || engine::kIsA<Result, std::pair>) {
        std::string names;
        [&]<template <class...> class Group, class... Element>(Group<Element...>*) {
            ((names += (names.empty() ? "" : ", ") + ResultName<Element>()), ...);
        }(static_cast<Result*>(nullptr));
        return names;
    } else if constexpr (std::is_same_v<Result, const char*>) {
        return "string";
    } else {
        return Convert<std::remove_cv_t<std::remove_pointer_t<Result>>>::Name();
    }
}

template <class Callable, class Result, class... Args>
struct Thunk {
    static constexpr std::array<Parameter, sizeof...(Args)> kParameters{Argument<Args>::kParameter...};

    static int Invoke(lua_State* lua, const Overload& overload) {
        return InvokeWith(lua, overload, std::index_sequence_for<Args...>());
    }

    template <size_t... Index>
    static int InvokeWith([[maybe_unused]] lua_State* lua, const Overload& overload, std::index_sequence<Index...>) {
        const Callable& callable = *std::launder(reinterpret_cast<const Callable*>(overload.m_callable));
        [[maybe_unused]] const size_t first_default = sizeof...(Args) - overload.m_defaults.size();
        [[maybe_unused]] std::tuple<typename Argument<Args>::Stored...> arguments{
            Argument<Args>::Read(lua, static_cast<int>(Index + 1),
                                 Index < first_default ? nullptr : &overload.m_defaults[Index - first_default])...};

        int results = 0;
        if constexpr (std::is_void_v<Result>)
            std::invoke(callable, static_cast<typename Argument<Args>::Passed>(std::get<Index>(arguments))...);
        else
            results = PushResult(
                lua,
                std::invoke(callable, static_cast<typename Argument<Args>::Passed>(std::get<Index>(arguments))...));
        ((results += Argument<Args>::PushIfOut(lua, std::get<Index>(arguments))), ...);
        return results;
    }
};

template <class Result, class... Args, class Callable>
Overload Erase(Callable callable) {
    static_assert(std::is_trivially_copyable_v<Callable> && sizeof(Callable) <= Overload::kCallableSize,
                  "bind functions, members and lambdas that capture next to nothing");
    static_assert(!std::is_same_v<Result, Routine>, "bind a lambda that starts the routine");
    using Bound = Thunk<Callable, Result, Args...>;
    using Plain = std::remove_cvref_t<Result>;
    const std::type_info* result_class = nullptr;
    if constexpr (engine::kIsA<Plain, std::shared_ptr>)
        result_class = &typeid(std::remove_const_t<typename Plain::element_type>);
    Overload overload{&Bound::Invoke, Bound::kParameters, &ResultName<Plain>, result_class, {}, {}};
    std::construct_at(reinterpret_cast<Callable*>(overload.m_callable), callable);
    return overload;
}

// `Self` is the bound class, which may have inherited the member from a base that scripts do not know.
template <class Self, class Result, class... Args>
Overload MakeOverload(Result (*function)(Args...)) {
    return Erase<Result, Args...>(function);
}
template <class Self, class Result, class Owner, class... Args>
Overload MakeOverload(Result (Owner::*method)(Args...)) {
    return Erase<Result, Self&, Args...>(method);
}
template <class Self, class Result, class Owner, class... Args>
Overload MakeOverload(Result (Owner::*method)(Args...) const) {
    return Erase<Result, const Self&, Args...>(method);
}
template <class Self, class Lambda>
    requires std::is_class_v<Lambda>
Overload MakeOverload(Lambda lambda) {
    // As plain functions, lambdas of one signature share one thunk.
    if constexpr (requires { +lambda; })
        return MakeOverload<Self>(+lambda);
    else
        return [&]<class Result, class... Args>(Result (Lambda::*)(Args...) const) {
            return Erase<Result, Args...>(lambda);
        }(&Lambda::operator());
}

}  // namespace detail

/// Chooses one of several C++ overloads by its parameters: `Pick<int32_t, bool>(&Door::Open)`.
template <class... Args>
struct Picker {
    template <class Result>
    constexpr auto operator()(Result (*function)(Args...)) const {
        return function;
    }
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*method)(Args...)) const {
        return method;
    }
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*method)(Args...) const) const {
        return method;
    }
};
template <class... Args>
inline constexpr Picker<Args...> Pick;

}  // namespace kavo::script
