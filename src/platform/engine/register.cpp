#include "platform/engine/register.h"

namespace kavo::engine {

void RegisterEngine(script::Module&) {}

}  // namespace kavo::engine
