/*
 * Keeps the managers' shared node and the recorded plugin names in file-level variables, so all
 * managers use the same ones.
 */
#include "core/manager/manager_base.h"

#include "base/console.h"
#include "platform/engine/node.h"

namespace kavo {
namespace {

Ref<Node> managerHelper;
OrderedMap<std::string, int32_t> m_plugin_hash;

}  // namespace

void ManagerBase::RegistPlugin(const std::string& plugin, int32_t type) {
    // A repeated name is reported, but the new type still replaces the old one.
    if (m_plugin_hash.Remove(plugin))
        console::LogError("[plugin: " + plugin + " is exist!!");
    m_plugin_hash.Add(plugin, type);
}

Ref<Node> ManagerBase::GetManagerObj() {
    return managerHelper;
}

void ManagerBase::SetManagerObj(Ref<Node> node) {
    managerHelper = node;
}

const OrderedMap<std::string, int32_t>& ManagerBase::RecordedPlugins() {
    return m_plugin_hash;
}

void ManagerBase::CreateHelper() {
    // Keeps a node that is already set, including one given through SetManagerObj.
    if (!managerHelper)
        managerHelper = Node::Create("ManagerHelper");
}

void ManagerBase::DestroyHelperAndNames() {
    DestroyNow(managerHelper);
    m_plugin_hash.Clear();
}

}  // namespace kavo
