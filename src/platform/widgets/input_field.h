#pragma once

#include <optional>
#include <string>

#include "base/enum_names.h"
#include "platform/widgets/pointer_handler.h"

namespace kavo::widgets {

KAVO_ENUM(Validation, None, Integer);
KAVO_ENUM(InputType, Standard, AutoCorrect, Password);
KAVO_ENUM(KeyboardType, Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad,
          EmailAddress);

/// A component that opens the operating system's own text field over an input field.
class NativeEditor : public engine::Component {
public:
    virtual void StartNative() = 0;
    virtual void SetTextNative(std::string text) = 0;

    /// True while a native field is being opened; clicks on input fields then do nothing.
    static inline Delegate<bool()> s_is_handling;
    /// Takes the on-screen keyboard away.
    static inline Action s_hide_keyboard;
};

/// Editable text, shown in a label. While its node is the selected object it takes what is typed.
class InputField final : public engine::Component, public PointerHandler {
public:
    const std::string& GetValue() const { return m_value; }
    /// Validates and limits the text. When that changes the value, `m_on_change` runs once, before this returns.
    void SetValue(std::string_view text);

    /// What shows while the value is empty; by default the text that the label began with.
    std::string Placeholder() const;
    void SetPlaceholder(std::string text);
    /// The label that shows the value; by default the first at or below the node.
    Ref<Label> GetLabel() const;

    bool IsSelected() const;
    void SetSelected(bool selected);
    /// Acts as a tap on the field does, at the end of the frame.
    void SimulateClick();
    /// Hands the text to the native editor, if there is one.
    void SetNativeText(std::string text) const;
    /// Also takes the focus from the field that has it.
    static void HideKeyboard();

    void OnStart() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnClick() override { SimulateClick(); }
    void OnSelect(bool selected) override;

    /// In UTF-16 units; 0 for no limit.
    int32_t m_character_limit = 0;
    Validation m_validation = Validation::None;
    InputType m_input_type = InputType::Standard;
    KeyboardType m_keyboard_type = KeyboardType::Default;
    /// The first key after gaining the focus replaces the whole value.
    bool m_select_all_on_focus = false;
    /// Asks the on-screen keyboard not to show a text line of its own.
    bool userHideInput = false;
    Ref<NativeEditor> m_native_editor;

    Action m_on_change;
    Action m_on_submit;
    Action m_on_cancel;
    /// When the field is ready for typing.
    Action m_on_touch;
    /// When the field is clicked, before it takes the focus.
    Action m_on_select;

private:
    friend struct TemplateFields;

    Routine HandleClick();
    std::string Accepted(std::string_view text) const;
    void Type(std::string_view text);
    void EraseLast();
    void Leave(const Action& event);
    void Show();

    std::string m_value;
    std::optional<std::string> m_placeholder;
    Ref<Label> m_label;
    bool m_all_selected = false;
};

}  // namespace kavo::widgets
