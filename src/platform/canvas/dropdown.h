#pragma once

#include <string>
#include <vector>

#include "platform/canvas/pointer.h"
#include "platform/canvas/text.h"

namespace kavo::canvas {

/// Picks one of a list of texts. A click opens the list: copies of the template, one for each option from the
/// template's place downwards, with the option in the copy's first text. A click on a copy picks it and closes the
/// list, as does a second click on the drop-down.
class Dropdown final : public engine::Component, public PointerHandler {
public:
    /// The index of the picked option.
    int32_t GetValue() const { return m_value; }
    /// Keeps to the options. Runs `m_on_value_changed` only for a real change.
    void SetValue(int32_t value);
    /// Shows the picked option's text in the caption.
    void RefreshShownValue() const;
    bool IsExpanded() const { return !m_items.empty(); }

    void OnEnable() override { RefreshShownValue(); }
    void OnDisable() override { Hide(); }
    void OnPointerClick(const PointerEvent&) override;
    uint32_t HandledEvents() const override { return kPress | kSelection; }

    bool m_interactable = true;
    std::vector<std::string> m_options;
    Ref<Text> m_caption_text;
    /// An inactive node whose copies are the list's items.
    Ref<Node> m_template;
    Delegate<void(int32_t)> m_on_value_changed;

private:
    friend struct TemplateFields;

    void Show();
    void Hide();

    int32_t m_value = 0;
    std::vector<Ref<Node>> m_items;
};

}  // namespace kavo::canvas
