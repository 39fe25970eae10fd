#include "ui/facade/layout/render_tree.h"

#include <algorithm>

#include "base/console.h"
#include "ui/facade/layout/render_util.h"

namespace kavo::Xml2Prefab {

std::string RenderTree::Print(const std::string& pre) const {
    std::string text = pre + m_node->Name() + "\n";
    for (const auto& child : m_child_list)
        text += pre + "  " + child->Print(pre + "  ");
    return text;
}

namespace RenderUtil {
namespace {

std::unique_ptr<RenderTree> InnerGenerateRenderTree(Ref<RenderContainer> container, const RenderTree* parent) {
    auto tree = std::make_unique<RenderTree>(container, parent);
    if (container->m_is_child_ignore)
        return tree;
    const Node& node = *container->GetNode();
    for (int32_t i = 0; i < node.ChildCount(); ++i)
        if (const auto child = node.Child(i)->GetComponent<RenderContainer>())
            tree->m_child_list.push_back(InnerGenerateRenderTree(child, tree.get()));
    return tree;
}

std::unique_ptr<RenderTree> GeneratePageTree(Ref<RenderContainer> page) {
    auto tree = std::make_unique<RenderTree>(page);
    for (const std::string_view name : {"head", "body", "foot"}) {
        const Ref<Node> node = page->GetNode()->Find(name);
        const auto block = node ? node->GetComponent<RenderContainer>() : nullptr;
        if (!block) {
            console::LogError("[Error]: Check Your UI Window!");
            tree->m_child_list.clear();
            break;
        }
        tree->m_child_list.push_back(InnerGenerateRenderTree(block, tree.get()));
    }
    return tree;
}

bool IsAutoSized(const std::unique_ptr<RenderTree>& tree) {
    return tree->m_node->m_auto_width || tree->m_node->m_auto_height;
}

}  // namespace

std::shared_ptr<RenderTree> GenerateRenderTree(Ref<Node> root) {
    const auto first = root->GetComponentInChildren<RenderContainer>(Search::WithInactive);
    if (first && (first->GetNode() == root || first->Name().ends_with("pop_page")))
        return InnerGenerateRenderTree(first, nullptr);
    if (first && first->Name().ends_with("_page"))
        return GeneratePageTree(first);
    console::LogError("[Error]: Check Your Trans RenderContainer!");
    return nullptr;
}

void SetRenderTreeDirty(const RenderTree& tree) {
    for (const auto& child : tree.m_child_list)
        SetRenderTreeDirty(*child);
    if (tree.m_node)
        tree.m_node->m_is_dirty = true;
}

int32_t RemoveUnnecessaryRenderContainer(const RenderTree& tree) {
    const RenderContainer& box = *tree.m_node;
    const bool needed = !box.m_id.empty() || box.m_auto_width || box.m_auto_height ||
                        std::ranges::any_of(tree.m_child_list, IsAutoSized);
    int32_t removed = 0;
    for (const auto& child : tree.m_child_list)
        removed += RemoveUnnecessaryRenderContainer(*child);
    if (needed)
        return removed;
    engine::DestroyNow(tree.m_node);
    return removed + 1;
}

}  // namespace RenderUtil
}  // namespace kavo::Xml2Prefab
