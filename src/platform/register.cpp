#include "platform/register.h"

#include "platform/engine/register.h"
#include "platform/widgets/register.h"

namespace kavo {

void RegisterPlatform(script::Module& lua) {
    engine::RegisterEngine(lua);
    widgets::RegisterWidgets(lua);
}

}  // namespace kavo
