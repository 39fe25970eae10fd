/*
 * Each override hands its touch straight to the delegate of the matching name, with this
 * component's own node as the first argument, so one handler can serve many nodes. The overrides
 * keep no state and don't look at whether the component is enabled.
 */
#pragma once

#include "platform/widgets/pointer_handler.h"

namespace kavo {

/// Offers the touches on its node to scripts, as one delegate for each event.
class OnUIEventHandle final : public engine::Component, public widgets::PointerHandler {
public:
    using VoidDelegate = Delegate<void(Ref<Node>)>;
    using BoolDelegate = Delegate<void(Ref<Node>, bool)>;
    using FloatDelegate = Delegate<void(Ref<Node>, float)>;
    using VectorDelegate = Delegate<void(Ref<Node>, Vector2)>;
    using ObjectDelegate = Delegate<void(Ref<Node>, Ref<Node>)>;

    void OnClick() override { onClick(GetNode()); }
    void OnPress(bool pressed) override { onPress(GetNode(), pressed); }
    void OnScroll(float delta) override { onScroll(GetNode(), delta); }
    void OnDrag(Vector2 delta) override { onDrag(GetNode(), delta); }
    void OnDragStart() override { onDragStart(GetNode()); }
    // The node under the drag comes first and the dragged one second. Both have the same type, so
    // a handler that swaps them still compiles.
    void OnDragOver(Ref<Node> dragged) override { onDragOver(GetNode(), dragged); }
    void OnDragOut(Ref<Node> dragged) override { onDragOut(GetNode(), dragged); }
    void OnDragEnd() override { onDragEnd(GetNode()); }

    VoidDelegate onClick;
    BoolDelegate onPress;
    FloatDelegate onScroll;
    VectorDelegate onDrag;
    VoidDelegate onDragStart;
    ObjectDelegate onDragOver;
    ObjectDelegate onDragOut;
    VoidDelegate onDragEnd;
};

}  // namespace kavo
