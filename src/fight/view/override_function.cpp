/*
 * Shows a node by giving it scale 1 and hides it with scale 0, leaving a hidden node active; the
 * component overload does the same through its node.
 */
#include "fight/view/override_function.h"

#include "platform/engine/component.h"
#include "platform/engine/node.h"

namespace kavo::KavoGame {

void OverrideFunction::SetActiveNew(const Ref<Node>& go, bool bShow) {
    if (!go)
        return;
    const Vector3 target = bShow ? Vector3(1) : Vector3(0);
    // A node that was deactivated elsewhere would stay invisible at any scale, so showing
    // activates it as well.
    if (bShow && !go->ActiveSelf())
        go->SetActive(true);
    if (go->LocalScale() != target)
        go->SetLocalScale(target);
}

void OverrideFunction::SetActiveNew(const Ref<engine::Component>& component, bool bShow) {
    if (component)
        SetActiveNew(component->GetNode(), bShow);
}

bool OverrideFunction::ActiveSelfNew(const Ref<Node>& go) {
    return go && go->LocalScale().y > 0.9f;
}

}  // namespace kavo::KavoGame
