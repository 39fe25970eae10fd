#pragma once

#include "platform/engine/component.h"

/// Bridges from the events of animation clips to the window, as "<plugin>:action_anim_event".
namespace kavo {

class AnimatorEventBridge : public engine::Component {
public:
    /// Sends nothing without an animator.
    void TriggerEvent(const std::string& event_id);

    /// By default the node's own.
    Ref<engine::Animator> animator;

protected:
    virtual void Deliver(const std::string& key, const std::string& controller_name, const std::string& event_id) = 0;
};

/// Calls the scripts' animation callback.
class QZAnimatorEvent final : public AnimatorEventBridge {
public:
    /// (key, controller name, event id, node)
    using ScriptCallback = Delegate<void(const std::string&, const std::string&, const std::string&, Ref<Node>)>;

    static void SetAnimCallback(ScriptCallback callback);

private:
    void Deliver(const std::string& key, const std::string& controller_name, const std::string& event_id) override;
};

/// Broadcasts a message with "event_name" and "event_id".
class QZCSharpAnimatorEvent final : public AnimatorEventBridge {
private:
    void Deliver(const std::string& key, const std::string& controller_name, const std::string& event_id) override;
};

}  // namespace kavo
