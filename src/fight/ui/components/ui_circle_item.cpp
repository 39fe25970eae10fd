/*
 * Shows and hides a list item by switching its canvas, and reports its click through RaiseClick
 * from one of two sources, the button's listener or the item's own pointer event. Until Init has
 * found the canvas, the visibility calls change nothing.
 */
#include "fight/ui/components/ui_circle_item.h"

#include "fight/ui/components/ui_event_listener.h"
#include "platform/engine/node.h"

namespace kavo::KavoGame {

void UICircleItem::Init() {
    if (m_go)
        return;
    m_go = GetNode();
    m_trans = m_go->GetOrAddComponent<canvas::RectTransform>();
    m_canvas = m_go->GetComponent<canvas::Canvas>();
    m_button = m_go->GetComponent<canvas::Button>();
    if (m_canvas)
        m_canvas->m_override_sorting = true;
    if (m_button)
        UIEventListener::Get(m_button->GetNode())->onClick = [this](const Ref<Node>& go) { OnBtnClicked(go); };
}

void UICircleItem::UpdateActiveSelf() {
    // The highest id counts, the highest layout index does not: with 9 and 5, id 9 shows at index
    // 4 but not at index 5.
    SetActiveNew(m_circleID >= 0 && m_circleID <= m_maxCicleID && m_layoutIndex < m_maxLayoutIndex);
}

void UICircleItem::SetActiveNew(bool show) {
    if (m_canvas && m_canvas->IsEnabled() != show)
        m_canvas->SetEnabled(show);
}

void UICircleItem::OnPointerClick(const canvas::PointerEvent&) {
    // With a button the listener already reports the click; a second report would double it.
    if (!m_button)
        RaiseClick();
}

void UICircleItem::OnBtnClicked(const Ref<Node>& /*go*/) {
    RaiseClick();
}

void UICircleItem::RaiseClick() {
    if (m_onClickItem)
        m_onClickItem(Ref<UICircleItem>(this));
}

}  // namespace kavo::KavoGame
