#pragma once

#include <string>

#include "ui/facade/rivo/core.h"

/// The facade's functions over input fields. Setting a callback replaces all earlier ones.
namespace kavo::RIVO {

std::string GetInputText(Ref<Node> trans, Path path = {});
void SetInputText(const std::string& str, Ref<Node> trans, Path path = {}, bool ignore_callback = false,
                  bool update_native_input = false);
void SetInputDefaultText(std::string str, Ref<Node> trans, Path path = {});
void SetInputValidateInt(Ref<Node> trans, Path path = {});
void SetInputSelected(bool selected, Ref<Node> trans, Path path = {});
void SetInputCharacterLimit(int32_t limit, Ref<Node> trans, Path path = {});
void SetInputChangeCallback(Action callback, Ref<Node> trans, Path path = {});
void SetInputSubmitCallback(Action callback, Ref<Node> trans, Path path = {});
void SetInputCancelCallback(Action callback, Ref<Node> trans, Path path = {});
void SetInputTouchCallback(Action callback, Ref<Node> trans, Path path = {});
void SetInputSelectCallback(Action callback, Ref<Node> trans, Path path = {});
/// Also selects the field.
void SetInputAllTextOnFocus(bool on_focus, Ref<Node> trans, Path path = {});
void SetInputHide(Ref<Node> trans, Path path = {});
/// Opens the field, as a tap would, with `prefix` as its text.
void InputActive(Ref<Node> trans, std::string_view prefix);
void HideKeyboard();
/// Fits the chat box's background, collider and container to a text of that height.
void UpdateChatInputSize(Ref<Node> trans, int32_t min_height, int32_t height);

}  // namespace kavo::RIVO
