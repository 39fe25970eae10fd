#pragma once

#include "platform/engine/fwd.h"

/// The script bindings of the shared game services; each is defined beside its subject.
namespace kavo {

void BindConst(script::Module& lua);
void BindQZCountryCode(script::Module& lua);
void BindQZUtilDevice(script::Module& lua);
void BindTimerManager(script::Module& lua);
void BindUtilUserData(script::Module& lua);

}  // namespace kavo
