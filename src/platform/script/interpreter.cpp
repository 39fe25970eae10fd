/*
 * Runs one Lua state and looks after the Lua values that native handles refer to. Call is the way
 * into a script: it limits the depth, marks the state as running, adds a stack trace to an error
 * and throws it as a C++ exception. Handles share an Anchor, whose value sits either in the
 * registry or in a Keeper's table. A dropped anchor only queues its reference in the shared Link;
 * the queue is emptied at the next Call or request for an anchor.
 */
#include <fmt/format.h>

#include "base/log_text.h"
#include "base/scope_exit.h"
#include "platform/script/lua_api.h"

namespace kavo::script {
namespace {

/// Scripts and native code calling one another deeper than this would overflow the native stack.
constexpr int kDeepestCall = 120;

constexpr char kInterpreterKey[] = "kavo.interpreter";
// Lua reports a chunk's source with the leading '=', so ScriptPlace can compare the name whole.
constexpr std::string_view kBinderChunk = "=binder";

// Member lookup is written in Lua so that the JIT compiler sees through it.
constexpr std::string_view kPrelude = R"lua(
local cut = ...
local error, rawget, rawset, setmetatable, tostring, traceback =
      error, rawget, rawset, setmetatable, tostring, debug.traceback
local helpers = {}

function helpers.traceback(message)
    -- Not a tail call, which would take this frame off the stack: level 2 is where the error was raised.
    local text = traceback(cut(tostring(message)), 2)
    return text
end
function helpers.get(container, key) return container[key] end
function helpers.set(container, key, value) container[key] = value end

function helpers.metatable(name, methods, getters, setters, release)
    local meta = { __metatable = name, __gc = release }
    for key, method in next, methods do
        if key:sub(1, 2) == "__" then meta[key], methods[key] = method, nil end
    end
    local get_item, set_item = meta.__get, meta.__set
    meta.__tostring = meta.__tostring or function() return name end
    function meta.__index(self, key)
        local method = methods[key]
        if method then return method end
        local get = getters[key] or get_item
        if get then return (get(self, key)) end
    end
    function meta.__newindex(self, key, value)
        local set = setters[key]
        if set then set(self, value)
        elseif set_item then set_item(self, key, value)
        else error(name .. " has no field '" .. tostring(key) .. "' to set", 2) end
    end
    return meta
end

function helpers.install(name, members, getters, setters)
    local class = _G
    for step in name:gmatch("[^.]+") do
        if rawget(class, step) == nil then rawset(class, step, {}) end
        class = rawget(class, step)
    end
    for key, member in next, members do rawset(class, key, member) end
    local new = members.New
    setmetatable(class, {
        __call = new and function(_, ...) return new(...) end,
        __index = function(_, key)
            local get = getters[key]
            if get then return (get()) end
        end,
        __newindex = function(_, key, value)
            if setters[key] then setters[key](value)
            elseif getters[key] then error(name .. "." .. key .. " is read-only", 2)
            else rawset(class, key, value) end
        end,
    })
end

return helpers, setmetatable({}, { __mode = "v" })
)lua";

// A number counts as text; a table or nil as the error gives the fixed text. The text is copied
// before the pop, after which the collector may free Lua's string.
std::string PopMessage(lua_State* lua) {
    size_t length = 0;
    const char* text = lua_isstring(lua, -1) ? lua_tolstring(lua, -1, &length) : nullptr;
    std::string message = text ? CutToLength({text, length}) : "error in a script";
    lua_pop(lua, 1);
    return message;
}

/// A script's error text can be of any size: it is cut before the stack is added to it.
int CutMessage(lua_State* lua) {
    size_t length = 0;
    const char* text = lua_tolstring(lua, 1, &length);
    if (text && length > kLongestMessage) {
        const std::string cut = CutToLength({text, length});
        lua_pushlstring(lua, cut.data(), cut.size());
    }
    return 1;
}

}  // namespace

std::string ScriptPlace(lua_State* lua) {
    lua_Debug frame{};
    for (int level = 1; lua_getstack(lua, level, &frame) && lua_getinfo(lua, "Sl", &frame); ++level) {
        // The binder's own members in Lua are no place of the script's.
        if (std::string_view(frame.source) == kBinderChunk)
            continue;
        // The first frame that is not the binder's settles the answer: a C function has line -1
        // and gives empty text, with no look further out.
        return frame.currentline > 0 ? fmt::format("{}:{}", frame.short_src, frame.currentline) : std::string();
    }
    return {};
}

