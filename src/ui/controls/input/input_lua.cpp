/*
 * Registers the native text field components with the engine and connects the widget library to
 * them.
 */
#include "platform/engine/class_registry.h"
#include "platform/sdk/text_plugin.h"
#include "ui/controls/bindings.h"
#include "ui/controls/input/my_native_edit_box.h"
#include "ui/controls/input/native_edit_box.h"

namespace kavo {

using engine::RegisterClass;

void RegisterTextInput() {
    RegisterClass<sdk::TextPlugin::PluginMsgHandler>("PluginMsgHandler");
    RegisterClass<NativeEditBox>("NativeEditBox")
        .Field("withDoneButton", &NativeEditBox::withDoneButton)
        .Field("withClearButton", &NativeEditBox::withClearButton)
        .Field("returnKeyType", &NativeEditBox::returnKeyType)
        .Field("widget_trans", &NativeEditBox::widget_trans);
    RegisterClass<MyNativeEditBox>("MyNativeEditBox").Field("withDoneButton", &MyNativeEditBox::withDoneButton);
    // These two hooks let widget code ask whether a native field is handling input and hide the
    // keyboard, without calling NativeEditBox or the plugin by name.
    widgets::NativeEditor::s_is_handling = &NativeEditBox::IsHandling;
    widgets::NativeEditor::s_hide_keyboard = &sdk::TextPlugin::HideKeyboard;
}

}  // namespace kavo
