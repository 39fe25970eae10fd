/*
 * Connects behaviour trees to the engine's class registry and to the script module, so that the
 * source asset is a registered field and scripts can load, tick and stop a tree.
 */
#include "platform/behaviour/register.h"

#include "platform/behaviour/behaviour_tree.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"

namespace kavo::behaviour {

void RegisterBehaviour(script::Module& lua) {
    engine::RegisterClass<BehaviourTree>("BehaviourTree").Field("source", &BehaviourTree::m_source);

    lua.Enum<TaskStatus>("TaskStatus");
    // Scripts may switch a task on or off, but cannot change the id that FindTaskWithId searches
    // by.
    lua.Class<Task>("Task")
        .ReadOnlyField("id", &Task::m_id)
        .ReadOnlyField("name", &Task::m_name)
        .Field("disabled", &Task::m_disabled);
    lua.Class<BehaviourTree, engine::Component>("BehaviourTree")
        .Property("status", &BehaviourTree::Status)
        .Event("onEnd", &BehaviourTree::m_on_end)
        .Method("Load", &BehaviourTree::Load)
        .Method("Tick", &BehaviourTree::Tick)
        .Method("Stop", &BehaviourTree::Stop)
        .Method("FindTaskWithId", &BehaviourTree::FindTaskWithId);
}

}  // namespace kavo::behaviour
