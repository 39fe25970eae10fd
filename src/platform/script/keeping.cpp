/*
 * Stores the script values passed to a bound member so that an object whose callback refers back
 * to it can still be collected. CallKeeping opens a scope for the call; meanwhile AnchorAt puts
 * values in the table of the object's keeper, or in the registry until the result shows which
 * object was made, and KeepIn then moves them. ScriptValues can add a registry hold on that table,
 * which keeps the proxy alive until it is released.
 */
#include "platform/script/lua_api.h"
#include "platform/script/script_values.h"

/// How objects of the classes bound with `KeepsScriptValues` keep the script values stored in them.
namespace kavo::script {
namespace detail {

/// The values that a member takes while it runs go to one object: the one it is called on when that is known, else
/// the one it makes, once it has been made.
struct Interpreter::KeepScope {
    // Null until an object is known; anchors made meanwhile go into the list below, which is weak
    // so that a value the member has dropped is not kept on.
    std::shared_ptr<Keeper> m_keeper;
    /// Anchored by the registry for the time being.
    std::vector<std::weak_ptr<Anchor>> m_fresh;
};

namespace {

bool Keeps(const Box* box) {
    return box && box->m_class && box->m_class->m_keeps_values;
}

bool IsEvent(const Box* box) {
    return box && box->m_class && box->m_class->m_type && *box->m_class->m_type == typeid(EventProxy) &&
           static_cast<const EventProxy*>(box->m_instance)->m_owner;
}

/// True when an argument is a value that an anchor would hold.
bool TakesScriptValues(lua_State* lua) {
    for (int i = 2, top = lua_gettop(lua); i <= top; ++i)
        if (const int type = lua_type(lua, i); type == LUA_TFUNCTION || type == LUA_TTABLE || type == LUA_TTHREAD)
            return true;
    return false;
}

}  // namespace

bool MakesKeeping(const Overload& overload) {
    const Binding* made = overload.m_result_class ? Bindings().Find(*overload.m_result_class) : nullptr;
    return made && made->m_keeps_values;
}

bool MayKeep(lua_State* lua, const Overload& overload) {
    const Box* self = BoxAt(lua, 1);
    return Keeps(self) || IsEvent(self) || MakesKeeping(overload);
}

std::shared_ptr<Anchor> Interpreter::AnchorAt(lua_State* lua, int index) {
    if (!m_keep_scope)
        return RootAnchorAt(lua, index);
    Reserve(lua, 4);
    ReleaseDropped(lua);
    KeepScope& scope = *m_keep_scope;
    if (!scope.m_keeper) {
        // Left out of m_anchors for now, since its key needs the id of a keeper that is not known
        // yet.
        std::shared_ptr<Anchor> anchor = MakeAnchor(lua, index, nullptr);
        scope.m_fresh.push_back(anchor);
        return anchor;
    }
    const auto key = std::pair(lua_topointer(lua, index), scope.m_keeper->m_id);
    if (const auto found = m_anchors.find(key); found != m_anchors.end())
        if (std::shared_ptr<Anchor> existing = found->second.lock())
            return existing;
    std::shared_ptr<Anchor> anchor = MakeAnchor(lua, index, scope.m_keeper);
    m_anchors[key] = anchor;
    return anchor;
}

// May leave the owner's proxy on top of the stack, so the caller must restore the height; a result
// of 0 leaves the stack as it was.
int Interpreter::KeepingProxy(lua_State* lua, int index) const {
    const Box* box = BoxAt(lua, index);
    if (Keeps(box))
        return index;
    if (!IsEvent(box))
        return 0;
    // An event keeps its listeners in its owner, whose proxy is found in the cache.
    const void* owner = static_cast<const EventProxy*>(box->m_instance)->m_owner;
    lua_rawgeti(lua, LUA_REGISTRYINDEX, m_proxies);
    lua_pushlightuserdata(lua, const_cast<void*>(owner));
    lua_rawget(lua, -2);
    lua_remove(lua, -2);
    // A collected proxy has left the weak cache: the lookup gives nil, BoxAt gives null, and the
    // answer is 0.
    if (Keeps(BoxAt(lua, -1)))
        return lua_gettop(lua);
    lua_pop(lua, 1);
    return 0;
}

// The index must be positive, as the pushes below would shift a negative one.
const std::shared_ptr<Keeper>& Interpreter::KeeperOf(lua_State* lua, int proxy) {
    Box& box = *BoxAt(lua, proxy);
    if (box.m_keeper)
        return box.m_keeper;
    Reserve(lua, 4);
    box.m_keeper = std::make_shared<Keeper>();
    box.m_keeper->m_link = m_link;
    box.m_keeper->m_id = ++m_last_keeper;
    lua_newtable(lua);
    lua_pushvalue(lua, proxy);
    // With the proxy at 0, whatever holds this table holds the proxy too, which TakeHold relies
    // on.
    lua_rawseti(lua, -2, 0);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, m_keepers);
    lua_pushnumber(lua, static_cast<double>(box.m_keeper->m_id));
    lua_pushvalue(lua, -3);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
    lua_setfenv(lua, proxy);
    // Comes after the table is registered, because Attach looks it up at once when a hold was
    // asked for earlier.
    if (box.m_class->m_values_of)
        box.m_class->m_values_of(box.m_instance)->Attach(box.m_keeper);
    return box.m_keeper;
}

void Interpreter::KeepIn(lua_State* lua, int proxy, const KeepScope& scope) {
    const std::shared_ptr<Keeper> keeper = KeeperOf(lua, proxy);
    for (const std::weak_ptr<Anchor>& fresh : scope.m_fresh) {
        const std::shared_ptr<Anchor> anchor = fresh.lock();
        if (!anchor)
            continue;
        // The value stays on the stack between the two tables, so the collector cannot take it
        // after the unref.
        lua_rawgeti(lua, LUA_REGISTRYINDEX, anchor->m_reference);
        luaL_unref(lua, LUA_REGISTRYINDEX, anchor->m_reference);
        const int key = StoreKept(lua, *keeper);
        {
            const std::lock_guard lock(m_link->m_mutex);
            anchor->m_keeper = keeper;
            anchor->m_reference = key;
        }
        m_anchors.try_emplace({anchor->m_address, keeper->m_id}, anchor);
    }
}

int Interpreter::CallKeeping(lua_State* lua, const Overload& overload) {
    KeepScope scope;
    const int top = lua_gettop(lua);
    if (const int proxy = TakesScriptValues(lua) ? KeepingProxy(lua, 1) : 0) {
        scope.m_keeper = KeeperOf(lua, proxy);
        // KeepingProxy may have pushed the owner's proxy, which the member would see as one more
        // argument.
        lua_settop(lua, top);
    } else if (!MakesKeeping(overload)) {
        return overload.m_invoke(lua, overload);
    }
    KeepScope* const outer = std::exchange(m_keep_scope, &scope);
    int results = 0;
    try {
        results = overload.m_invoke(lua, overload);
    } catch (...) {
        m_keep_scope = outer;
        throw;
    }
    m_keep_scope = outer;
    if (scope.m_fresh.empty())
        return results;
    // Index of the first result: with the top at 5 and 2 results, 5 - 2 + 1 = 4.
    const int made = lua_gettop(lua) - results + 1;
    // With no object to keep them, the anchors stay in the registry and are listed under keeper 0,
    // where RootAnchorAt finds them.
    if (results > 0 && Keeps(BoxAt(lua, made)))
        KeepIn(lua, made, scope);
    else
        for (const std::weak_ptr<Anchor>& fresh : scope.m_fresh)
            if (const std::shared_ptr<Anchor> anchor = fresh.lock())
                m_anchors.try_emplace({anchor->m_address, 0}, anchor);
    return results;
}

}  // namespace detail

ScriptValues::~ScriptValues() = default;

// Before a keeper is attached this only sets the flag, and Attach takes the hold later.
void ScriptValues::Hold() {
    m_held = true;
    TakeHold();
}

void ScriptValues::Release() {
    m_held = false;
    m_hold.reset();
}

void ScriptValues::Attach(std::shared_ptr<detail::Keeper> keeper) {
    m_keeper = std::move(keeper);
    m_hold.reset();
    if (m_held)
        TakeHold();
}

void ScriptValues::TakeHold() {
    if (m_hold || !m_keeper || !m_keeper->m_alive || !m_keeper->m_link->m_open)
        return;
    const std::shared_ptr<detail::Interpreter> interpreter = m_keeper->m_link->m_interpreter.lock();
    if (!interpreter)
        return;
    lua_State* lua = interpreter->Lua();
    const StackGuard guard(lua);
    interpreter->PushKept(lua, m_keeper->m_id);
    // The hold has to be a registry anchor: one in the keeper's own table would not keep the proxy
    // from being collected.
    if (lua_istable(lua, -1))
        m_hold = interpreter->RootAnchorAt(lua, lua_gettop(lua));
}

}  // namespace kavo::script
