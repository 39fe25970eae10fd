#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"
#include "platform/engine/component.h"
#include "platform/engine/value.h"

/// The channel to the plugin that lays native text fields over the game. Each receiver has at most one field.
/// Messages are JSON objects that "msg" names, and every answer has "bError" and "strError". Main thread only.
///
/// The stand-in draws its fields itself and edits the focused one from the keyboard; Return in a single line, Escape
/// and a tap elsewhere end the editing.
namespace kavo::sdk::TextPlugin {

/// Runs the fields and delivers their messages. Without one in the scene, no receiver hears anything.
class PluginMsgHandler final : public engine::Component {
public:
    void OnUpdate() override;
    void OnGui() override;
};

/// Gives the receiver's number.
int32_t Register(Delegate<void(Params)> receiver);
void Unregister(int32_t receiver);
Params Send(int32_t sender, const Params& message);

void LogError(const std::string& text);

/// Hears whether the keyboard is shown, and its height.
inline Delegate<void(bool, int32_t)> onShowKeyboard;
void SetKeyboardShown(bool shown);
/// In pixels, as last reported.
int32_t KeyboardHeight();
/// Ends the editing of the focused field.
void HideKeyboard();

/// How tests act as the device.
namespace Inject {
void KeyboardHeightChange(int32_t height);
/// Answers the requests of that name with an error from now on.
void Refuse(std::string request);
}  // namespace Inject

}  // namespace kavo::sdk::TextPlugin
