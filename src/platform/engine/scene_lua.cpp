/*
 * Gives Lua scripts the engine's objects, nodes, clock and a text builder. The binders map a
 * script name straight to a function where its signature fits, and to a lambda or helper where a
 * type name, a flag or a result has to be adapted. Component searches take the type as text, and
 * the helpers at the top walk the node tree for them. BindScene binds Object before Node, which
 * names it as its base.
 */
#include "base/utf16.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/clock.h"
#include "platform/engine/register.h"
#include "platform/engine/string_builder.h"
#include "platform/script/module.h"

namespace kavo::engine {
namespace {

using script::Pick;

// Gathers in the order of the walk, so the components of one node stay together. The flag chooses
// which nodes are visited; whether a component is enabled is not looked at here.
std::vector<Ref<Component>> ComponentsInChildren(const Node& root, std::string_view type, bool include_inactive) {
    std::vector<Ref<Component>> found;
    for (const Ref<Node> node : root.Subtree(include_inactive ? Search::WithInactive : Search::ActiveOnly))
        for (const Ref<Component> component : node->GetComponents(type))
            found.push_back(component);
    return found;
}

// Builds the whole list and gives its first entry, so it costs as much as the plural search even
// when the first node matches. Null when nothing is found.
Ref<Component> ComponentInChildren(const Node& root, std::string_view type, bool include_inactive) {
    const std::vector<Ref<Component>> found = ComponentsInChildren(root, type, include_inactive);
    return found.empty() ? nullptr : found.front();
}

// Looks at the node itself and then climbs, one call for each level: a component on the
// grandparent is found by the third call. At the top, with no parent left, the null result is
// given back. The node must not be null, as it is used at once.
Ref<Component> ComponentInParent(Ref<Node> node, std::string_view type) {
    const Ref<Component> found = node->GetComponent(type);
    return found || !node->Parent() ? found : ComponentInParent(node->Parent(), type);
}

// Object is bound ahead of Component and TextAsset, which name it as their base. The Ref of a
// destroyed object tests false, and that is what IsAlive reports.
void BindObjects(script::Module& lua) {
    lua.Class<Object>("Object")
        .Property("name", &Object::Name, &Object::SetName)
        .Method("GetInstanceID", &Object::InstanceId)
        .Method("__tostring", [](Ref<Object> object) { return Value(object).ToString(); })
        .Static("IsAlive", [](Ref<Object> object) { return static_cast<bool>(object); })
        .Static("Destroy", &Destroy, 0)
        .Static("DestroyNow", &DestroyNow);

    lua.Class<Component, Object>("Component")
        .Property("node", &Component::GetNode)
        .Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Property("isActiveAndEnabled", &Component::IsActiveAndEnabled)
        .Method("GetComponent",
                [](const Component& self, std::string_view type) { return self.GetNode()->GetComponent(type); });

    // A handle to a stopped routine, or to none, also counts as done, since this is just the
    // opposite of IsRunning.
    lua.Class<RoutineHandle>("Routine").Property("isDone",
                                                 [](const RoutineHandle& routine) { return !routine.IsRunning(); });
    lua.Class<TextAsset, Object>("TextAsset")
        .Property("text", &TextAsset::Text)
        .Property("bytes", &TextAsset::GetBytes);
}

// Properties such as activeSelf and lossyScale have a getter alone; activity is changed through
// SetActive. Pick chooses the SendMessage overload that takes a string_view and a Value.
void BindNode(script::Module& lua) {
    lua.Class<Node, Object>("Node")
        .Static("New", &Node::Create)
        .Static("FindInScene", &Node::FindInScene)
        .Static("Instantiate", &Instantiate)
        .Property("tag", &Node::Tag, &Node::SetTag)
        .Property("layer", &Node::Layer, &Node::SetLayer)
        .Property("activeSelf", &Node::ActiveSelf)
        .Property("activeInHierarchy", &Node::ActiveInHierarchy)
        .Method("SetActive", &Node::SetActive)
        .Property("parent", &Node::Parent, [](Node& node, Ref<Node> parent) { node.SetParent(parent); })
        .Method(
            "SetParent",
            [](Node& node, Ref<Node> parent, bool keep_world) {
                // The method lets a script choose what is kept, while the parent property above
                // leaves that to the default of SetParent.
                node.SetParent(parent, keep_world ? Keep::World : Keep::Local);
            },
            true)
        .Property("root", &Node::Root)
        .Property("childCount", &Node::ChildCount)
        .Property("children", &Node::Children)
        .Method("GetChild", &Node::Child)
        .Method("GetSiblingIndex", &Node::SiblingIndex)
        .Method("SetSiblingIndex", &Node::SetSiblingIndex)
        .Method("Find", &Node::Find)
        .Property("localPosition", &Node::LocalPosition, &Node::SetLocalPosition)
        .Property("localRotation", &Node::LocalRotation, &Node::SetLocalRotation)
        .Property("localEulerAngles", &Node::LocalEulerAngles, &Node::SetLocalEulerAngles)
        .Property("localScale", &Node::LocalScale, &Node::SetLocalScale)
        .Property("position", &Node::Position, &Node::SetPosition)
        .Property("rotation", &Node::Rotation, &Node::SetRotation)
        .Property("eulerAngles", &Node::EulerAngles, &Node::SetEulerAngles)
        .Property("lossyScale", &Node::LossyScale)
        .Property("forward", &Node::Forward)
        .Method("LookAt", &Node::LookAt, /*up=*/Vector3(0, 1, 0))
        .Method("TransformPoint", &Node::TransformPoint)
        .Method("InverseTransformPoint", &Node::InverseTransformPoint)
        .Method("AddComponent", [](Node& node, std::string_view type) { return node.AddComponent(type); })
        .Method("GetComponent", [](const Node& node, std::string_view type) { return node.GetComponent(type); })
        .Method("GetComponents", [](const Node& node, std::string_view type) { return node.GetComponents(type); })
        .Method("GetComponentInChildren", &ComponentInChildren)
        .Method("GetComponentsInChildren", &ComponentsInChildren)
        .Method("GetComponentInParent", &ComponentInParent)
        .Method("SendMessage", Pick<std::string_view, const Value&>(&Node::SendMessage));
}

// Of these, timeScale alone is given a setter.
void BindClock(script::Module& lua) {
    lua.Namespace("Time")
        .StaticProperty("time", &Time::GameTime)
        .StaticProperty("unscaledTime", &Time::UnscaledTime)
        .StaticProperty("realTime", &Time::RealTime)
        .StaticProperty("sinceSceneLoad", &Time::SinceSceneLoad)
        .StaticProperty("deltaTime", &Time::DeltaTime)
        .StaticProperty("unscaledDeltaTime", &Time::UnscaledDeltaTime)
        .StaticProperty("fixedDeltaTime", &Time::FixedDeltaTime)
        .StaticProperty("frameCount", &Time::FrameCount)
        .StaticProperty("timeScale", &Time::TimeScale, &Time::SetTimeScale);
}

// Append gives back the builder it was called on, so calls chain on one text; Clear gives nothing
// back. ToString hands out a copy, which later appends do not change. Length counts UTF-16 units,
// not bytes, so a character beyond U+FFFF counts as 2.
void BindTextBuilder(script::Module& lua) {
    using Builder = std::shared_ptr<StringBuilder>;
    const auto text = [](const StringBuilder& builder) { return builder.m_text; };
    lua.Class<StringBuilder>("StringBuilder")
        .Constructor<std::string>()
        .Property("Length", [](const StringBuilder& builder) { return Utf16Length(builder.m_text); })
        .Method("Append",
                [](Builder builder, Value value) {
                    builder->m_text += value.ToString();
                    return builder;
                })
        .Method("Clear", [](StringBuilder& builder) { builder.m_text.clear(); })
        .Method("ToString", text)
        .Method("__tostring", text);
}

}  // namespace

void BindScene(script::Module& lua) {
    BindObjects(lua);
    BindNode(lua);
    BindClock(lua);
    BindTextBuilder(lua);
}

}  // namespace kavo::engine
