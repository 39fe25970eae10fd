#pragma once

#include <cstdint>
#include <string>

#include "base/ordered_map.h"
#include "platform/engine/component.h"

namespace kavo {

/// The base of the long-lived managers: the node "ManagerHelper" that carries their components, and the plugins that
/// are recorded for the registry. `Manager` starts and stops them all in their order.
class ManagerBase : public engine::Component {
public:
    /// Records a plugin's name and kind; `Manager::PluginRegister` hands all that are recorded to the plugin registry.
    static void RegistPlugin(const std::string& plugin, int32_t type);

    /// The node "ManagerHelper", which carries the managers' components; empty while they are stopped.
    static Ref<Node> GetManagerObj();
    /// For a scene that runs single managers on a node of its own, without `Init`.
    static void SetManagerObj(Ref<Node> node);

protected:
    static const OrderedMap<std::string, int32_t>& RecordedPlugins();
    static void CreateHelper();
    /// At once, so that a start in the same frame makes a fresh node.
    static void DestroyHelperAndNames();
};

}  // namespace kavo
