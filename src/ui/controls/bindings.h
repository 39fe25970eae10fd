#pragma once

#include "platform/engine/fwd.h"

/// The parts of `RegisterControls`.
namespace kavo {

void RegisterBridges(script::Module& lua);
void RegisterTabs(script::Module& lua);
void RegisterIcons(script::Module& lua);
void RegisterItemPools(script::Module& lua);
void RegisterScrollViews(script::Module& lua);
void RegisterListViews(script::Module& lua);

}  // namespace kavo
