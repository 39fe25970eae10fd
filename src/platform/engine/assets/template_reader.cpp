/*
 * Builds node trees from JSON, for templates and for scenes. A first pass creates nodes and
 * components, a second fills the component fields, and m_node tracks the current place for
 * relative paths and error messages. Roots stay held throughout: a template is returned that way
 * to be cloned, while a scene's roots are released together once everything has been read. Asset
 * names go through a resolver that tries the file's own library before the built-in one.
 */
#include "platform/engine/assets/template_reader.h"

#include <fmt/format.h>

#include "base/files.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/scheduler.h"

namespace kavo::engine {
namespace {

constexpr std::string_view kNodeMembers[] = {"name",     "template", "active", "tag",        "layer",
                                             "position", "rotation", "scale",  "components", "children"};

// The result refers into `data` when the member exists, so `data` must outlive its use; a missing
// member gives a shared empty list.
const Value::List& ListOrEmpty(const Params& data, std::string_view name) {
    static const Value::List kNone;
    const Value* list = data.Entries().Find(name);
    const Value::List* result = &kNone;
    if (list)
        detail::ReadMember(name, [&] { result = &list->AsList(); });
    return *result;
}

// Callers pass the present state as `value`, so that a node cloned from a template starts from
// what it already has.
template <class T>
T MemberOr(const Params& data, std::string_view name, T value) {
    detail::ReadMember(name, [&] { ReadData(data.Get(name), value); });
    return value;
}

}  // namespace

/// Builds all nodes and components first and sets their fields afterwards, so that a field may name any node.
class TemplateReader : public RefResolver {
public:
    explicit TemplateReader(RefResolver& assets) : m_assets(assets) {}

    /// The roots are held inactive. When it raises, nothing is left behind.
    std::vector<Ref<Node>> Read(const Value::List& roots) {
        try {
            for (const Value& root : roots)
                ReadNode(root.AsTable(), nullptr);
            for (const auto& [component, data] : m_components)
                ReadFields(*component, data);
            return m_roots;
        } catch (const Error& error) {
            // Built before the roots are destroyed, because the path comes from a node among them.
            const std::string place = m_node ? fmt::format("node \"{}\": ", m_node->Path()) : "";
            for (const Ref<Node> root : m_roots)
                DestroyNow(root);
            throw FormatError(place + error.Message());
        }
    }

    static void Release(const std::vector<Ref<Node>>& roots) {
        // One root's first callbacks may look for another, so all are active before any is told.
        std::vector<Ref<Component>> components;
        for (const Ref<Node> root : roots) {
            root->m_held = false;
            root->PropagateActive(components);
        }
        // A callback of an earlier component may have destroyed this one, which leaves the
        // reference empty.
        for (const Ref<Component> component : components)
            if (component)
                component->SyncState();
    }

    Ref<Node> ResolveNode(std::string_view path) override {
        if (path.starts_with(kAssetPrefix))
            return ResolveAsset(path.substr(kAssetPrefix.size()), typeid(Node)).As<Node>();
        // For a field on node "hud" below the root "menu", "." is hud, "bar" is looked up below
        // hud, and "/title" is looked up below menu.
        const Ref<Node> node = path == "."             ? m_node
                               : path.starts_with('/') ? m_node->Root()->Find(path.substr(1))
                                                       : m_node->Find(path);
        if (!node)
            throw FormatError(fmt::format("there is no node \"{}\"", path));
        return node;
    }

    Ref<Object> ResolveAsset(std::string_view path, const std::type_info& type) override {
        return m_assets.ResolveAsset(path, type);
    }

private:
    static constexpr std::string_view kAssetPrefix = "template:";

    /// Below a node made from another template, a name that is already there means that node.
    Ref<Node> MakeNode(const Params& data, Ref<Node> parent, bool amending) {
        const auto name = MemberOr<std::string>(data, "name", "");
        // Without this, data that adjusts a template's child would add a second child of the same
        // name.
        if (const Ref<Node> inherited = amending && !name.empty() ? parent->Find(name) : nullptr)
            return inherited;

        const auto base = MemberOr<std::string>(data, "template", "");
        const Ref<Node> node = base.empty() ? Node::CreateHeld("", parent)
                                            : detail::CloneHeld(*ResolveAsset(base, typeid(Node)).As<Node>(), parent);
        // Only a root is held itself; what lies below it waits with it until Release.
        node->m_held = !parent;
        if (!name.empty())
            node->SetName(name);
        // A layer of 0 counts as unset: under a parent on layer 5, cloned nodes on layers 0 and 3
        // end up on 5 and 3. A "layer" member in the data is applied later, in ReadNode.
        if (parent)
            for (const Ref<Node> below : node->Subtree())
                below->m_layer = below->m_layer ? below->m_layer : parent->m_layer;
        else
            m_roots.push_back(node);
        return node;
    }

