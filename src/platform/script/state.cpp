#include "platform/script/state.h"

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/text.h"
#include "platform/engine/application.h"
#include "platform/script/libraries.h"
#include "platform/script/lua_api.h"

extern "C" {
int luaopen_lpeg(lua_State* lua);
int luaopen_mime_core(lua_State* lua);
int luaopen_socket_core(lua_State* lua);
}

namespace kavo::script {
namespace {

using detail::Interpreter;

struct Library {
    const char* m_name;
    lua_CFunction m_open;
    /// Otherwise it waits for a `require`.
    bool m_is_global;
};

constexpr Library kLibraries[] = {
    {"pb", Trampoline<OpenPb>, true},
    {"struct", Trampoline<OpenStruct>, true},
    {"lpeg", luaopen_lpeg, true},
    {"socket.core", luaopen_socket_core, false},
    {"mime.core", luaopen_mime_core, false},
};

constexpr std::string_view kUseLoader = R"lua(
local find, quit = ...
package.loaders = { package.loaders[1], function(name)
    local chunk, missing = find((name:gsub("%.lua$", ""):gsub("%.", "/")))
    return chunk or missing
end }
function loadfile(name)
    local ok, chunk, missing = pcall(find, name)
    if ok and chunk then return chunk end
    return nil, ok and "cannot open " .. tostring(name) .. missing or chunk
end
function dofile(name) return assert(loadfile(name))() end
os.exit = quit
)lua";

constexpr std::string_view kOpenLibrary = R"lua(
local name, open, is_global = ...
package.preload[name] = open
if is_global then _G[name] = require(name) end
)lua";

/// Pushes the compiled file, or gives why there is none.
std::optional<std::string> CompileFile(lua_State* lua, std::string_view name) {
    const std::shared_ptr<FileLoader> loader = Interpreter::Of(lua).m_loader;
    const std::optional<Bytes> source = loader ? loader->ReadFile(name) : std::nullopt;
    if (!source)
        return loader ? loader->FindFileError(name) : "";
    // Named for its file, as a module's name has no extension.
    Interpreter::Compile(lua, *source, fmt::format("@{}{}", name, name.ends_with(".lua") ? "" : ".lua"));
    return std::nullopt;
}

int FindFile(lua_State* lua) {
    const std::optional<std::string> missing = CompileFile(lua, Slot(lua, 1).Text());
    return missing ? PushResult(lua, std::pair(Value(), *missing)) : 1;
}

/// `os.exit([code])`: the client ends in order, with the code as its exit status, and the script goes no further.
int Quit(lua_State* lua) {
    const Slot code(lua, 1);
    int32_t status = EXIT_SUCCESS;
    if (code.GetKind() == Slot::Kind::Bool)
        status = code.Bool() ? EXIT_SUCCESS : EXIT_FAILURE;
    else if (!code.IsNil())
        status = Truncate<int32_t>(code.Number());
    engine::Application::Quit(status);
    detail::StopRunningScriptQuietly();
    return 0;
}

std::vector<Value> RunTop(Interpreter& interpreter) {
    lua_State* lua = interpreter.Lua();
    const int first = lua_gettop(lua);
    interpreter.Call(0);
    std::vector<Value> results;
    for (int i = first; i <= lua_gettop(lua); ++i)
        results.push_back(Slot(lua, i).ToValue());
    return results;
}

template <class Kind>
Kind OrWarn(Kind handle, std::string_view kind, std::string_view path) {
    if (!handle)
        console::LogWarning(fmt::format("Lua {} {} does not exist", kind, path));
    return handle;
}

}  // namespace

State::State(std::shared_ptr<FileLoader> loader) : m_interpreter(std::make_shared<Interpreter>()) {
    m_interpreter->m_link->m_interpreter = m_interpreter;
    m_interpreter->m_loader = std::move(loader);
    lua_State* lua = m_interpreter->Lua();
    const StackGuard guard(lua);

    Interpreter::Compile(lua, kUseLoader, "=loader");
    lua_pushcfunction(lua, Trampoline<FindFile>);
    lua_pushcfunction(lua, Trampoline<Quit>);
    m_interpreter->Call(2);

    for (const Library& library : kLibraries) {
        Interpreter::Compile(lua, kOpenLibrary, "=loader");
        lua_pushstring(lua, library.m_name);
        lua_pushcfunction(lua, library.m_open);
        lua_pushboolean(lua, library.m_is_global);
        m_interpreter->Call(3);
    }
    m_interpreter->InstallBindings();
}

State::~State() {
    m_interpreter->m_link->m_open = false;
}

std::vector<Value> State::DoString(std::string_view source, const std::string& chunk_name) {
    const std::shared_ptr<Interpreter> interpreter = m_interpreter;
    const StackGuard guard(interpreter->Lua());
    Interpreter::Compile(interpreter->Lua(), source, "=" + chunk_name);
    return RunTop(*interpreter);
}

std::vector<Value> State::DoFile(std::string_view name) {
    const std::shared_ptr<Interpreter> interpreter = m_interpreter;
    const StackGuard guard(interpreter->Lua());
    if (const std::optional<std::string> missing = CompileFile(interpreter->Lua(), name))
        throw ScriptError(fmt::format("cannot open {}{}", name, *missing));
    return RunTop(*interpreter);
}

Value State::GetGlobal(std::string_view path) const {
    const std::shared_ptr<Interpreter> interpreter = m_interpreter;
    lua_State* lua = interpreter->Lua();
    const StackGuard guard(lua);
    // The first step is raw: scripts often make reading an undefined global an error.
    const std::vector<std::string> steps = Split(path, '.');
    Push(lua, steps.front());
    lua_rawget(lua, LUA_GLOBALSINDEX);
    Value value = TopSlot(lua).ToValue();
    for (size_t i = 1; i < steps.size(); ++i)
        value = Table(value).Get(steps[i]);
    return value;
}

void State::SetGlobal(std::string_view name, const Value& value) {
    lua_State* lua = m_interpreter->Lua();
    const StackGuard guard(lua);
    Push(lua, name);
    Push(lua, value);
    lua_rawset(lua, LUA_GLOBALSINDEX);
}

Function State::GetFunction(std::string_view path) const {
    return OrWarn(Function(GetGlobal(path)), "function", path);
}

Table State::GetTable(std::string_view path) const {
    return OrWarn(Table(GetGlobal(path)), "table", path);
}

Table State::NewTable() {
    lua_State* lua = m_interpreter->Lua();
    const StackGuard guard(lua);
    lua_newtable(lua);
    return Table(TopSlot(lua).ToValue());
}

void State::CollectGarbage() {
    // Through a protected call, since finalisers are scripts.
    DoString("collectgarbage()");
}

size_t State::MemoryInUse() const {
    lua_State* lua = m_interpreter->Lua();
    return static_cast<size_t>(lua_gc(lua, LUA_GCCOUNT, 0)) * 1024 + static_cast<size_t>(lua_gc(lua, LUA_GCCOUNTB, 0));
}

}  // namespace kavo::script
