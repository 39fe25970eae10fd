#pragma once

#include <functional>

#include "platform/canvas/pointer.h"
#include "platform/engine/component.h"
#include "platform/engine/value.h"

namespace kavo::KavoGame {

/// Turns the pointer events of its node into callbacks that carry the node, and keeps a few slots for its callers.
class UIEventListener final : public engine::Component, public canvas::PointerHandler {
public:
    using ObjectCallback = std::function<void(const Ref<Node>&)>;
    using StateCallback = std::function<void(const Ref<Node>&, bool)>;

    /// The node's listener, added when it has none. The flags of the other forms change nothing.
    static Ref<UIEventListener> Get(const Ref<Node>& go);
    static Ref<UIEventListener> Get(const Ref<Node>& go, bool /*canClickScale*/) { return Get(go); }
    static Ref<UIEventListener> Get(const Ref<Node>& go, bool /*canClickScale*/, bool /*bConChild*/,
                                    bool /*bCanClickBig*/, bool /*bConUIButton*/) {
        return Get(go);
    }

    void OnPointerClick(const canvas::PointerEvent&) override { OnGuideClick(); }
    void OnPointerDown(const canvas::PointerEvent&) override { Raise(onPress, true); }
    void OnPointerEnter(const canvas::PointerEvent&) override { Raise(onHover, true); }
    void OnPointerExit(const canvas::PointerEvent&) override { Raise(onHover, false); }
    void OnPointerUp(const canvas::PointerEvent&) override { Raise(onPress, false); }

    /// A click on the player's behalf.
    void OnGuideClick();
    /// A disabled listener hears no pointer.
    void SetButton(bool bActive) { SetEnabled(bActive); }

    ObjectCallback onClick;
    /// For callers; never raised.
    ObjectCallback onDoubleClick;
    StateCallback onHover;
    StateCallback onPress;
    int32_t index = 0;
    Value parameter;
    Value parameter1;
    Value parameter2;
    Value parameter3;
    bool bGuideEvent = false;
    int32_t nextGuideID = 0;

private:
    void Raise(const StateCallback& callback, bool state);
};

}  // namespace kavo::KavoGame