void LeaveErrorMessage(lua_State* lua, const std::string& message, bool add_place) {
    const std::string place = add_place ? ScriptPlace(lua) : std::string();
    // Clearing the stack makes sure of a slot for the message, even when the failure was a full
    // stack.
    lua_settop(lua, 0);
    const std::string text = place.empty() ? message : fmt::format("{}: {}", place, message);
    lua_pushlstring(lua, text.data(), text.size());
}

void Reserve(lua_State* lua, int count) {
    if (!lua_checkstack(lua, count))
        throw ScriptError("stack overflow");
}

namespace detail {

Anchor::~Anchor() {
    const std::lock_guard lock(m_link->m_mutex);
    // KeeperOf numbers keepers from 1, so 0 is free to mean the registry.
    if (m_link->m_open)
        m_link->m_released.push_back({m_reference, m_address, m_keeper ? m_keeper->m_id : 0});
}

Interpreter::Interpreter() : m_lua(luaL_newstate(), CloseState) {
    lua_State* lua = Lua();
    if (!lua)
        throw ScriptError("not enough memory for a script state");
    luaL_openlibs(lua);
    // After the libraries, since opening `jit` sets the compiler's mode.
    PrepareForInterrupts(lua);
    // Of finds the interpreter through this raw pointer, so the object must stay at its address
    // for as long as the state lives.
    lua_pushlightuserdata(lua, this);
    lua_setfield(lua, LUA_REGISTRYINDEX, kInterpreterKey);

    Compile(lua, kPrelude, std::string(kBinderChunk));
    lua_pushcfunction(lua, Trampoline<CutMessage>);
    if (lua_pcall(lua, 1, 2, 0) != 0)
        throw ScriptError(PopMessage(lua), /*placed=*/true);
    // The prelude returns the helpers and then the weak proxy cache; luaL_ref pops the top value,
    // so the cache is taken first.
    m_proxies = luaL_ref(lua, LUA_REGISTRYINDEX);
    m_helpers = luaL_ref(lua, LUA_REGISTRYINDEX);
    // Weak values let a keeper's table go with its proxy; strong ones would keep every such proxy
    // alive.
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    m_keepers = luaL_ref(lua, LUA_REGISTRYINDEX);
}

Interpreter& Interpreter::Of(lua_State* lua) {
    lua_getfield(lua, LUA_REGISTRYINDEX, kInterpreterKey);
    auto* interpreter = static_cast<Interpreter*>(lua_touserdata(lua, -1));
    lua_pop(lua, 1);
    return *interpreter;
}

void Interpreter::Compile(lua_State* lua, std::string_view source, const std::string& chunk_name) {
    if (luaL_loadbuffer(lua, source.data(), source.size(), chunk_name.c_str()) != 0)
        throw ScriptError(PopMessage(lua), /*placed=*/true);
}

void Interpreter::Call(int arguments) {
    if (m_depth == kDeepestCall)
        throw ScriptError("scripts and native code call one another too deeply");
    ++m_depth;
    // What a script called from inside a member does is none of that member's object's business.
    KeepScope* const keep_scope = std::exchange(m_keep_scope, nullptr);
    const ScopeExit leave([this, keep_scope] {
        --m_depth;
        m_keep_scope = keep_scope;
    });

    lua_State* lua = Lua();
    const RunningScript running(lua, m_depth == 1);
    ReleaseDropped(lua);
    // This is the function's own index: with it at 5 and 2 arguments above, the top is 7 and 7 - 2
    // = 5. The traceback goes in at 5, the function moves to 6, and removing the handler
    // afterwards leaves the first result at 5.
    const int handler = lua_gettop(lua) - arguments;
    PushHelper(lua, "traceback");
    lua_insert(lua, handler);
    const int status = lua_pcall(lua, arguments, LUA_MULTRET, handler);
    lua_remove(lua, handler);
    if (status != 0 && running.IsStopped()) {
        // Stopped for a quit, which has said so once: the script gives nothing.
        lua_pop(lua, 1);
        lua_pushnil(lua);
    } else if (status != 0) {
        throw ScriptError(PopMessage(lua), /*placed=*/true);
    }
    // LUA_MULTRET may have filled the stack with results, so callers get fresh room above them.
    Reserve(lua, LUA_MINSTACK);
}

void Interpreter::PushHelper(lua_State* lua, const char* name) const {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, m_helpers);
    lua_getfield(lua, -1, name);
    lua_remove(lua, -2);
}

