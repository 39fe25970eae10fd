/*
 * Hands pointer events on to the callbacks set on the node's listener; an unset callback is
 * skipped, and `go` must not be null in Get.
 */
#include "fight/ui/components/ui_event_listener.h"

namespace kavo::KavoGame {

Ref<UIEventListener> UIEventListener::Get(const Ref<Node>& go) {
    return go->GetOrAddComponent<UIEventListener>();
}

void UIEventListener::OnGuideClick() {
    // A copy: the callback may replace itself.
    if (const ObjectCallback click = onClick)
        click(GetNode());
}

void UIEventListener::Raise(const StateCallback& callback, bool state) {
    if (const StateCallback copy = callback)
        copy(GetNode(), state);
}

}  // namespace kavo::KavoGame
