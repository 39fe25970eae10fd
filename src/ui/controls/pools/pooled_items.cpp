#include "ui/controls/pools/pooled_items.h"

#include "platform/engine/node.h"
#include "ui/controls/pools/editor_items.h"

namespace kavo {

void PooledItems::StagePreview(std::string_view items, const Node& panel, const ItemValueCallback& callback) {
    m_item_temp_list.clear();
    for (const std::string& name : EditorItems::TemplateNames(items, panel))
        Stage(name, {Value()}, callback);
}

bool PooledItems::Show(Ref<Node> panel) {
    if (!m_item_pool)
        m_item_pool.emplace().Init(panel);
    for (const PooledItem& item : std::exchange(m_item_list, std::exchange(m_item_temp_list, {})))
        m_item_pool->AddItem(item.m_trans, false, item.m_idx);

    const uint32_t revision = ++m_revision;
    for (size_t i = 0; i < m_item_list.size(); ++i) {
        PooledItem item = m_item_list[i];
        item.m_trans = m_item_list[i].m_trans = m_item_pool->GetItem(item.m_name, item.m_idx, true);
        if (!item.m_trans)
            continue;
        item.m_trans->SetSiblingIndex(panel->ChildCount() - 1);
        item.Fill();
        if (revision != m_revision)
            return false;
    }
    m_item_pool->SetOtherDeactive();
    return true;
}

}  // namespace kavo
