/*
 * Lets C++ hold Lua functions and tables and use them later. A handle stores only an anchor; each
 * operation locks the interpreter through it, pushes the anchored value, works on the stack and
 * lets a guard clean up. Once the state is closed, operations do nothing and give empty results.
 */
#include "platform/script/function.h"

#include "platform/script/lua_api.h"

namespace kavo::script {
namespace {

using detail::Anchor;
using detail::Interpreter;

/// Runs `work` with the anchored value on top of the stack, unless the state is closed.
template <class Work>
void WithValue(const std::shared_ptr<Anchor>& anchor, Work work) {
    // Holding this pointer keeps the interpreter alive until the work is done, even if a script
    // drops its last other owner.
    const std::shared_ptr<Interpreter> interpreter = anchor ? anchor->Lock() : nullptr;
    if (!interpreter)
        return;
    lua_State* lua = interpreter->Lua();
    const StackGuard guard(lua);
    interpreter->PushAnchored(lua, *anchor);
    work(*interpreter, lua);
}

void CallHelperOnTop(Interpreter& interpreter, const char* helper, std::initializer_list<Value> arguments) {
    lua_State* lua = interpreter.Lua();
    interpreter.PushHelper(lua, helper);
    // The stack goes from value, helper to helper, value; the arguments follow, hence one more
    // than their count in the call.
    lua_insert(lua, -2);
    for (const Value& argument : arguments)
        Push(lua, argument);
    interpreter.Call(CountOf(arguments) + 1);
}

}  // namespace

Handle::Handle(const Value& value, int lua_type) : m_anchor(value.Unbox<Anchor>()) {
    // A value of another type leaves the handle empty, so a `Function` made from a table tests
    // false.
    if (m_anchor && m_anchor->m_lua_type != lua_type)
        m_anchor = nullptr;
}

Handle::operator bool() const {
    // A value without a keeper depends on the open state alone.
    return m_anchor && m_anchor->m_link->m_open && (!m_anchor->m_keeper || m_anchor->m_keeper->m_alive);
}

Handle::operator Value() const {
    return m_anchor;
}

Function::Function(const Value& value) : Handle(value, LUA_TFUNCTION) {}

std::vector<Value> Function::CallWith(std::span<const Value> arguments) const {
    std::vector<Value> results;
    CallWith(arguments, [&](const Slot& slot) { results.push_back(slot.ToValue()); });
    return results;
}

void Function::CallWith(std::span<const Value> arguments, const std::function<void(const Slot&)>& take_result) const {
    WithValue(m_anchor, [&](Interpreter& interpreter, lua_State* lua) {
        // The function's own index: the call replaces function and arguments with the results, so
        // the first result lands here. With none, the top is below `first` and the loop does not
        // run.
        const int first = lua_gettop(lua);
        for (const Value& argument : arguments)
            Push(lua, argument);
        interpreter.Call(CountOf(arguments));
        for (int i = first, last = lua_gettop(lua); take_result && i <= last; ++i)
            take_result(Slot(lua, i));
    });
}

Table::Table(const Value& value) : Handle(value, LUA_TTABLE) {}

Value Table::Get(const Value& key) const {
    Value value;
    WithValue(m_anchor, [&](Interpreter& interpreter, lua_State* lua) {
        CallHelperOnTop(interpreter, "get", {key});
        value = TopSlot(lua).ToValue();
    });
    // Still nil if the state was closed and the work never ran.
    return value;
}

void Table::Set(const Value& key, const Value& value) const {
    WithValue(m_anchor,
              [&](Interpreter& interpreter, lua_State*) { CallHelperOnTop(interpreter, "set", {key, value}); });
}

std::vector<Value> Table::Elements() const {
    std::vector<Value> elements;
    WithValue(m_anchor, [&](Interpreter&, lua_State* lua) { elements = Convert<Value::List>::Read(TopSlot(lua)); });
    return elements;
}

std::vector<std::pair<Value, Value>> Table::Pairs() const {
    std::vector<std::pair<Value, Value>> pairs;
    WithValue(m_anchor, [&](Interpreter&, lua_State* lua) {
        TopSlot(lua).ForEachPair(
            [&](const Slot& key, const Slot& value) { pairs.emplace_back(key.ToValue(), value.ToValue()); });
    });
    return pairs;
}

std::string_view TypeName(const Value& value) {
    // Comes first because an anchored function or table would otherwise be reported as "userdata".
    // `lua_typename` does not use the state, so null will do.
    if (const auto anchor = value.Unbox<Anchor>())
        return lua_typename(nullptr, anchor->m_lua_type);
    if (value.GetKind() == Value::Kind::Bool)
        return "boolean";
    return value.IsNil() ? "nil" : value.IsNumber() ? "number" : value.IsText() ? "string" : "userdata";
}

}  // namespace kavo::script
