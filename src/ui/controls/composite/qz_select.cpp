/*
 * Shows pooled items at positions that depend on how many there are, with one offset list for each
 * count from 1 to 5. UpdateView shows the staged items, fits the control to the panel, and then
 * places each item from the list for that count.
 */
#include "ui/controls/composite/qz_select.h"

#include "base/parse.h"
#include "base/text.h"
#include "ui/controls/pools/editor_items.h"
#include "ui/facade/layout/render_util.h"

namespace kavo {

QZSelect::Offsets* QZSelect::OffsetsFor(int32_t count) {
    const std::array lists{&offset_list_1, &offset_list_2, &offset_list_3, &offset_list_4, &offset_list_5};
    // A count of 3 gives offset_list_3; 0 or 6 gives null, which leaves SetOffsetListData without
    // effect.
    return count >= 1 && count <= CountOf(lists) ? At(lists, count - 1) : nullptr;
}

void QZSelect::SetOffsetListData(int32_t num, std::string_view offset) {
    Offsets* list = OffsetsFor(num);
    if (!list)
        return;
    // "0:10:0,50:10:0" gives two offsets. An entry without exactly three parts is skipped, and
    // later ones move up a place. The old list is replaced only after the whole text is parsed.
    Offsets offsets;
    for (const std::string& entry : Split(offset, ','))
        if (const std::vector<std::string> parts = Split(entry, ':'); parts.size() == 3)
            offsets.emplace_back(ParseInt(parts[0]), ParseInt(parts[1]), ParseInt(parts[2]));
    *list = std::move(offsets);
}

void QZSelect::UpdateView() {
    m_items.Show(m_objects_panel_trans, [this] {
        // The layout runs first, so that any positions it gives the items are overwritten by the
        // offsets.
        FitToItems();
        PlaceItems();
    });
}

void QZSelect::PlaceItems() {
    const Offsets* offsets = OffsetsFor(CountOf(m_items.Shown()));
    for (const PooledItem& item : m_items.Shown()) {
        // Items past the end of their list go to the origin, as all do when their count has no
        // list.
        const bool has_offset = offsets && item.m_idx < CountOf(*offsets);
        if (item.m_trans)
            item.m_trans->SetLocalPosition(has_offset ? At(*offsets, item.m_idx) : Vector3(0));
    }
}

void QZSelect::FitToItems() {
    const Ref<RenderContainer> content = m_objects_panel_trans->GetComponent<RenderContainer>();
    if (!content)
        return;
    RenderUtil::LayOut(m_objects_panel_trans, true);
    // Comes after the layout, so that an empty panel ends with no size whatever the layout gave
    // it.
    if (m_items.Shown().empty())
        content->m_size = Vector2(0);
    if (const Ref<RenderContainer> own = GetComponent<RenderContainer>()) {
        // Compared before the new size is copied, while a difference can still be seen.
        own->m_is_dirty = !Approximately(own->m_size, content->m_size);
        own->m_size = content->m_size;
    }
}

void QZSelect::SetEditorItems(std::string_view items) {
    m_editor_item_str_list = EditorItems::OrDefault(items, *m_objects_panel_trans);
}

void QZSelect::UseEditorItems(const ItemValueCallback& call_back) {
    m_items.StagePreview(m_editor_item_str_list, *m_objects_panel_trans, call_back);
}

}  // namespace kavo
