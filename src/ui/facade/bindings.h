#pragma once

#include "platform/engine/fwd.h"

/// The parts of `RegisterFacade`.
namespace kavo {

void RegisterLayout(script::Module& lua);
void RegisterWindowComponents(script::Module& lua);

namespace RIVO {
void BindCore(script::Module& lua);
void BindWidgets(script::Module& lua);
void BindEffects(script::Module& lua);
void BindViews(script::Module& lua);
}  // namespace RIVO

}  // namespace kavo
