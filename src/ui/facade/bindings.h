#pragma once

#include "platform/engine/fwd.h"

/// The parts of `RegisterFacade`.
namespace kavo {

void RegisterLayout(script::Module& lua);

namespace RIVO {
void BindCore(script::Module& lua);
}

}  // namespace kavo
