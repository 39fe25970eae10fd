/*
 * Reads and changes input fields found through a node and an optional path, and drives their focus
 * and keyboard. Some functions only report a node without a field, others raise for it, depending
 * on which lookup from guard.h they use. Callbacks are stored on the field itself, so setting the
 * text can run code of the caller in the middle of a function. The chat box at the end is sized
 * from several components that must agree.
 */
#include "ui/facade/rivo/inputs.h"

#include "platform/engine/physics/collider.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "ui/facade/layout/render_container.h"
#include "ui/facade/rivo/guard.h"

namespace kavo::RIVO {
namespace {

using widgets::InputField;

// Reports a missing node and a missing field alike, so callers need only one test.
Ref<InputField> LocateInput(Ref<Node> trans, Path path) {
    return Locate<InputField>(trans, path, "Text trans null", "Text lbl null");
}

}  // namespace

// A missing field gives the same empty text as an empty field.
std::string GetInputText(Ref<Node> trans, Path path) {
    const auto input = Locate<InputField>(trans, path, "GetInputText trans null", "Input null");
    return input ? input->GetValue() : "";
}

void SetInputText(const std::string& str, Ref<Node> trans, Path path, bool ignore_callback, bool update_native_input) {
    const auto input = LocateInput(trans, path);
    if (!input)
        return;
    // Taking the callback out of the field keeps the new value from reaching it. Without the flag
    // this stays empty and the callback remains in place.
    const Action silenced = ignore_callback ? std::exchange(input->m_on_change, {}) : Action();
    input->SetValue(str);
    // A change callback may have closed the window.
    if (!input)
        return;
    if (update_native_input)
        input->SetNativeText(str);
    // Put back only after the native text is set, so that step is silent too. It is added, not
    // assigned, to keep a callback that is on the field by now.
    input->m_on_change += silenced;
}

void SetInputDefaultText(std::string str, Ref<Node> trans, Path path) {
    if (const auto input = LocateInput(trans, path))
        input->SetPlaceholder(std::move(str));
}

void SetInputValidateInt(Ref<Node> trans, Path path) {
    if (const auto input = LocateInput(trans, path))
        input->m_validation = widgets::Validation::Integer;
}

void SetInputSelected(bool selected, Ref<Node> trans, Path path) {
    if (const auto input = LocateInput(trans, path))
        input->SetSelected(selected);
}

// From here to SetInputAllTextOnFocus, a node without an InputField raises instead of being
// reported.
void SetInputCharacterLimit(int32_t limit, Ref<Node> trans, Path path) {
    if (const auto input = LocateRequired<InputField>(trans, path, "SetInputCharacterLimit trans null"))
        input->m_character_limit = limit;
}

void SetInputChangeCallback(Action callback, Ref<Node> trans, Path path) {
    if (const auto input = LocateRequired<InputField>(trans, path, "SetInputChangeCallback trans null"))
        input->m_on_change = std::move(callback);
}

void SetInputSubmitCallback(Action callback, Ref<Node> trans, Path path) {
    if (const auto input = LocateRequired<InputField>(trans, path, "SetInputSubmitCallback trans null"))
        input->m_on_submit = std::move(callback);
}

void SetInputCancelCallback(Action callback, Ref<Node> trans, Path path) {
    if (const auto input = LocateRequired<InputField>(trans, path, "SetInputCancelCallback trans null"))
        input->m_on_cancel = std::move(callback);
}

void SetInputTouchCallback(Action callback, Ref<Node> trans, Path path) {
    if (const auto input = LocateRequired<InputField>(trans, path, "SetInputTouchCallback trans null"))
        input->m_on_touch = std::move(callback);
}

void SetInputSelectCallback(Action callback, Ref<Node> trans, Path path) {
    if (const auto input = LocateRequired<InputField>(trans, path, "SetInputSelectCallback trans null"))
        input->m_on_select = std::move(callback);
}

// The field is selected whatever the flag says, so switching the option off also moves the focus
// here.
void SetInputAllTextOnFocus(bool on_focus, Ref<Node> trans, Path path) {
    if (const auto input = LocateRequired<InputField>(trans, path, "SetInputAllTextOnFocus trans null")) {
        widgets::EventCamera::SetSelectedObject(input->GetNode());
        input->m_select_all_on_focus = on_focus;
    }
}

// Works one way: nothing here shows the input again.
void SetInputHide(Ref<Node> trans, Path path) {
    if (const auto input = Locate<InputField>(trans, path, "SetInputHide trans null"))
        input->userHideInput = true;
}

// The node itself must hold the field. The text goes in before the field is opened, with the
// change callback still attached.
void InputActive(Ref<Node> trans, std::string_view prefix) {
    const auto input = trans->GetComponent<InputField>();
    input->SetValue(prefix);
    widgets::EventCamera::SetSelectedObject(trans);
    input->SimulateClick();
}

void HideKeyboard() {
    InputField::HideKeyboard();
}

void UpdateChatInputSize(Ref<Node> trans, int32_t min_height, int32_t height) {
    const auto container = trans->GetComponent<RenderContainer>();
    const auto background = trans->GetComponent<widgets::SpriteWidget>();
    const auto collider = trans->GetComponent<engine::BoxCollider>();
    const auto label = trans->GetComponentInChildren<widgets::Label>();
    // All four parts are needed; with one missing, nothing is changed.
    if (!container || !background || !collider || !label)
        return;

    // With its pivot at the top and its position at half the text's height, the label is centred
    // on its parent's origin. The real height counts here, not the minimum, so a short text sits
    // in the middle of the box.
    label->SetPivot(widgets::Pivot::Top);
    const Vector3 position = label->GetNode()->LocalPosition();
    label->GetNode()->SetLocalPosition({position.x, height / 2, position.z});

    // The minimum applies to the text without the borders: a height of 20, a minimum of 40 and
    // borders of 10 and 10 give a box of 60.
    const auto text_height = static_cast<float>(std::max(height, min_height));
    const int32_t box_height = RoundToInt(container->m_border.z + text_height + container->m_border.w);
    background->SetHeight(box_height);
    collider->m_size = {collider->m_size.x, box_height, 0};
    container->m_size = {container->m_size.x, box_height};
    // Set after the new size, so that the next layout takes it up.
    container->m_is_dirty = true;
}

}  // namespace kavo::RIVO
