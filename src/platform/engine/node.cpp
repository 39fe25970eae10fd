/*
 * Keeps the scene tree: nodes with their children and components, and a list of the nodes without
 * a parent. A node is created held, which keeps it inactive until Release. Its effective activity
 * derives from its own flag, the hold and its parent, and is recomputed after a change to one of
 * these, after which the affected components are told. Loops that run component callbacks walk a
 * list of references taken beforehand, as a callback may destroy or move what is being walked.
 */
#include "platform/engine/node.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/console.h"
#include "base/immortal.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/scheduler.h"

namespace kavo::engine {
namespace {

constexpr int32_t kLayerCount = 32;

// Goes up in CreateHeld and down at the end of TearDown, so held and inactive nodes count too.
int32_t g_node_count = 0;

// Holds plain pointers, kept up to date by Link and Unlink. Held roots are in it as well.
std::vector<Node*>& RootList() {
    static Immortal<std::vector<Node*>> roots;
    return *roots;
}

// Cuts the first name off `path`: "a/b/c" returns "a" and leaves "b/c". Without a slash it returns
// the whole text and leaves `path` empty.
std::string_view TakeSegment(std::string_view& path) {
    const size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    return segment;
}

template <class Predicate>
Ref<Node> FindActive(Predicate matches) {
    Ref<Node> found;
    // The visitor stores its result and returns false on a hit, which ends the walk and then this
    // loop.
    for (const Node* root : RootList())
        if (!root->Walk(Search::ActiveOnly, [&](const Node& node) { return !(found = matches(node)); }))
            break;
    return found;
}

Ref<Node> Mutable(const Node* node) {
    return const_cast<Node*>(node);
}

}  // namespace

Ref<Node> Node::CreateHeld(std::string name, Ref<Node> parent) {
    const Ref<Node> node = engine::Create<Node>();
    node->SetName(std::move(name));
    node->m_held = true;
    node->Link(parent.Get());
    ++g_node_count;
    return node;
}

void Node::Release() {
    m_held = false;
    RefreshActive();
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    const Ref<Node> node = CreateHeld(std::move(name), parent);
    node->Release();
    return node;
}

Ref<Node> Node::FindInScene(std::string_view path) {
    const bool from_root = path.starts_with('/');
    path.remove_prefix(from_root);
    const std::string_view first = TakeSegment(path);
    // A node with the right first name but without the rest of the path does not end the search;
    // the next namesake is tried. With a leading slash, the first name must belong to a root.
    return FindActive([&](const Node& node) -> Ref<Node> {
        if (node.Name() != first || (from_root && node.m_parent))
            return {};
        const Ref<Node> found = node.Find(path);
        return found && found->m_active ? found : nullptr;
    });
}

std::vector<Ref<Node>> Node::Roots() {
    std::vector<Ref<Node>> roots;
    for (Node* root : RootList())
        if (!root->m_held)
            roots.emplace_back(root);
    return roots;
}

// Inactive and held nodes are included. `visit` must not add or remove roots, since that would
// invalidate the loop over the root list.
void ForEachComponent(const std::function<void(const Component&)>& visit) {
    for (const Node* root : RootList())
        for (const Ref<Component> component : root->GetComponentsInChildren<Component>(Search::WithInactive))
            visit(*component);
}

int32_t NodeCount() {
    return g_node_count;
}

void Node::SetLayer(int32_t layer) {
    // A bad layer is logged and the old one stays.
    if (layer < 0 || layer >= kLayerCount)
        return console::LogError(fmt::format("Node '{}' cannot be on layer {}: layers are 0 to 31", Name(), layer));
    m_layer = layer;
}

void Node::SetActive(bool active) {
    m_active_self = active;
    RefreshActive();
}

// All flags change before any callback runs, so that every callback sees the finished state.
void Node::RefreshActive() {
    std::vector<Ref<Component>> affected;
    PropagateActive(affected);
    // An earlier callback may have destroyed a later component, whose reference then tests false.
    for (const Ref<Component> component : affected)
        if (component)
            component->SyncState();
}

void Node::PropagateActive(std::vector<Ref<Component>>& affected) {
    const bool active = m_active_self && !m_held && (!m_parent || m_parent->m_active);
    // If the flag stays the same, nothing below can change through it, so the walk stops here.
    // Switching off a parent thus skips a child that was already off, along with its components.
    if (std::exchange(m_active, active) == active)
        return;
    affected.insert(affected.end(), m_components.begin(), m_components.end());
    for (Node* child : m_children)
        child->PropagateActive(affected);
}

Ref<Node> Node::Root() const {
    return m_parent ? m_parent->Root() : Mutable(this);
}

// The answer depends on `m_parent`, so Link sets the parent before asking and Unlink clears it
// afterwards.
std::vector<Node*>& Node::Siblings() const {
    return m_parent ? m_parent->m_children : RootList();
}

// The node must not be in a list at this point. Activity is not updated here; that is left to the
// caller.
void Node::Link(Node* parent) {
    m_parent = parent;
    Siblings().push_back(this);
    MarkMoved();
}

void Node::Unlink() {
    std::vector<Node*>& siblings = Siblings();
    // The node must be in the list. base() points one past the match: for B in A, B, C it points
    // at C, and one less is B. Afterwards the node is in no list until it is linked again.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    m_parent = nullptr;
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    if (parent.Get() == m_parent)
        return;
    // IsChildOf is also true for the node itself, so this refuses both itself and its descendants,
    // which would close a loop.
    if (parent && parent->IsChildOf(this))
        throw Error(fmt::format("node '{}' cannot be put below itself", Name()));

    // Read before the move, while the old parent still determines them.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Unlink();
    Link(parent.Get());
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 parent_scale = parent ? parent->LossyScale() : Vector3(1);
        // A world scale of 6 below a parent scale of 2 becomes 3. On an axis where the parent's
        // scale is 0, the old local scale stays instead of a division by zero.
        SetLocalScale(glm::mix(scale / parent_scale, m_scale, glm::equal(parent_scale, Vector3(0))));
    }

