/*
 * Stages items, shows them through the pooled items, and then sizes the list to its content.
 * FitToItems runs as the last step of Show, when the nodes are filled and the spare ones hidden,
 * so that the layout measures the present items only. Preview items are merely staged and also
 * need UpdateView.
 */
#include "ui/controls/pools/qz_list.h"

#include "platform/widgets/bounds.h"
#include "ui/controls/pools/editor_items.h"
#include "ui/facade/layout/render_util.h"

namespace kavo {

void QZList::AddItems(const std::string& name, const std::vector<Value>& data_list, const ItemValueCallback& callback) {
    m_items.Stage(name, data_list, callback);
}

void QZList::UpdateView() {
    m_items.Show(m_objects_panel_trans, [this] { FitToItems(); });
}

void QZList::FitToItems() {
    // Show has already required the panel, so it is not null here.
    const Ref<RenderContainer> content = m_objects_panel_trans->GetComponent<RenderContainer>();
    if (!content)
        return;
    RenderUtil::LayOut(m_objects_panel_trans, true);
    // Without items the height is set to zero outright, whatever the layout gave.
    if (m_items.Shown().empty())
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
    // Shifts the panel by half the difference in width: with a content of 200 and widgets of 120
    // it moves to x = 40.
    m_objects_panel_trans->SetLocalPosition({(content->m_size.x - own->m_size.x) / 2, 0, 0});
}

void QZList::SetEditorItems(std::string_view items) {
    m_editor_item_str_list = EditorItems::OrDefault(items, *m_objects_panel_trans);
}

void QZList::UseEditorItems(const ItemValueCallback& callback) {
    m_items.StagePreview(m_editor_item_str_list, *m_objects_panel_trans, callback);
}

}  // namespace kavo
