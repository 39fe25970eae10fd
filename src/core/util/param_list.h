#pragma once

#include "platform/engine/fwd.h"

/// The bracketed parameters in node names, as in "cell[12]".
namespace kavo::QZUtil {

/// Removes from the node's name all from the first "[" to the last "]".
void RemoveParamList(Ref<Node> trans);

}  // namespace kavo::QZUtil
