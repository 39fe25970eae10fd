/*
 * Reports each drag on a node twice, first as a broadcast message and then to the script callback,
 * whatever kind of window it is; a node without a window event reports nothing.
 */
#include "ui/controls/bridges/on_drag_handle.h"

#include "core/bus/msg_manager.h"
#include "ui/controls/bridges/window_event.h"

namespace kavo {
namespace {

OnDragHandle::ScriptCallback g_drag_action;

}  // namespace

void OnDragHandle::SetDragCallback(ScriptCallback callback) {
    g_drag_action = std::move(callback);
}

void OnDragHandle::HandleDrag(Vector2 delta) {
    const std::optional<WindowEvent> event = WindowEvent::From(GetNode());
    if (!event)
        return;
    const Params payload{{"button", GetNode()}, {"delta", Value::From(delta)}};
    event->AddFormFields(payload, WindowEvent::RepeatedKey::Report);

    const std::string action = "action_drag_" + Name();
    // The message may close the window.
    const std::string script_key = event->StrippedKey(action);
    MsgManager::Broadcast(event->Key(action), payload);
    g_drag_action(script_key, GetNode(), delta);
}

}  // namespace kavo
