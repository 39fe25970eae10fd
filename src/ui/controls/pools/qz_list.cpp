#include "ui/controls/pools/qz_list.h"

#include "platform/widgets/bounds.h"
#include "ui/controls/pools/editor_items.h"
#include "ui/facade/layout/render_util.h"

namespace kavo {

void QZList::AddItems(const std::string& name, const std::vector<Value>& data_list, const ItemValueCallback& callback) {
    for (const Value& data : data_list)
        m_item_temp_list.push_back({CountOf(m_item_temp_list), nullptr, name, data, callback});
}

void QZList::UpdateView() {
    if (!m_item_pool)
        m_item_pool.emplace().Init(m_objects_panel_trans);
    for (const Item& item : std::exchange(m_item_list, std::exchange(m_item_temp_list, {})))
        m_item_pool->AddItem(item.m_trans, false, item.m_idx);

    const uint32_t revision = ++m_revision;
    for (size_t i = 0; i < m_item_list.size(); ++i) {
        const Item item = m_item_list[i];
        const Ref<Node> node = m_item_list[i].m_trans = m_item_pool->GetItem(item.m_name, item.m_idx, true);
        if (!node)
            continue;
        node->SetSiblingIndex(m_objects_panel_trans->ChildCount() - 1);
        item.m_set_value_func(node, item.m_data, item.m_idx);
        if (revision != m_revision)
            return;
    }
    m_item_pool->SetOtherDeactive();
    FitToItems();
}

void QZList::FitToItems() {
    const Ref<RenderContainer> content = m_objects_panel_trans->GetComponent<RenderContainer>();
    if (!content)
        return;
    RenderUtil::LayOut(m_objects_panel_trans, true);
    if (m_item_list.empty())
        content->m_size.y = 0;

    const Ref<RenderContainer> own = GetComponent<RenderContainer>();
    if (!own)
        return;
    own->m_is_dirty |= !Approximately(own->m_size, content->m_size);
    own->m_size = content->m_size;
    if (!m_auto_width)
        return;
    own->m_size = widgets::RelativeBounds(m_objects_panel_trans).size;
    own->m_is_dirty = !Approximately(own->m_size, content->m_size);
    m_objects_panel_trans->SetLocalPosition({(content->m_size.x - own->m_size.x) / 2, 0, 0});
}

void QZList::SetEditorItems(std::string_view items) {
    m_editor_item_str_list = EditorItems::OrDefault(items, *m_objects_panel_trans);
}

void QZList::UseEditorItems(const ItemValueCallback& callback) {
    m_item_temp_list.clear();
    for (const std::string& name : EditorItems::TemplateNames(m_editor_item_str_list, *m_objects_panel_trans))
        AddItems(name, {Value()}, callback);
}

}  // namespace kavo
