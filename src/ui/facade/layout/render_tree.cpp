/*
 * Builds the snapshots of nested containers that layout passes walk, and marks or prunes them.
 * GenerateRenderTreeRoot finds the top container and decides between a page, whose three blocks it
 * builds at once, and a whole tree, of which it makes only the root. The rest is then added either
 * in one go by GenerateRenderTree or box by box by AddDirtyChildTrees during a pass.
 */
#include "ui/facade/layout/render_tree.h"

#include <algorithm>
#include <array>

#include "base/console.h"
#include "ui/facade/layout/render_util.h"

namespace kavo::Xml2Prefab {

// Each level ends up four spaces deeper: two are put before the child's text and two more come
// with the prefix it is given.
std::string RenderTree::Print(const std::string& pre) const {
    std::string text = pre + m_node->Name() + "\n";
    for (const RenderTree& child : m_child_list)
        text += pre + "  " + child.Print(pre + "  ");
    return text;
}

namespace RenderUtil {
namespace {

/// Children point to their parent, so each list gets all its room before its first entry.
void AddChildTrees(RenderTree& tree) {
    if (tree.m_node->m_is_child_ignore)
        return;
    const Node& node = *tree.m_node->GetNode();
    tree.m_child_list.reserve(static_cast<size_t>(node.ChildCount()));
    // Only direct child nodes are looked at, so a node without a container also hides the
    // containers below it.
    for (int32_t i = 0; i < node.ChildCount(); ++i)
        if (const auto child = node.Child(i)->GetComponent<RenderContainer>())
            tree.m_child_list.emplace_back(child, &tree);
}

void InnerGenerateRenderTree(RenderTree& tree) {
    AddChildTrees(tree);
    for (RenderTree& child : tree.m_child_list)
        InnerGenerateRenderTree(child);
}

void GeneratePageBlocks(RenderTree& page) {
    static constexpr std::array kBlocks{"head", "body", "foot"};
    page.m_child_list.reserve(kBlocks.size());
    for (const char* name : kBlocks) {
        const Ref<Node> node = page.m_node->GetNode()->Find(name);
        const auto block = node ? node->GetComponent<RenderContainer>() : nullptr;
        if (!block) {
            console::LogError("[Error]: Check Your UI Window!");
            return page.m_child_list.clear();
        }
        // The block's subtree already points to the block here, so the list must not reallocate
        // when the next block is added.
        InnerGenerateRenderTree(page.m_child_list.emplace_back(block, &page));
    }
}

bool IsAutoSized(const RenderTree& tree) {
    return tree.m_node->IsAutoSized();
}

}  // namespace

std::shared_ptr<RenderTree> GenerateRenderTree(Ref<Node> root) {
    bool is_whole = false;
    std::shared_ptr<RenderTree> tree = GenerateRenderTreeRoot(root, is_whole);
    if (is_whole)
        InnerGenerateRenderTree(*tree);
    return tree;
}

std::shared_ptr<RenderTree> GenerateRenderTreeRoot(Ref<Node> root, bool& is_whole) {
    const auto first = root->GetComponentInChildren<RenderContainer>(Search::WithInactive);
    // The pop-up test has to come first, because a name ending in "pop_page" also ends in "_page".
    // A container on the root itself is whole whatever its name.
    is_whole = first && (first->GetNode() == root || first->Name().ends_with("pop_page"));
    if (!is_whole && !(first && first->Name().ends_with("_page"))) {
        console::LogError("[Error]: Check Your Trans RenderContainer!");
        return nullptr;
    }
    auto tree = std::make_shared<RenderTree>(first);
    if (!is_whole)
        GeneratePageBlocks(*tree);
    return tree;
}

void AddDirtyChildTrees(RenderTree& tree) {
    AddChildTrees(tree);
    for (RenderTree& child : tree.m_child_list) {
        child.m_node->m_is_dirty = true;
        if (!child.m_node->GetNode()->ActiveInHierarchy()) {
            // The inactive subtree is built now so that a later pass over the kept tree finds its
            // boxes once it is shown.
            InnerGenerateRenderTree(child);
            SetRenderTreeDirty(child);
        }
    }
}

void SetRenderTreeDirty(const RenderTree& tree) {
    for (const RenderTree& child : tree.m_child_list)
        SetRenderTreeDirty(child);
    if (tree.m_node)
        tree.m_node->m_is_dirty = true;
}

int32_t RemoveUnnecessaryRenderContainer(const RenderTree& tree) {
    const RenderContainer& box = *tree.m_node;
    // Decided before the recursion, which may destroy the children's containers that this reads.
    // The entries of destroyed containers stay in the tree.
    const bool needed = !box.m_id.empty() || box.IsAutoSized() || std::ranges::any_of(tree.m_child_list, IsAutoSized);
    int32_t removed = 0;
    for (const RenderTree& child : tree.m_child_list)
        removed += RemoveUnnecessaryRenderContainer(child);
    if (needed)
        return removed;
    engine::DestroyNow(tree.m_node);
    return removed + 1;
}

}  // namespace RenderUtil
}  // namespace kavo::Xml2Prefab
