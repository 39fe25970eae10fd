#pragma once

#include "platform/widgets/pointer_handler.h"

namespace kavo {

/// Turns each drag movement on its node into "<plugin>:action_drag_<node name>": a message, and then a call of the
/// scripts' drag callback.
class OnDragHandle final : public engine::Component, public widgets::PointerHandler {
public:
    /// (key, node, delta)
    using ScriptCallback = Delegate<void(const std::string&, Ref<Node>, Vector2)>;

    static void SetDragCallback(ScriptCallback callback);

    void HandleDrag(Vector2 delta);
    void OnDrag(Vector2 delta) override { HandleDrag(delta); }
};

}  // namespace kavo
