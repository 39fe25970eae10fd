#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "base/error.h"
#include "platform/engine/value.h"

struct lua_State;

namespace kavo::script {

namespace detail {
struct Box;
}

/// One value on the Lua stack. The readers raise `TypeError`; none raises a Lua error.
class Slot {
public:
    /// `Native` is a proxy made by the binder.
    enum class Kind { Nil, Bool, Number, Text, Table, Function, Native, Other };

    /// `index` is absolute; beyond the top it reads as nil.
    Slot(lua_State* lua, int index);

    /// Without making a slot, for the commonest arguments: the live scene object of a proxy, or null; the text of a
    /// string or number, or nothing. Anything else goes the general way.
    static engine::Object* SceneObjectAt(lua_State* lua, int index);
    static std::optional<std::string_view> TextAt(lua_State* lua, int index);

    Kind GetKind() const { return m_kind; }
    bool IsNil() const { return m_kind == Kind::Nil; }
    [[noreturn]] void Reject(std::string_view wanted) const;
    /// Raises the error again, naming this slot as an argument by its position: "bad argument #2: ...".
    [[noreturn]] void RejectAsArgument(const TypeError& error) const;

    bool Bool() const;
    double Number() const;
    /// Good while the value is on the stack. A number is formatted; nil is empty.
    std::string_view Text() const;
    /// From a boxed 64-bit integer or a decimal text.
    std::optional<int64_t> WideInteger() const;
    Value ToValue() const;

    bool IsSceneObject() const;
    /// Null also when the object has been destroyed.
    engine::Object* SceneObject() const;
    /// The boxed object as a `type`, or null.
    void* Unbox(const std::type_info& type) const;
    const std::shared_ptr<void>& BoxOwner() const;

    /// A table, or a proxy of that sort.
    bool IsList() const;
    bool IsMap() const;
    void ForEachElement(const std::function<void(const Slot&)>& visit) const;
    void ForEachPair(const std::function<void(const Slot& key, const Slot& value)>& visit) const;
    /// A number in a plain table, by name or else by position.
    std::optional<float> Member(const char* name, int position) const;

private:
    lua_State* m_lua;
    int m_index;
    Kind m_kind;
    const detail::Box* m_box = nullptr;
};

void Push(lua_State* lua, const Value& value);
void PushNumber(lua_State* lua, double number);

/// An integer that a Lua number cannot hold exactly.
struct WideInteger {
    int64_t m_bits = 0;
    bool m_unsigned = false;
};

/// A map as scripts see it: a snapshot, found by the text of the key.
struct MapProxy {
    OrderedMap<std::string, std::pair<Value, Value>> m_entries;
};

/// A native delegate as scripts see it.
struct CallableProxy {
    /// Arguments start at stack index 2. Gives the number of results.
    std::function<int(lua_State*)> m_call;
    engine::Boxed m_delegate;
};

/// An event as scripts see it.
struct EventProxy {
    std::function<void(const Slot& listener, bool add)> m_edit;
    /// The object whose event it is, which keeps the listeners if its class keeps script values.
    const void* m_owner = nullptr;
};

}  // namespace kavo::script
