/*
 * Files nodes by name, keeping one of each name as a template and the rest in a free list. AddItem
 * records the index with which a node comes back, and GetItem uses that record to give the same
 * index the same node again. When no node is free, GetItem copies the template.
 */
#include "ui/controls/pools/qz_item_pool.h"

#include "base/console.h"
#include "core/util/param_list.h"
#include "platform/engine/node.h"

namespace kavo {

void QZItemPool::Init(Ref<Node> parent) {
    m_item_dict.Clear();
    m_item_template_dict.Clear();
    m_parent_trans = parent;
    if (!parent)
        return;
    for (const Ref<Node> child : parent->Children())
        AddItem(child, false, kNoIndex);
}

void QZItemPool::AddItem(Ref<Node> tran, bool insert_from_head, int32_t index) {
    if (!tran)
        return;
    m_item_index_dict[index] = tran;
    // This must precede the lookups below, because it changes the name that serves as their key.
    QZUtil::RemoveParamList(tran);
    // The lookup makes an empty list even when the node becomes the template, and that entry is
    // what makes the name known to HasItem and GetItem.
    FreeList& free = m_item_dict[tran->Name()];
    Ref<Node>& original = m_item_template_dict[tran->Name()];
    // A template that comes back is only hidden and never joins the free list. A node that is
    // already free is not added twice, or two items could be given the same node.
    if (!original)
        original = tran;
    else if (original == tran)
        tran->SetActive(false);
    else if (std::ranges::find(free, tran) == free.end())
        free.insert(insert_from_head ? free.begin() : free.end(), tran);
}

void QZItemPool::AddTemplateItem(Ref<Node> tran) {
    QZUtil::RemoveParamList(tran);
    if (Ref<Node>& original = m_item_template_dict[tran->Name()]; !original)
        original = tran;
}

Ref<Node> QZItemPool::GetItem(std::string_view name, int32_t index, bool active_all_children) {
    FreeList* free = m_item_dict.Find(name);
    if (!free) {
        console::LogError(fmt::format("[Error, GetItem !m_item_dict.ContainsKey:{}", name));
        return {};
    }
    Ref<Node> node = TakeFree(*free, index);
    // AddItem makes the free list and the template entry together, so a name that passed the check
    // above has an entry here.
    if (!node)
        node = engine::Instantiate(*m_item_template_dict.Find(name), m_parent_trans);
    if (m_parent_trans && node->Parent() != m_parent_trans)
        node->SetParent(m_parent_trans);
    ShowHandedOut(node, name, active_all_children);
    return node;
}

// If A is inactive, B active and C recorded for index 5, then index 5 gets C and an unrecorded
// index gets B, which is still on show. If none is active, the last node goes.
Ref<Node> QZItemPool::TakeFree(FreeList& free, int32_t index) const {
    std::erase_if(free, [](Ref<Node> node) { return !node; });
    if (free.empty())
        return {};
    auto chosen = std::ranges::find_if(free, [&](Ref<Node> node) { return !JudgeItemNeedForceDrawCall(index, node); });
    if (chosen == free.end())
        chosen = std::ranges::find_if(free, [](Ref<Node> node) { return node->ActiveSelf(); });
    // The list is not empty here, so stepping back from the end is valid.
    if (chosen == free.end())
        --chosen;
    const Ref<Node> node = *chosen;
    free.erase(chosen);
    return node;
}

void QZItemPool::ClearAllItem() {
    // The free lists are emptied before any node is destroyed. The names and templates stay, so
    // GetItem can still make copies.
    FreeList doomed;
    for (auto& [name, free] : m_item_dict) {
        doomed.insert(doomed.end(), free.rbegin(), free.rend());
        free.clear();
    }
    for (const Ref<Node> node : doomed)
        engine::DestroyNow(node);
}

}  // namespace kavo
