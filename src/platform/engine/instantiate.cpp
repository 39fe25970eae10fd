/*
 * Copies a node with its subtree and components for spawning. The tree pass creates the copies and
 * records old-to-new pairs in a map, then the field pass copies component fields with that map at
 * hand. The new root stays held throughout, so no component wakes up half filled; releasing it is
 * the last step of a normal clone, and the held variant leaves that to its caller.
 */
#include "platform/engine/class_registry.h"
#include "platform/engine/scheduler.h"

namespace kavo::engine {

/// Copies a tree in two passes, so that every object exists before any reference is redirected.
class Cloner {
public:
    static Ref<Node> CloneHeld(const Node& original, Ref<Node> parent) {
        Cloner cloner;
        const Ref<Node> root = cloner.CopyTree(original);
        for (const auto& [from, to] : cloner.m_components)
            cloner.CopyFields(FindClass(*from), *from, *to);
        // The copy joins its parent only now. If the parent lies inside the original, linking
        // earlier would add the copy to the child lists that CopyTree is still walking.
        root->Unlink();
        root->Link(parent.Get());
        return root;
    }

    static Ref<Node> Clone(const Node& original, Ref<Node> parent) {
        const Ref<Node> root = CloneHeld(original, parent);
        root->SetName(original.Name() + "(Clone)");
        root->Release();
        return root;
    }

private:
    Ref<Node> CopyTree(const Node& original, Ref<Node> parent = {}) {
        const Ref<Node> copy = Node::CreateHeld(original.Name(), parent);
        // CreateHeld holds whatever it makes, but only the root needs it: children stay inactive
        // because their parent is.
        copy->m_held = !parent;
        copy->m_tag = original.m_tag;
        copy->m_layer = original.m_layer;
        copy->m_active_self = original.m_active_self;
        copy->m_position = original.m_position;
        copy->m_rotation = original.m_rotation;
        copy->m_scale = original.m_scale;
        m_copies.emplace(&original, copy.Get());

        for (const Component* component : original.m_components) {
            Component* twin = copy->Attach(*component->m_type).Get();
            twin->m_enabled = component->m_enabled;
            m_copies.emplace(component, twin);
            m_components.emplace_back(component, twin);
        }
        for (const Node* child : original.m_children)
            CopyTree(*child, copy);
        return copy;
    }

    void CopyFields(const ClassInfo* info, const Component& from, Component& to) const {
        if (!info)
            return;
        // Base class fields go first; the recursion ends at a null class, so a component without
        // class info keeps its defaults.
        CopyFields(info->Base(), from, to);
        for (const auto& [name, field] : info->m_fields)
            field.m_copy(from, to, m_copies);
    }

    CopyMap m_copies;
    std::vector<std::pair<const Component*, Component*>> m_components;
};

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) {
    return Cloner::Clone(*original, parent);
}

Ref<Node> detail::CloneHeld(const Node& original, Ref<Node> parent) {
    return Cloner::CloneHeld(original, parent);
}

}  // namespace kavo::engine
