#pragma once

#include "platform/engine/node.h"

/// Showing and hiding parts of a window.
namespace kavo::widgets {

/// Showing sets the active flag of the node and of every node below it; hiding clears only the node's own. An empty
/// handle is ignored.
void SetActive(Ref<Node> node, bool active);

}  // namespace kavo::widgets
