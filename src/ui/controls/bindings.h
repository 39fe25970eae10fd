/*
 * Declares one registration function for each group of controls, so that the groups can be bound
 * from separate sources; all but RegisterTextInput take the script module that they add to.
 */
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
void RegisterComposites(script::Module& lua);
void RegisterProgressBars(script::Module& lua);
void RegisterTweenComponents(script::Module& lua);
void RegisterAnimations(script::Module& lua);
void RegisterPreviews(script::Module& lua);
void RegisterTextInput();

}  // namespace kavo
