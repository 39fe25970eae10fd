/*
 * Turns an animation event into a key for the node's window, along with the controller's name.
 * TriggerEvent does the shared work, and the subclass's Deliver picks the route: the one script
 * callback or a broadcast.
 */
#include "ui/controls/bridges/animator_events.h"

#include "base/text.h"
#include "core/bus/msg_manager.h"
#include "platform/engine/animation/animator.h"
#include "ui/controls/bridges/window_event.h"

namespace kavo {
namespace {

QZAnimatorEvent::ScriptCallback g_anim_action;

}  // namespace

void AnimatorEventBridge::TriggerEvent(const std::string& event_id) {
    const std::optional<WindowEvent> event = WindowEvent::From(GetNode());
    if (!event)
        return;
    // Looked up at the first event and then kept, unless one was assigned before.
    if (!animator)
        animator = GetComponent<engine::Animator>();
    // The controller's name is sent trimmed and in lower case, so receivers have to compare with
    // "hero_idle" and not "Hero_Idle".
    if (animator && animator->Controller())
        Deliver(event->StrippedKey("action_anim_event"), Trim(ToLower(animator->Controller()->Name())), event_id);
}

void QZAnimatorEvent::SetAnimCallback(ScriptCallback callback) {
    g_anim_action = std::move(callback);
}

void QZAnimatorEvent::Deliver(const std::string& key, const std::string& controller_name, const std::string& event_id) {
    g_anim_action(key, controller_name, event_id, GetNode());
}

void QZCSharpAnimatorEvent::Deliver(const std::string& key, const std::string& controller_name,
                                    const std::string& event_id) {
    MsgManager::Broadcast(key, {{"event_name", controller_name}, {"event_id", event_id}});
}

}  // namespace kavo
