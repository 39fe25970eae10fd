#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace kavo::engine {

struct ComponentType;
template <class T>
const ComponentType& ComponentTypeOf();

/// Which placement stays as it is when a node changes parent.
enum class Keep { Local, World };

/// Whether a search passes over nodes that are not active in the hierarchy.
enum class Search { ActiveOnly, WithInactive };

/// A named place in the scene, with ordered children and the components attached to it.
class Node final : public Object {
public:
    /// A new, active node at its parent's origin.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    /// The first active node of that name, or at the end of that path; a leading "/" starts at the roots.
    static Ref<Node> FindInScene(std::string_view path);
    static std::vector<Ref<Node>> Roots();

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int32_t Layer() const { return m_layer; }
    /// Logs and changes nothing outside 0..31.
    void SetLayer(int32_t layer);

    bool ActiveSelf() const { return m_active_self; }
    /// Never true for a template, which is outside the scene.
    bool ActiveInHierarchy() const { return m_active; }
    void SetActive(bool active);

    Ref<Node> Parent() const { return m_parent; }
    Ref<Node> Root() const;
    /// Becomes the last child of `parent`, or a root. Raises when that would make a cycle.
    void SetParent(Ref<Node> parent, Keep keep = Keep::World);
    /// Also true for the node itself.
    bool IsChildOf(Ref<Node> ancestor) const;
    int32_t ChildCount() const { return static_cast<int32_t>(m_children.size()); }
    Ref<Node> Child(int32_t index) const;
    /// A copy, so the walk may change the tree.
    std::vector<Ref<Node>> Children() const { return {m_children.begin(), m_children.end()}; }
    /// This node and all below it, parents before children.
    std::vector<Ref<Node>> Subtree(Search search = Search::WithInactive) const;
    int32_t SiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    /// The descendant at a slash-separated path, active or not: each step goes to the first child of that name. ".." is
    /// the parent and "" the node itself.
    Ref<Node> Find(std::string_view path) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;

    Vector3 LocalPosition() const { return m_position; }
    Quaternion LocalRotation() const { return m_rotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(m_rotation); }
    Vector3 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    Vector3 Right() const { return TransformDirection({1, 0, 0}); }
    Vector3 Up() const { return TransformDirection({0, 1, 0}); }
    Vector3 Forward() const { return TransformDirection({0, 0, 1}); }
    void LookAt(Vector3 target, Vector3 up = {0, 1, 0}) { SetRotation(LookRotation(target - Position(), up)); }

    const Matrix4& LocalToWorld() const;
    /// Whether the node's x-y plane has shrunk in the world to a line or a point, as a zero scale on x or y, its own
    /// or a parent's, makes it. Such a node shows nothing and takes no pointer.
    bool IsPlaneCollapsed() const;
    /// An axis with scale zero maps to 0; the others stay invertible.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const { return kavo::TransformPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return glm::conjugate(Rotation()) * world; }
    /// Changes whenever the world placement has; for caches of what is computed from it.
    uint32_t PlacementVersion() const;

    template <class T>
    Ref<T> AddComponent() {
        return Add(ComponentTypeOf<T>()).template As<T>();
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// The first component that is a `T`, subclasses included.
    template <class T>
    Ref<T> GetComponent() const {
        for (Component* component : m_components)
            if (T* match = dynamic_cast<T*>(component))
                return match;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }

    /// Searches this node and all below it, parents before children.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found;
        Walk(search, [&](const Node& node) { return !(found = node.GetComponent<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Walk(search, [&](const Node& node) {
            node.AppendComponents(found);
            return true;
        });
        return found;
    }

    /// Searches this node and then those above it.
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        for (const Node* node = this; node; node = node->m_parent)
            if (const Ref<T> found = node->Matches(search) ? node->GetComponent<T>() : nullptr)
                return found;
        return {};
    }

    /// By registered class name. An unknown name adds and finds nothing.
    Ref<Component> AddComponent(std::string_view class_name);
    std::vector<Ref<Component>> GetComponents(std::string_view class_name) const;
    Ref<Component> GetComponent(std::string_view class_name) const;

    /// Calls the registered method of that name on every component that has one, disabled ones included. An inactive
    /// node hears nothing. An error in one receiver is logged and the others still hear.
    void SendMessage(std::string_view method);
    void SendMessage(std::string_view method, const Value& argument);

    /// Visits this node and all below it, parents before children, until `visit` returns false. `visit` must not
    /// change the tree.
    template <class Visit>
    bool Walk(Search search, Visit&& visit) const {
        if (!Matches(search))
            return true;
        if (!visit(*this))
            return false;
        for (const Node* child : m_children)
            if (!child->Walk(search, visit))
                return false;
        return true;
    }

private:
    friend class Component;
    friend class Cloner;
    friend class TemplateReader;

    /// A node that stays inactive, whatever its flag, until `Release`.
    static Ref<Node> CreateHeld(std::string name, Ref<Node> parent);
    void Release();

    bool Matches(Search search) const { return m_active || search == Search::WithInactive; }

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (Component* component : m_components)
            if (T* match = dynamic_cast<T*>(component))
                found.emplace_back(match);
    }

    void TearDown() override;
    Ref<Component> Attach(const ComponentType& type);
    Ref<Component> Add(const ComponentType& type);
    std::vector<Node*>& Siblings() const;
    void Link(Node* parent);
    void Unlink();
    void RefreshActive();
    void PropagateActive(std::vector<Ref<Component>>& affected);
    void MarkMoved();

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    std::vector<Component*> m_components;
    std::string m_tag = "Untagged";
    int32_t m_layer = 0;
    bool m_active_self = true;
    bool m_active = false;
    bool m_held = false;

    Vector3 m_position{0};
    Quaternion m_rotation;
    Vector3 m_scale{1};
    mutable Matrix4 m_world;
    mutable uint32_t m_placement_version = 0;
    mutable bool m_moved = true;
};

/// A deep copy of a template or of a live node, named "<name>(Clone)", with the original's local placement. Each
/// component is constructed and then given the registered fields of its original; references that point into the
/// copied tree are redirected to the copy.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = {});

/// Every `T` on an active node of the scene.
template <class T>
std::vector<Ref<T>> FindComponentsInScene() {
    std::vector<Ref<T>> found;
    for (const Ref<Node> root : Node::Roots())
        for (const Ref<T> component : root->GetComponentsInChildren<T>())
            found.push_back(component);
    return found;
}

/// Every component of every node, those of inactive nodes and of templates included.
void ForEachComponent(const std::function<void(const Component&)>& visit);

/// How many nodes exist, those of templates included.
int32_t NodeCount();

}  // namespace kavo::engine

namespace kavo {
using engine::Keep;
using engine::Search;
}  // namespace kavo
