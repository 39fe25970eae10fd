#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

/// How touches reach components.
namespace kavo::widgets {

/// A second base class for components that want the touches on their node's collider. Disabled components hear them
/// too, and test their own flag if they care.
class PointerHandler {
public:
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDragStart() {}
    /// In screen pixels.
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    /// A drag that began on `dragged` has entered or left this node.
    virtual void OnDragOver(Ref<Node> /*dragged*/) {}
    virtual void OnDragOut(Ref<Node> /*dragged*/) {}
    virtual void OnScroll(float /*delta*/) {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnSelect(bool /*selected*/) {}

    /// While true, no component of the node hears clicks.
    virtual bool BlocksClick() const { return false; }

protected:
    ~PointerHandler() = default;
};

/// Visits the handlers on the node. A missing or inactive node has none; an error in one is logged and ends only it.
void ForEachHandler(Ref<Node> node, const std::function<void(PointerHandler&)>& visit);

/// Sends an event as a touch would: `Notify(node, &PointerHandler::OnPress, true)`.
template <class... Args>
void Notify(Ref<Node> node, void (PointerHandler::*event)(Args...), std::type_identity_t<Args>... args) {
    ForEachHandler(node, [&](PointerHandler& handler) { (handler.*event)(args...); });
}

/// How far, in screen pixels, a pointer moves from where it went down beyond which it drags instead of clicking: the
/// setting "screen.drag_threshold", for widgets and canvases alike.
float DragThreshold();

/// Sends a click, unless a handler blocks it.
void NotifyClick(Ref<Node> node);

/// Offers a node's events as delegates, for code that is not a component on that node.
class EventListener final : public engine::Component, public PointerHandler {
public:
    /// The node's listener, added when it has none.
    static Ref<EventListener> Get(Ref<Node> node) { return node->GetOrAddComponent<EventListener>(); }

    void OnPress(bool pressed) override { m_on_press(GetNode(), pressed); }
    void OnClick() override { m_on_click(GetNode()); }
    void OnDrag(Vector2 delta) override { m_on_drag(GetNode(), delta); }

    Delegate<void(Ref<Node>, bool)> m_on_press;
    Delegate<void(Ref<Node>)> m_on_click;
    Delegate<void(Ref<Node>, Vector2)> m_on_drag;
};

}  // namespace kavo::widgets
