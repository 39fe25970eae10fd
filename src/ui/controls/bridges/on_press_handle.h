#pragma once

#include "platform/widgets/pointer_handler.h"

namespace kavo {

/// Turns each press and release of its node into "<plugin>:action_press_<node name>": a message, or for a script
/// window a call of the scripts' press callback.
class OnPressHandle final : public engine::Component, public widgets::PointerHandler {
public:
    /// (key, node, pressed)
    using ScriptCallback = Delegate<void(const std::string&, Ref<Node>, bool)>;

    static void SetPressCallback(ScriptCallback callback);

    void HandlePress(bool pressed);
    void OnPress(bool pressed) override;
};

}  // namespace kavo
