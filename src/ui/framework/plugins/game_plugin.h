#pragma once

/// The native plugins.
namespace kavo::GamePlugin {

/// Defines the class of the system plugin "LogUtil". The windows define their own.
void DefineClasses();

/// Records the names with `Manager`.
void PluginRegister();

}  // namespace kavo::GamePlugin
