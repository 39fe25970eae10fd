/*
 * Walks the node tree from the top down, switching a parent on before its children.
 */
#include "platform/widgets/activation.h"

namespace kavo::widgets {

void SetActive(Ref<Node> node, bool active) {
    if (!node)
        return;
    node->SetActive(active);
    if (!active || !node)
        return;
    for (const Ref<Node> child : node->Children())
        SetActive(child, true);
}

}  // namespace kavo::widgets
