/*
 * A press or release is traced from the node up to its window, gathers that window's form fields
 * into one payload, and leaves either through the delegate that all instances share or over the
 * message bus.
 */
#include "ui/controls/bridges/on_press_handle.h"

#include "core/bus/msg_manager.h"
#include "ui/controls/bridges/window_event.h"

namespace kavo {
namespace {

OnPressHandle::ScriptCallback g_press_action;

}  // namespace

void OnPressHandle::SetPressCallback(ScriptCallback callback) {
    g_press_action = std::move(callback);
}

void OnPressHandle::OnPress(bool pressed) {
    // HandlePress skips this check, so calling it directly sends the event even from a disabled
    // component.
    if (IsEnabled())
        HandlePress(pressed);
}

void OnPressHandle::HandlePress(bool pressed) {
    const std::optional<WindowEvent> event = WindowEvent::From(GetNode());
    if (!event)
        return;
    const Params payload{{"button", GetNode()}};
    event->AddFormFields(payload, WindowEvent::RepeatedKey::Report);
    event->ReportTap();

    const std::string action = "action_press_" + Name();
    if (event->HasScriptView())
        g_press_action(event->StrippedKey(action), GetNode(), pressed);
    else
        MsgManager::Broadcast(event->Key(action), payload);
}

}  // namespace kavo
