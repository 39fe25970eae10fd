#include "platform/script/interrupt.h"

#include <atomic>

#include <fmt/format.h>

#include "base/console.h"
#include "platform/script/lua_api.h"

namespace kavo::script {
namespace {

/// Compiled code checks for the profiler's mark at each line it runs, and the mark comes this often, in milliseconds
/// of processor time: so a loop that has been compiled is left within this long of an interruption.
constexpr const char* kProfilerMode = "li100";

/// The state whose script runs now, innermost first; the one whose script is being stopped; the one that has the
/// process's only profiler.
std::atomic<lua_State*> g_running = nullptr;
std::atomic<lua_State*> g_stopping = nullptr;
std::atomic<bool> g_reported = false;
lua_State* g_profiled = nullptr;

static_assert(std::atomic<lua_State*>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a signal handler reads and writes them");

void IgnoreSample(void*, lua_State*, int, int) {}

void ReportWhere(lua_State* lua, lua_Debug* debug) {
    std::string where;
    if (lua_getinfo(lua, "Sl", debug) && debug->short_src[0] != '\0')
        where = debug->currentline > 0 ? fmt::format(", at {}:{}", debug->short_src, debug->currentline)
                                       : fmt::format(", in {}", debug->short_src);
    console::LogWarning("the client quit while a script was still running" + where + "; the script was stopped");
}

void StopScript(lua_State* lua, lua_Debug* debug) {
    if (!g_reported.exchange(true))
        console::Guarded([&] { ReportWhere(lua, debug); });
    // Raised again at every step until the call that entered the script returns, whatever the script catches.
    lua_pushliteral(lua, "the script was stopped: the client is quitting");
    lua_error(lua);
}

}  // namespace

namespace detail {

void PrepareForInterrupts(lua_State* lua) {
    if (g_profiled) {
        // The profiler is taken: this state runs without compiled code, which does not look at hooks.
        luaJIT_setmode(lua, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
        return;
    }
    // Only code compiled while the profiler runs in line mode checks for it, so it starts before any script.
    luaJIT_profile_start(lua, kProfilerMode, IgnoreSample, nullptr);
    g_profiled = lua;
}

void CloseState(lua_State* lua) {
    if (g_profiled == lua) {
        luaJIT_profile_stop(lua);
        g_profiled = nullptr;
    }
    lua_close(lua);
}

void StopRunningScriptQuietly() {
    lua_State* const lua = g_running;
    if (!lua)
        return;
    g_reported = true;
    g_stopping = lua;
    lua_sethook(lua, StopScript, LUA_MASKCOUNT, 1);
}

RunningScript::RunningScript(lua_State* lua, bool outermost)
    : m_lua(lua), m_outermost(outermost), m_outer(g_running.exchange(lua)) {}

RunningScript::~RunningScript() {
    g_running = m_outer;
    if (!m_outermost)
        return;
    // From here on no interruption can reach this state, so the scripts that it runs next start afresh.
    if (lua_gethook(m_lua) == StopScript)
        lua_sethook(m_lua, nullptr, 0, 0);
    lua_State* stopping = m_lua;
    g_stopping.compare_exchange_strong(stopping, nullptr);
}

bool RunningScript::IsStopped() const {
    return g_stopping == m_lua;
}

}  // namespace detail

std::string RunningScriptPlace() {
    lua_State* const lua = g_running;
    return lua ? ScriptPlace(lua) : std::string();
}

Interruption InterruptRunningScript() noexcept {
    lua_State* const lua = g_running;
    if (!lua)
        return Interruption::None;
    if (g_stopping.exchange(lua) == lua)
        return Interruption::Pending;
    g_reported = false;
    // LuaJIT's own command line stops a script this way from its signal handler.
    lua_sethook(lua, StopScript, LUA_MASKCOUNT, 1);
    return Interruption::Started;
}

}  // namespace kavo::script
