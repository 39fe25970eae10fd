#pragma once

#include "platform/engine/fwd.h"

/// The script bindings of this folder.
namespace kavo {

void BindAIHelpUtil(script::Module& lua);
void BindFacebookSDKManager(script::Module& lua);
void BindIap(script::Module& lua);
void BindVideoPlayers(script::Module& lua);

}  // namespace kavo
