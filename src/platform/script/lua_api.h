#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <lua.hpp>

#include "base/log_text.h"
#include "platform/script/module.h"
#include "platform/script/state.h"

/// The binder's side of the Lua C API. Only this folder includes this header.
///
/// A Lua error skips destructors on the product's real target, so native code never raises one: it throws, and
/// `Trampoline` turns the exception into a Lua error once no C++ frame is left. For the same reason scripts are
/// entered only through `Interpreter::Call`, and tables are accessed raw.
namespace kavo::script {

/// "file:line" of the innermost frame of the script's own code, past the binder's members; empty when none has a line.
std::string ScriptPlace(lua_State* lua);

/// Leaves the message alone on the stack, after where the script stands when `add_place`.
void LeaveErrorMessage(lua_State* lua, const std::string& message, bool add_place = true);

/// Runs `Body`. On an exception it leaves the message on the stack, once the handler is done, and gives -1.
template <int (*Body)(lua_State*)>
int RunCatching(lua_State* lua) {
    std::string message;
    bool placed = false;
    try {
        return Body(lua);
    } catch (const ScriptError& error) {
        // A script's error that passed through native code keeps its own place, not that of the native call.
        message = CutToLength(error.what());
        placed = error.m_placed;
    } catch (const std::exception& error) {
        message = CutToLength(error.what());
    }
    LeaveErrorMessage(lua, message, !placed);
    return -1;
}

template <int (*Body)(lua_State*)>
[[clang::no_sanitize("address", "thread")]] int Trampoline(lua_State* lua) {
    const int results = RunCatching<Body>(lua);
    return results >= 0 ? results : lua_error(lua);
}

/// Makes room for `count` more values, or raises.
void Reserve(lua_State* lua, int count);

/// Puts the stack back to its height when the scope is left.
class StackGuard {
public:
    explicit StackGuard(lua_State* lua) : m_lua(lua), m_top(lua_gettop(lua)) { Reserve(lua, LUA_MINSTACK); }
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;
    ~StackGuard() { lua_settop(m_lua, m_top); }

    int Top() const { return m_top; }

private:
    lua_State* m_lua;
    int m_top;
};

inline Slot TopSlot(lua_State* lua) {
    return {lua, lua_gettop(lua)};
}

namespace detail {

struct Keeper;

/// The userdata behind every proxy.
struct Box {
    static constexpr uint64_t kMark = 0x6b61766f2d626f78;

    uint64_t m_mark = kMark;
    /// Null for a class that is not bound.
    const Binding* m_class = nullptr;
    Ref<engine::Object> m_scene_object;
    engine::Boxed m_boxed;
    /// The boxed object as an instance of `m_class`.
    void* m_instance = nullptr;
    /// Set once the proxy keeps script values in its user value.
    std::shared_ptr<Keeper> m_keeper;
};

/// The proxy's box of the full userdata at `index`, or null when it is no proxy.
inline Box* BoxOfUserdata(lua_State* lua, int index) {
    if (lua_objlen(lua, index) != sizeof(Box))
        return nullptr;
    auto* box = static_cast<Box*>(lua_touserdata(lua, index));
    return box->m_mark == Box::kMark ? box : nullptr;
}

/// The proxy's box at `index`, or null when the value there is no proxy.
inline Box* BoxAt(lua_State* lua, int index) {
    return lua_type(lua, index) == LUA_TUSERDATA ? BoxOfUserdata(lua, index) : nullptr;
}

/// What outlives an interpreter, for the handles that do. A handle may be dropped on any thread or inside the
/// collector, so its reference is only queued here.
struct Link {
    struct Released {
        int m_reference;
        const void* m_address;
        /// 0 for the registry.
        int64_t m_keeper;
    };

    std::weak_ptr<Interpreter> m_interpreter;
    std::atomic<bool> m_open = true;
    std::mutex m_mutex;
    std::vector<Released> m_released;
};

/// The user value of one proxy, a table that keeps the script values stored in its object. It is found through a
/// table with weak values, so that only the proxy keeps it alive, and it keeps the proxy at index 0.
struct Keeper {
    std::shared_ptr<Link> m_link;
    int64_t m_id = 0;
    /// False once the proxy is being collected.
    std::atomic<bool> m_alive = true;
    int m_last_key = 0;
};

/// Keeps one Lua value alive. There is one for each value, so anchors compare by address.
struct Anchor {
    ~Anchor();

    /// Null once the state is closed.
    std::shared_ptr<Interpreter> Lock() const { return m_link->m_open ? m_link->m_interpreter.lock() : nullptr; }