void Interpreter::ReleaseDropped(lua_State* lua) {
    std::unique_lock lock(m_link->m_mutex);
    // The list is taken whole and the lock let go before Lua is touched: a finaliser that drops an
    // anchor would take this same mutex, which is not recursive.
    const auto released = std::exchange(m_link->m_released, {});
    lock.unlock();
    if (released.empty())
        return;
    Reserve(lua, 4);
    for (const auto& [reference, address, keeper] : released) {
        if (keeper == 0) {
            luaL_unref(lua, LUA_REGISTRYINDEX, reference);
        } else {
            PushKept(lua, keeper);
            // Once the proxy has been collected its table is gone too, and there is no entry left
            // to clear.
            if (lua_istable(lua, -1)) {
                lua_pushnil(lua);
                lua_rawseti(lua, -2, reference);
            }
            lua_pop(lua, 1);
        }
        // Only an expired entry is erased. An anchor dropped just after the queue was emptied can
        // be replaced under the same key before its own release is handled, and that live entry
        // must stay.
        if (const auto found = m_anchors.find({address, keeper}); found != m_anchors.end() && found->second.expired())
            m_anchors.erase(found);
    }
}

std::shared_ptr<Anchor> Interpreter::RootAnchorAt(lua_State* lua, int index) {
    Reserve(lua, 4);
    ReleaseDropped(lua);
    // The value needs an identity, as a table or function has: lua_topointer gives null for a
    // number or nil, and all of those would share one key.
    const auto key = std::pair(lua_topointer(lua, index), int64_t{0});
    if (const auto found = m_anchors.find(key); found != m_anchors.end())
        if (std::shared_ptr<Anchor> existing = found->second.lock())
            return existing;
    std::shared_ptr<Anchor> anchor = MakeAnchor(lua, index, nullptr);
    m_anchors[key] = anchor;
    return anchor;
}

std::shared_ptr<Anchor> Interpreter::MakeAnchor(lua_State* lua, int index, const std::shared_ptr<Keeper>& keeper) {
    const auto anchor = std::make_shared<Anchor>();
    anchor->m_link = m_link;
    anchor->m_lua_type = lua_type(lua, index);
    anchor->m_address = lua_topointer(lua, index);
    anchor->m_keeper = keeper;
    // Both luaL_ref and StoreKept pop what they store, so they get a copy and the caller's value
    // stays in place.
    lua_pushvalue(lua, index);
    anchor->m_reference = keeper ? StoreKept(lua, *keeper) : luaL_ref(lua, LUA_REGISTRYINDEX);
    return anchor;
}

int Interpreter::StoreKept(lua_State* lua, Keeper& keeper) {
    PushKept(lua, keeper.m_id);
    lua_insert(lua, -2);
    // Keys begin at 1 and are not used twice: 0 stays the proxy's, and a late release can clear
    // nothing but its own value.
    const int key = ++keeper.m_last_key;
    lua_rawseti(lua, -2, key);
    lua_pop(lua, 1);
    return key;
}

void Interpreter::PushKept(lua_State* lua, int64_t keeper) const {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, m_keepers);
    // lua_rawgeti takes an int, too narrow for a 64-bit id; as a Lua number the id is exact up to
    // 2^53.
    lua_pushnumber(lua, static_cast<double>(keeper));
    lua_rawget(lua, -2);
    lua_remove(lua, -2);
}

void Interpreter::PushAnchored(lua_State* lua, const Anchor& anchor) const {
    // A reference is just a number, and in another state the same number could name an unrelated
    // value, so a foreign anchor gives nil.
    if (anchor.m_link != m_link || (anchor.m_keeper && !anchor.m_keeper->m_alive))
        return lua_pushnil(lua);
    if (!anchor.m_keeper)
        return lua_rawgeti(lua, LUA_REGISTRYINDEX, anchor.m_reference);
    PushKept(lua, anchor.m_keeper->m_id);
    if (lua_istable(lua, -1))
        lua_rawgeti(lua, -1, anchor.m_reference);
    else
        lua_pushnil(lua);
    lua_remove(lua, -2);
}

}  // namespace detail
}  // namespace kavo::script
