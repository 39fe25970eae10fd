/*
 * Sends a tap on a node to its window under a key made from the node's name. Pointer events pass
 * through Fire, which lets only the configured trigger on to HandleClick. A node without a window
 * event sends nothing.
 */
#include "ui/controls/bridges/on_click_handle.h"

#include "core/bus/msg_manager.h"
#include "core/records/reward.h"
#include "ui/controls/bridges/window_event.h"

namespace kavo {
namespace {

OnClickHandle::ScriptCallback g_click_callback;

}  // namespace

void OnClickHandle::SetClickCallback(ScriptCallback callback) {
    g_click_callback = std::move(callback);
}

void OnClickHandle::Fire(Trigger event) {
    if (IsEnabled() && event == trigger)
        HandleClick();
}

// Being public, this can be called directly, and then neither the enabled state nor the trigger is
// checked.
void OnClickHandle::HandleClick() {
    const Ref<Node> button = GetNode();
    const std::optional<WindowEvent> event = WindowEvent::From(button);
    if (!event)
        return;
    const Params payload{{"button", button}};
    event->AddFormFields(payload, WindowEvent::RepeatedKey::Replace);
    event->ReportTap();

    // A node with a reward form opens the reward dialog instead: the tap is still reported, but
    // the pre-action and the window's own action are skipped.
    if (const Ref<RewardForm> form = GetComponent<RewardForm>()) {
        MsgManager::Broadcast(MsgHelper::Action("RewardDialog", "action_open"),
                              {{"trans", button}, {"reward", Value::From(form->m_reward)}});
        return;
    }
    ClickPreAction();
    const std::string action = "action_" + Name();
    if (event->HasScriptView() || event->IsScene())
        g_click_callback(event->StrippedKey(action), button, delay, style);
    else
        MsgManager::Broadcast(event->Key(action), payload);
}

}  // namespace kavo