    std::shared_ptr<Link> m_link;
    /// Null when the value is kept by the registry; `m_reference` is then a registry reference, else a key of the
    /// keeper's table.
    std::shared_ptr<Keeper> m_keeper;
    int m_reference = LUA_NOREF;
    int m_lua_type = LUA_TNIL;
    const void* m_address = nullptr;
};

/// Lets `InterruptRunningScript` stop the scripts of a new state; before any script runs in it.
void PrepareForInterrupts(lua_State* lua);
void CloseState(lua_State* lua);

/// Stops the script that runs now at its next step, as `InterruptRunningScript` does, but without a warning: the
/// script itself asked for it.
void StopRunningScriptQuietly();

/// Marks its state as the one whose script the main thread runs, for as long as it lives.
class RunningScript {
public:
    /// `outermost` when no other call into the same state is under way.
    RunningScript(lua_State* lua, bool outermost);
    RunningScript(const RunningScript&) = delete;
    RunningScript& operator=(const RunningScript&) = delete;
    ~RunningScript();

    /// True once the script is being stopped: what it raises then is only the stop.
    bool IsStopped() const;

private:
    lua_State* m_lua;
    bool m_outermost;
    lua_State* m_outer;
};

/// A Lua state. Every call into it holds a share, so it is freed only when no script is running.
class Interpreter {
public:
    Interpreter();
    static Interpreter& Of(lua_State* lua);

    lua_State* Lua() const { return m_lua.get(); }

    /// Calls the function below `arguments` values, leaving its results. Raises `ScriptError`.
    void Call(int arguments);
    /// Pushes the compiled chunk. Raises `ScriptError`.
    static void Compile(lua_State* lua, std::string_view source, const std::string& chunk_name);

    /// Inside a call that keeps script values, the anchor is made for the call's object.
    std::shared_ptr<Anchor> AnchorAt(lua_State* lua, int index);
    /// Never kept by an object.
    std::shared_ptr<Anchor> RootAnchorAt(lua_State* lua, int index);
    void PushAnchored(lua_State* lua, const Anchor& anchor) const;

    /// Runs a bound member, keeping the script values that it takes in the object that it is called on or makes.
    int CallKeeping(lua_State* lua, const Overload& overload);
    /// Pushes the table of that keeper, or nil once it is gone.
    void PushKept(lua_State* lua, int64_t keeper) const;
    /// Pushes one of the functions or tables of the prelude.
    void PushHelper(lua_State* lua, const char* name) const;

    void InstallBindings();
    void PushSceneObject(lua_State* lua, Ref<engine::Object> object);
    void PushBoxed(lua_State* lua, const engine::Boxed& boxed);

    const std::shared_ptr<Link> m_link = std::make_shared<Link>();
    std::shared_ptr<FileLoader> m_loader;

private:
    struct KeepScope;

    void ReleaseDropped(lua_State* lua);
    std::shared_ptr<Anchor> MakeAnchor(lua_State* lua, int index, const std::shared_ptr<Keeper>& keeper);
    /// Pops the value on top into the keeper's table and gives its key there.
    int StoreKept(lua_State* lua, Keeper& keeper);
    /// The proxy at `index`, when its class keeps values, else 0.
    int KeepingProxy(lua_State* lua, int index) const;
    const std::shared_ptr<Keeper>& KeeperOf(lua_State* lua, int proxy);
    void KeepIn(lua_State* lua, int proxy, const KeepScope& scope);
    void PushProxy(lua_State* lua, Box box);
    void PushMetatable(lua_State* lua, const Binding* binding);

    /// By address and keeper.
    std::map<std::pair<const void*, int64_t>, std::weak_ptr<Anchor>> m_anchors;
    KeepScope* m_keep_scope = nullptr;
    int m_keepers = LUA_NOREF;
    int64_t m_last_keeper = 0;
    std::unordered_map<const Binding*, int> m_metatables;
    std::unordered_map<std::type_index, const Binding*> m_scene_classes;
    int m_helpers = LUA_NOREF;
    int m_proxies = LUA_NOREF;
    int m_depth = 0;
    /// Last, so that finalisers run while the rest is still there.
    std::unique_ptr<lua_State, void (*)(lua_State*)> m_lua;
};

/// True when the member may keep script values in an object: see script_values.h.
bool MayKeep(lua_State* lua, const Overload& overload);
/// True when the overload gives an object whose class keeps script values.
bool MakesKeeping(const Overload& overload);

/// Binds the proxies of lists, maps, events, delegates and wide integers.
void BindProxies(Module& lua);

}  // namespace detail
}  // namespace kavo::script
