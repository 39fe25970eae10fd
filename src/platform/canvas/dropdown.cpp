/*
 * Keeps a picked index within the option list and shows its text in the caption, while clicks
 * build or destroy a column of nodes copied from the template. The list of copies doubles as the
 * open state: Show fills it and Hide empties it. A click on a copy goes through SetValue and then
 * Hide.
 */
#include "platform/canvas/dropdown.h"

#include "base/arithmetic.h"
#include "platform/canvas/button.h"

namespace kavo::canvas {

void Dropdown::SetValue(int32_t value) {
    // With no options the upper bound is 0 instead of -1, which keeps the range valid; with three
    // options a value of 7 becomes 2.
    value = std::clamp(value, 0, std::max(CountOf(m_options) - 1, 0));
    if (std::exchange(m_value, value) == value)
        return;
    RefreshShownValue();
    m_on_value_changed(value);
}

void Dropdown::RefreshShownValue() const {
    if (m_caption_text)
        m_caption_text->SetText(m_value < CountOf(m_options) ? m_options[static_cast<size_t>(m_value)] : "");
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsExpanded())
        Hide();
    else if (m_interactable)
        Show();
}

void Dropdown::Show() {
    if (!m_template)
        return;
    const Ref<Dropdown> self(this);
    const Ref<RectTransform> place = m_template->GetOrAddComponent<RectTransform>();
    for (int32_t index = 0; index < CountOf(m_options); ++index) {
        const Ref<Node> item = engine::Instantiate(m_template, m_template->Parent());
        item->SetName(fmt::format("Item {}", index));
        // For a template 30 units high, the item at index 2 sits 60 units below the template's
        // place.
        item->GetOrAddComponent<RectTransform>()->SetAnchoredPosition(
            place->AnchoredPosition() - Vector2(0, place->Size().y * static_cast<float>(index)));
        if (const Ref<Text> text = item->GetComponentInChildren<Text>(Search::WithInactive))
            text->SetText(m_options[static_cast<size_t>(index)]);
        item->GetOrAddComponent<Button>()->m_on_click += [self, index] {
            if (self) {
                self->SetValue(index);
                self->Hide();
            }
        };
        item->SetActive(true);
        m_items.push_back(item);
    }
}

void Dropdown::Hide() {
    // The list is emptied before the nodes are destroyed, so IsExpanded is already false by then.
    for (const Ref<Node> item : std::exchange(m_items, {}))
        if (item)
            engine::Destroy(item);
}

}  // namespace kavo::canvas
