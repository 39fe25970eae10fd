/*
 * Finds the pointer handlers among a node's components and calls them one by one, with a round of
 * questions before a click.
 */
#include "platform/widgets/pointer_handler.h"

#include "base/console.h"
#include "base/settings.h"

namespace kavo::widgets {

void ForEachHandler(Ref<Node> node, const std::function<void(PointerHandler&)>& visit) {
    if (!node || !node->ActiveInHierarchy())
        return;
    for (const Ref<engine::Component> component : node->GetComponents<engine::Component>())
        if (auto* handler = dynamic_cast<PointerHandler*>(component.Get()))
            console::Guarded([&] { visit(*handler); });
}

float DragThreshold() {
    return static_cast<float>(settings::Number("screen.drag_threshold"));
}

void NotifyClick(Ref<Node> node) {
    bool blocked = false;
    // The whole round ends before any handler hears the click, so a blocker that comes last still
    // stops it for those before it.
    ForEachHandler(node, [&](PointerHandler& handler) { blocked |= handler.BlocksClick(); });
    if (!blocked)
        Notify(node, &PointerHandler::OnClick);
}

}  // namespace kavo::widgets
