/*
 * Runs items through two lists: staging fills one, and Show makes it the present one. Show first
 * returns the old nodes to the pool, then draws a node for each new item and fills it, and only at
 * the end hides what is left over, so a reused node need not be switched off and on.
 */
#include "ui/controls/pools/pooled_items.h"

#include "base/error.h"
#include "platform/engine/node.h"
#include "ui/controls/pools/editor_items.h"

namespace kavo {

void PooledItems::StagePreview(std::string_view items, const Node& panel, const ItemValueCallback& callback) {
    m_item_temp_list.clear();
    for (const std::string& name : EditorItems::TemplateNames(items, panel))
        Stage(name, {Value()}, callback);
}

void PooledItems::Show(Ref<Node> panel, const std::function<void()>& then) {
    Require(panel, "the objects panel");
    if (!m_item_pool)
        m_item_pool.emplace().Init(panel);
    // The staged items become the shown ones, the staging list is left empty, and the loop runs
    // over the items shown before.
    for (const PooledItem& item : std::exchange(m_item_list, std::exchange(m_item_temp_list, {})))
        m_item_pool->AddItem(item.m_trans, false, item.m_idx);

    // A value callback may call Show again. The inner call raises the number, by which the outer
    // one sees that its items are gone and stops.
    const uint32_t revision = ++m_revision;
    std::exception_ptr failure;
    for (size_t i = 0; i < m_item_list.size() && !failure; ++i) {
        // Filled from a copy, since a nested Show replaces the list while the callback still uses
        // the item.
        PooledItem item = m_item_list[i];
        item.m_trans = m_item_list[i].m_trans = m_item_pool->GetItem(item.m_name, item.m_idx, true);
        if (!item.m_trans)
            continue;
        // Moving each node to the end in turn gives the children the order of the items.
        item.m_trans->SetSiblingIndex(panel->ChildCount() - 1);
        // The rows of the last pass must not stay on show beside those of this one.
        try {
            item.Fill();
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        if (revision != m_revision)
            break;
    }
    if (revision == m_revision) {
        m_item_pool->SetOtherDeactive();
        then();
    }
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace kavo