    void ReadNode(const Params& data, Ref<Node> parent, bool amending = false) {
        // Until the new node exists, an error names its parent, or no node at all for a root.
        m_node = parent;
        const Ref<Node> node = m_node = MakeNode(data, parent, amending);
        // Unknown members raise an error, so a misspelt name does not pass unnoticed.
        for (const auto& [member, value] : data.Entries())
            if (std::ranges::find(kNodeMembers, member) == std::end(kNodeMembers))
                throw FormatError(fmt::format("a node has no field \"{}\"", member));

        node->m_active_self = MemberOr(data, "active", node->m_active_self);
        node->SetTag(MemberOr(data, "tag", node->Tag()));
        node->SetLayer(MemberOr(data, "layer", node->Layer()));
        node->SetLocalPosition(MemberOr(data, "position", node->LocalPosition()));
        node->SetLocalRotation(MemberOr(data, "rotation", node->LocalRotation()));
        node->SetLocalScale(MemberOr(data, "scale", node->LocalScale()));

        // Copied before anything is attached, so that the data can match the components that came
        // with the template, but not those it adds itself.
        std::vector<Component*> inherited = node->m_components;
        for (const Value& component : ListOrEmpty(data, "components"))
            ReadComponent(component.AsTable(), inherited);
        // Taken before the loop adds any: on a node that starts without children, two listed
        // children of the same name stay two nodes.
        const bool has_children = node->ChildCount() > 0;
        for (const Value& child : ListOrEmpty(data, "children"))
            ReadNode(child.AsTable(), node, has_children);
    }

    void ReadComponent(const Params& data, std::vector<Component*>& inherited) {
        const auto type = MemberOr<std::string>(data, "type", "");
        const ClassInfo* info = FindClass(type);
        if (!info || !info->m_type)
            throw FormatError(fmt::format("there is no component type \"{}\"", type));

        const auto same = std::ranges::find(inherited, info->m_type, &Component::m_type);
        Component* component = same != inherited.end() ? *same : m_node->Attach(*info->m_type).Get();
        // An inherited component is matched once. If the template has two of a type, the first two
        // entries of that type change them in turn and a third attaches a new one.
        std::erase(inherited, component);
        component->m_enabled = MemberOr(data, "enabled", component->m_enabled);
        // Fields wait until all nodes exist, since one may name a node that comes later in the
        // file.
        m_components.emplace_back(component, data);
    }

    void ReadFields(Component& component, const Params& data) {
        // Paths in the fields start from the component's own node, not from the last one built.
        m_node = component.GetNode();
        const ClassInfo& info = *FindClass(component);
        // Names are checked before any field is set. "type" and "enabled" were already used by
        // ReadComponent.
        for (const auto& [name, value] : data.Entries())
            if (name != "type" && name != "enabled" && !info.FindField(name))
                throw FormatError(fmt::format("{} has no field \"{}\"", info.m_name, name));
        ReadFieldsOf(&info, component, data);
    }

    void ReadFieldsOf(const ClassInfo* info, Component& component, const Params& data) {
        if (!info)
            return;
        // Base fields are set before derived ones, and within a class the order is that of
        // m_fields, whatever order the file uses.
        ReadFieldsOf(info->Base(), component, data);
        for (const auto& entry : info->m_fields)
            if (const Value* value = data.Entries().Find(entry.first))
                detail::ReadMember(entry.first, [&] { entry.second.m_read(component, *value, *this); });
    }

    RefResolver& m_assets;
    std::vector<Ref<Node>> m_roots;
    std::vector<std::pair<Ref<Component>, Params>> m_components;
    /// The node being read: paths start from it, and errors name it.
    Ref<Node> m_node;
};

Ref<Node> AssetResolver::ResolveNode(std::string_view path) {
    return ResolveAsset(path, typeid(Node)).As<Node>();
}

Ref<Object> AssetResolver::ResolveAsset(std::string_view path, const std::type_info& type) {
    for (AssetLibrary* library : {&m_library, &Resources::Library()})
        if (const Ref<Object> asset = library->Load(path, type)) {
            // Noted so that the library can keep this asset for as long as the one that named it.
            m_resolved.push_back(asset);
            return asset;
        }
    throw FormatError(fmt::format("there is no asset \"{}\" of the needed kind", path));
}

Ref<Object> LoadTemplate(const AssetFile& file) {
    const Params root = ParseJson(file.m_bytes).AsTable();
    if (!root.Contains("name"))
        root.Set("name", file.m_name);
    // One root goes in, so exactly one comes out. It is still held, since Release is not called
    // here.
    return TemplateReader(file.m_resolver).Read({root}).front();
}

void LoadSceneFile(const std::filesystem::path& file) {
    std::vector<Ref<Node>> roots;
    try {
        AssetResolver assets(Resources::Library());
        const Params scene = ParseJson(files::Read(file)).AsTable();
        roots = TemplateReader(assets).Read(ListOrEmpty(scene, "nodes"));
    } catch (const FileError& error) {
        throw ContentError(error.Message());
    } catch (const Error& error) {
        throw ContentError(fmt::format("{}: {}", file.string(), error.Message()));
    }
    // Outside the try block, so that an error from a component's callback is not reported as a
    // broken scene file.
    TemplateReader::Release(roots);
}

}  // namespace kavo::engine
