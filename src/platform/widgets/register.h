#pragma once

#include "platform/engine/fwd.h"

namespace kavo::widgets {

/// Registers the toolkit's components, its input step and its script bindings. The engine is registered first.
void RegisterWidgets(script::Module& lua);
void BindWidgets(script::Module& lua);

}  // namespace kavo::widgets
