#pragma once

#include <memory>

#include "core/manager/manager_base.h"

namespace kavo {

/// The one place that starts and stops all the managers in their fixed order. Their base is `ManagerBase`.
class Manager : public ManagerBase {
public:
    static void Init();
    static void UnInit();

    /// The reduced start and stop that scripts use.
    static void ManagerInit();
    static void ManagerUnInit();

    /// Hands every plugin that `RegistPlugin` recorded to the plugin registry.
    static void PluginRegister();

    /// The script host's state; null while there is no host.
    static std::shared_ptr<script::State> GameLua();
};

}  // namespace kavo
