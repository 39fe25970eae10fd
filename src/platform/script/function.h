#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/value.h"

/// Script functions and tables, as native code holds them. Each keeps its Lua value from being collected, compares
/// by identity, and is false when empty and once its state has been closed. They convert to and from `Value`.
namespace kavo::script {

class Slot;

/// A script raised an error. The message ends with the script's stack.
struct ScriptError : Error {
    /// `placed` when the message already begins with where the script stood, as Lua's own errors do.
    explicit ScriptError(const std::string& message, bool placed = false)
        : Error("ScriptError", message), m_placed(placed) {}

    bool m_placed;
};

namespace detail {
struct Anchor;
}

class Handle {
public:
    explicit operator bool() const;
    /// True when it held a value of a state that is now closed.
    bool IsStale() const { return m_anchor && !*this; }
    bool operator==(const Handle&) const = default;
    operator Value() const;

protected:
    Handle() = default;
    Handle(const Value& value, int lua_type);

    std::shared_ptr<detail::Anchor> m_anchor;
};

class Function : public Handle {
public:
    Function() = default;
    Function(std::nullptr_t) {}
    /// Empty when `value` is not a script function.
    explicit Function(const Value& value);

    /// Gives all results; raises `ScriptError`. A function that is false is not called and gives none.
    template <class... Args>
    std::vector<Value> Call(const Args&... args) const {
        const std::array<Value, sizeof...(Args)> arguments{Value::From(args)...};
        return CallWith(arguments);
    }
    std::vector<Value> CallWith(std::span<const Value> arguments) const;
    void CallWith(std::span<const Value> arguments, const std::function<void(const Slot&)>& take_result) const;
};

/// A table that is false reads as empty.
class Table : public Handle {
public:
    Table() = default;
    Table(std::nullptr_t) {}
    /// Empty when `value` is not a script table.
    explicit Table(const Value& value);

    /// As a script would index it, so metatables count.
    Value Get(const Value& key) const;
    void Set(const Value& key, const Value& value) const;
    /// The values at 1, 2, ... up to the table's length.
    std::vector<Value> Elements() const;
    std::vector<std::pair<Value, Value>> Pairs() const;
};

/// What Lua's `type` gives for the value.
std::string_view TypeName(const Value& value);

}  // namespace kavo::script
