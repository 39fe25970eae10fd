#pragma once

struct lua_State;

/// The Lua modules that are written here; docs/script-modules.md describes them. Each pushes its table, and is run
/// through `Trampoline`.
namespace kavo::script {

/// Protocol Buffers messages to and from tables. Each state has its own types.
int OpenPb(lua_State* lua);
/// Binary records to and from values.
int OpenStruct(lua_State* lua);

}  // namespace kavo::script