    for (const Ref<Component> component : GetComponentsInChildren<Component>(Search::WithInactive))
        if (component && component->m_created)
            console::Guarded([&] { component->OnParentChanged(); });
    // Comes after the OnParentChanged calls, which therefore run before the new parent's activity
    // takes effect.
    RefreshActive();
}

bool Node::IsChildOf(Ref<Node> ancestor) const {
    return ancestor == this || (m_parent && m_parent->IsChildOf(ancestor));
}

Ref<Node> Node::Child(int32_t index) const {
    return At(m_children, index);
}

std::vector<Ref<Node>> Node::Subtree(Search search) const {
    std::vector<Ref<Node>> nodes;
    Walk(search, [&](const Node& node) {
        nodes.push_back(Mutable(&node));
        return true;
    });
    return nodes;
}

int32_t Node::SiblingIndex() const {
    return static_cast<int32_t>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int32_t index) {
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index applies to the list without this node: moving A to 1 in A, B, C gives B, A, C. An
    // index out of range puts it last.
    siblings.insert(index < 0 || index > CountOf(siblings) ? siblings.end() : siblings.begin() + index, this);
}

Ref<Node> Node::Find(std::string_view path) const {
    // Ends the recursion, so an empty path means this node and "a/" means the child "a". Inactive
    // nodes are found too.
    if (path.empty())
        return Mutable(this);
    const std::string_view name = TakeSegment(path);
    if (name == "..")
        return m_parent ? m_parent->Find(path) : nullptr;
    // Only the first child of the name: a path does not reach below its later namesakes.
    const auto child = std::ranges::find(m_children, name, &Node::Name);
    return child == m_children.end() ? nullptr : (*child)->Find(path);
}

std::string Node::Path() const {
    return m_parent ? m_parent->Path() + "/" + Name() : Name();
}

// Does not sync the component's state. The cloner relies on this to fill in the fields before the
// component hears from the engine; Add does the sync at once.
Ref<Component> Node::Attach(const ComponentType& type) {
    const Ref<Component> component = type.m_create();
    component->m_node = this;
    component->m_type = &type;
    m_components.push_back(component.Get());
    return component;
}

Ref<Component> Node::Add(const ComponentType& type) {
    const Ref<Component> component = Attach(type);
    component->SyncState();
    return component;
}

Ref<Component> Node::AddComponent(std::string_view class_name) {
    const ClassInfo* info = FindClass(class_name);
    // Null for an unknown name and for a class that has no component type to create.
    return info && info->m_type ? Add(*info->m_type) : nullptr;
}

std::vector<Ref<Component>> Node::GetComponents(std::string_view class_name) const {
    std::vector<Ref<Component>> found;
    if (const ClassInfo* info = FindClass(class_name))
        for (Component* component : m_components)
            if (info->m_is_instance(*component))
                found.emplace_back(component);
    return found;
}

Ref<Component> Node::GetComponent(std::string_view class_name) const {
    const std::vector<Ref<Component>> found = GetComponents(class_name);
    return found.empty() ? nullptr : found.front();
}

void Node::SendMessage(std::string_view method) {
    SendMessage(method, {});
}

void Node::SendMessage(std::string_view method, const Value& argument) {
    if (!m_active)
        return;
    // Reaches this node's components, not those of its children.
    for (const Ref<Component> component : GetComponents<Component>())
        if (component)
            console::Guarded([&] { component->Call(method, argument); });
}

void Node::TearDown() {
    // The hold outlasts the callbacks below, so SetActive(true) from one of them cannot wake the
    // node again.
    m_held = true;
    RefreshActive();
    // Every component says its farewell while the whole tree is still there.
    for (const Ref<Component> component : GetComponentsInChildren<Component>(Search::WithInactive))
        if (component)
            component->Retire();

    // Children go before this node's own components, so a parent's components outlive those of its
    // children.
    for (const Ref<Node> child : Children())
        DestroyNow(child);
    for (const Ref<Component> component : GetComponents<Component>())
        DestroyNow(component);
    // What is left is further up the stack, in its own tear-down, or was put here by a last callback.
    for (const Ref<Node> child : Children()) {
        // The child would otherwise keep a pointer to a parent that is going away. As a held root
        // it is inactive and missing from Roots.
        child->Unlink();
        child->Link(nullptr);
        child->m_held = true;
        Destroy(child);
    }
    // Last, because the steps above still need the node's place in the tree.
    Unlink();
    --g_node_count;
}

}  // namespace kavo::engine
