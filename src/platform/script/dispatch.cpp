#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "platform/script/lua_api.h"

/// From a script's call to the right overload, and from native objects to their proxies.
namespace kavo::script::detail {
namespace {

/// Negative when the arguments do not suit. An overload that takes just that many always beats one that does not.
int Score(lua_State* lua, const Overload& overload) {
    constexpr int kCountFits = 1000;
    const auto given = static_cast<size_t>(lua_gettop(lua));
    const size_t count = overload.m_parameters.size();
    if (given > count)
        return -1;

    bool count_fits = true;
    int score = given == count;
    for (size_t i = 0; i < count; ++i) {
        const Parameter& parameter = overload.m_parameters[i];
        const Slot slot(lua, static_cast<int>(i) + 1);
        const bool may_be_nil = parameter.m_is_optional || i + overload.m_defaults.size() >= count;
        const Fit fit = slot.IsNil() && may_be_nil ? Fit::Exact : parameter.m_match(slot);
        if (fit == Fit::No)
            return -1;
        if (i < given)
            score += 2 * static_cast<int>(fit);
        else
            count_fits &= may_be_nil;
    }
    return score + (count_fits ? kCountFits : 0);
}

const Overload& Choose(lua_State* lua, const Member& member) {
    const Overload* best = nullptr;
    int best_score = -1;
    for (const Overload& overload : member.m_overloads) {
        if (const int score = Score(lua, overload); score > best_score) {
            best = &overload;
            best_score = score;
        }
    }
    if (best)
        return *best;
    std::string types;
    for (int i = 1; i <= lua_gettop(lua); ++i)
        types += fmt::format("{}{}", i > 1 ? ", " : "", luaL_typename(lua, i));
    throw TypeError(fmt::format("no overload takes ({})", types));
}

/// Whether a member's call may keep script values in an object, decided when the member is installed.
enum class Keeping {
    /// Neither its object's class keeps values, nor does any overload make an object that does.
    Never,
    /// Its object's class keeps values, or its events are kept by their owner, or it may make such an object.
    Always,
    /// A static function, whose first argument may be any object.
    ByArguments,
};

/// The upvalue of an installed member.
struct Installed {
    const Member* m_member;
    Keeping m_keeping;
};

int CallMember(lua_State* lua) {
    const auto [member_pointer, keeping] = *static_cast<const Installed*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const Member& member = *member_pointer;
    try {
        const Overload& overload = member.m_overloads.size() == 1 ? member.m_overloads.front() : Choose(lua, member);
        if (keeping == Keeping::Always || (keeping == Keeping::ByArguments && MayKeep(lua, overload)))
            return Interpreter::Of(lua).CallKeeping(lua, overload);
        return overload.m_invoke(lua, overload);
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& error) {
        throw Error(fmt::format("{}: {}", member.m_full_name, error.what()));
    }
}

int CallProxy(lua_State* lua) {
    return Convert<CallableProxy>::Read(Slot(lua, 1)).m_call(lua);
}

int ReleaseBox(lua_State* lua) {
    if (Box* box = BoxAt(lua, 1)) {
        if (box->m_keeper)
            box->m_keeper->m_alive = false;
        *box = {};
    }
    return 0;
}

/// `self` is the class whose objects the member is called on, null for a static function.
Keeping KeepingOf(const Member& member, const Binding* self) {
    if (!self)
        return Keeping::ByArguments;
    const bool kept = self->m_keeps_values || (self->m_type && *self->m_type == typeid(EventProxy));
    const bool makes = std::ranges::any_of(member.m_overloads, MakesKeeping);
    return kept || makes ? Keeping::Always : Keeping::Never;
}

/// Adds to the table on top of the stack.
void SetMember(lua_State* lua, const std::string& name, const Member& member, const Binding* self) {
    std::construct_at(static_cast<Installed*>(lua_newuserdata(lua, sizeof(Installed))),
                      Installed{&member, KeepingOf(member, self)});
    lua_pushcclosure(lua, Trampoline<CallMember>, 1);
    lua_setfield(lua, -2, name.c_str());
}

void SetMembers(lua_State* lua, const Members& members, const Binding* self) {
    for (const auto& [name, member] : members)
        SetMember(lua, name, member, self);
}

/// A class has the static functions of its bases too, but makes only objects of its own: its own members, set after
/// these, come first.
void SetInheritedStatics(lua_State* lua, const Binding& binding) {
    const Binding* base = Bindings().BaseOf(binding);
    if (!base)
        return;
    SetInheritedStatics(lua, *base);
    SetMembers(lua, base->m_statics, nullptr);
    lua_pushnil(lua);
    lua_setfield(lua, -2, "New");
}

/// `self` is null for static members, else the class whose objects they are called on.
void SetInherited(lua_State* lua, const Binding* binding, Members Binding::* members, const Binding* self) {
    if (!binding)
        return;
    SetInherited(lua, Bindings().BaseOf(*binding), members, self);
    SetMembers(lua, binding->*members, self);
}

}  // namespace

void Interpreter::InstallBindings() {
    lua_State* lua = Lua();
    for (const auto& [name, binding] : Bindings().All()) {
        const StackGuard guard(lua);
        PushHelper(lua, "install");
        lua_pushstring(lua, name.c_str());
        lua_newtable(lua);
        SetInheritedStatics(lua, binding);
        // Methods in the class table are reached as `Class.Method(object, ...)`, with any object.
        SetMembers(lua, binding.m_methods, nullptr);
        SetMembers(lua, binding.m_statics, nullptr);
        for (const auto& [constant, value] : binding.m_constants) {
            Push(lua, value);
            lua_setfield(lua, -2, constant.c_str());
        }
        for (const auto members : {&Binding::m_static_getters, &Binding::m_static_setters}) {
            lua_newtable(lua);
            SetInherited(lua, &binding, members, nullptr);
        }
        Call(4);
    }
}

void Interpreter::PushMetatable(lua_State* lua, const Binding* binding) {
    if (!m_metatables.contains(binding)) {
        PushHelper(lua, "metatable");
        lua_pushstring(lua, binding ? binding->m_name.c_str() : "object");
        for (const auto members : {&Binding::m_methods, &Binding::m_getters, &Binding::m_setters}) {
            lua_newtable(lua);
            SetInherited(lua, binding, members, binding);
        }
        if (binding && binding->m_is_instance)
            lua_pushnil(lua);
        else
            lua_pushcfunction(lua, Trampoline<ReleaseBox>);
        if (lua_pcall(lua, 5, 1, 0) != 0)
            throw ScriptError("stack overflow");
        if (binding && binding == Bindings().Find(typeid(CallableProxy))) {
            lua_pushcfunction(lua, Trampoline<CallProxy>);
            lua_setfield(lua, -2, "__call");
        }
        m_metatables[binding] = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    lua_rawgeti(lua, LUA_REGISTRYINDEX, m_metatables[binding]);
}

namespace {

/// Lua's collector runs by what Lua allocates. A new proxy of a large native value advances it as far as allocating
/// that value in Lua would have, so that dropped ones are collected before their buffers pile up.
void AdvanceCollector(lua_State* lua, const Box& box) {
    constexpr size_t kKilobyte = 1024;
    if (!box.m_class || !box.m_class->m_native_size || !box.m_instance)
        return;
    const size_t kilobytes = box.m_class->m_native_size(box.m_instance) / kKilobyte;
    if (kilobytes > 0)
        lua_gc(lua, LUA_GCSTEP, static_cast<int>(std::min<size_t>(kilobytes, INT_MAX)));
}

}  // namespace

// Takes the cache key from the top of the stack; a nil key means no caching.
void Interpreter::PushProxy(lua_State* lua, Box box) {
    Reserve(lua, 12);
    const int key = lua_gettop(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, m_proxies);
    lua_pushvalue(lua, key);
    lua_rawget(lua, -2);
    const auto* cached = static_cast<const Box*>(lua_touserdata(lua, -1));
    if (!cached || cached->m_class != box.m_class) {
        lua_pop(lua, 1);
        AdvanceCollector(lua, box);
        PushMetatable(lua, box.m_class);
        std::construct_at(static_cast<Box*>(lua_newuserdata(lua, sizeof(Box))), std::move(box));
        lua_insert(lua, -2);
        lua_setmetatable(lua, -2);
        if (!lua_isnil(lua, key)) {
            lua_pushvalue(lua, key);
            lua_pushvalue(lua, -2);
            lua_rawset(lua, key + 1);
        }
    }
    lua_replace(lua, key);
    lua_settop(lua, key);
}

void Interpreter::PushSceneObject(lua_State* lua, Ref<engine::Object> object) {
    if (!object)
        return lua_pushnil(lua);
    const engine::Object& instance = *object;
    const auto [known, is_new] = m_scene_classes.try_emplace(typeid(instance));
    if (is_new)
        known->second = Bindings().ClassOf(instance);
    lua_pushnumber(lua, instance.InstanceId());
    PushProxy(lua, {.m_class = known->second, .m_scene_object = object});
}

void Interpreter::PushBoxed(lua_State* lua, const engine::Boxed& boxed) {
    if (*boxed.m_type == typeid(Anchor))
        return PushAnchored(lua, *static_cast<const Anchor*>(boxed.m_object.get()));

    Box box{.m_boxed = boxed, .m_instance = boxed.m_whole};
    box.m_class = boxed.m_whole ? Bindings().Find(*boxed.m_whole_type) : nullptr;
    if (!box.m_class) {
        box.m_class = Bindings().Find(*boxed.m_type);
        box.m_instance = boxed.m_object.get();
    }
    if (!box.m_class || box.m_class->m_is_value)
        lua_pushnil(lua);
    else
        lua_pushlightuserdata(lua, box.m_instance);
    PushProxy(lua, std::move(box));
}

}  // namespace kavo::script::detail
