#pragma once

#include "platform/engine/fwd.h"

namespace kavo::KavoGame {

/// Shows and hides by scale, so that a panel keeps its UI state while hidden.
namespace OverrideFunction {

void SetActiveNew(const Ref<Node>& go, bool bShow);
void SetActiveNew(const Ref<engine::Component>& component, bool bShow);
/// Whether the node's local scale y is above 0.9.
bool ActiveSelfNew(const Ref<Node>& go);
inline void AppQuit() {}

}  // namespace OverrideFunction

}  // namespace kavo::KavoGame
