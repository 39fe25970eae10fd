#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/component.h"

namespace kavo {

/// The base of the long-lived managers, and the one place that starts and stops them all in their fixed order.
class Manager : public engine::Component {
public:
    static void Init();
    static void UnInit();

    /// The reduced start and stop that scripts use.
    static void ManagerInit();
    static void ManagerUnInit();

    /// Records a plugin's name and kind; `PluginRegister` hands all that are recorded to the plugin registry.
    static void RegistPlugin(const std::string& plugin, int32_t type);
    static void PluginRegister();

    /// The node "ManagerHelper", which carries the managers' components; empty while they are stopped.
    static Ref<Node> GetManagerObj();
    /// For a scene that runs single managers on a node of its own, without `Init`.
    static void SetManagerObj(Ref<Node> node);

    /// The script host's state; null while there is no host.
    static std::shared_ptr<script::State> GameLua();
};

}  // namespace kavo
