#include "platform/widgets/input_field.h"

#include "base/utf16.h"
#include "platform/engine/input/input.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/label.h"

namespace kavo::widgets {

void InputField::SetValue(std::string_view text) {
    std::string value = Accepted(text);
    if (value == m_value)
        return;
    m_value = std::move(value);
    Show();
    m_on_change();
}

std::string InputField::Accepted(std::string_view text) const {
    std::string accepted;
    int32_t length = 0;
    while (!text.empty()) {
        const char32_t character = TakeCodePoint(text);
        const bool numeric = (character >= '0' && character <= '9') || (character == '-' && accepted.empty());
        if (m_validation == Validation::Integer && !numeric)
            continue;
        length += character > 0xFFFF ? 2 : 1;
        if (m_character_limit > 0 && length > m_character_limit)
            break;
        AppendCodePoint(accepted, character);
    }
    return accepted;
}

std::string InputField::Placeholder() const {
    if (m_placeholder)
        return *m_placeholder;
    return GetLabel() ? GetLabel()->Text() : "";
}

void InputField::SetPlaceholder(std::string text) {
    m_placeholder = std::move(text);
    Show();
}

Ref<Label> InputField::GetLabel() const {
    return m_label ? m_label : GetNode()->GetComponentInChildren<Label>(Search::WithInactive);
}

bool InputField::IsSelected() const {
    return EventCamera::SelectedObject() == GetNode();
}

void InputField::SetSelected(bool selected) {
    if (selected != IsSelected())
        EventCamera::SetSelectedObject(selected ? GetNode() : nullptr);
}

void InputField::SimulateClick() {
    if (IsActiveAndEnabled())
        StartRoutine(HandleClick());
}

Routine InputField::HandleClick() {
    co_await EndOfFrame();
    if (NativeEditor::s_is_handling())
        co_return;
    m_on_select();
    if (m_native_editor) {
        m_native_editor->StartNative();
        EventCamera::SetSelectedObject({});
    } else {
        SetSelected(true);
        m_on_touch();
    }
}

void InputField::SetNativeText(std::string text) const {
    if (m_native_editor)
        m_native_editor->SetTextNative(std::move(text));
}

void InputField::HideKeyboard() {
    if (const Ref<Node> node = EventCamera::SelectedObject(); node && node->GetComponent<InputField>())
        EventCamera::SetSelectedObject({});
    NativeEditor::s_hide_keyboard();
}

void InputField::OnUpdate() {
    if (!IsSelected())
        return;
    for (std::string_view typed = engine::Input::TypedText(); !typed.empty() && IsSelected();) {
        const std::string_view rest = typed;
        const char32_t character = TakeCodePoint(typed);
        if (character == '\b')
            EraseLast();
        else if (character == '\n')
            Leave(m_on_submit);
        else if (character >= ' ')
            Type(rest.substr(0, rest.size() - typed.size()));
    }
    if (IsSelected() && engine::Input::GetKeyDown(engine::Key::Escape))
        Leave(m_on_cancel);
}

void InputField::Type(std::string_view text) {
    SetValue((std::exchange(m_all_selected, false) ? "" : m_value) + std::string(text));
}

void InputField::EraseLast() {
    size_t last = 0;
    for (std::string_view rest = m_value; !rest.empty(); TakeCodePoint(rest))
        last = m_value.size() - rest.size();
    SetValue(m_value.substr(0, std::exchange(m_all_selected, false) ? 0 : last));
}

void InputField::Leave(const Action& event) {
    SetSelected(false);
    event();
}

void InputField::OnDisable() {
    SetSelected(false);
    if (m_placeholder)
        Show();
}

void InputField::OnSelect(bool selected) {
    m_all_selected = selected && m_select_all_on_focus;
    Show();
}

void InputField::Show() {
    const Ref<Label> label = GetLabel();
    if (!label)
        return;
    m_placeholder = Placeholder();
    const bool editing = IsSelected() && IsActiveAndEnabled();
    const bool placeholder = m_value.empty() && !editing;
    const std::string masked(static_cast<size_t>(Utf16Length(m_value)), '*');
    std::string_view shown = placeholder ? *m_placeholder : m_input_type == InputType::Password ? masked : m_value;

    // What the player types is never markup.
    label->SetSupportsMarkup(placeholder);
    label->SetCaretShown(editing);
    label->SetText(std::string(shown));
    while (editing && !shown.empty() && label->IsCut()) {
        TakeCodePoint(shown);
        label->SetText(std::string(shown));
    }
}

}  // namespace kavo::widgets
