#include "ui/facade/register.h"
#include "ui/facade/bindings.h"

namespace kavo {

void RegisterFacade(script::Module& lua) {
    RegisterLayout(lua);
    RegisterWindowComponents(lua);
    RIVO::BindCore(lua);
    RIVO::BindWidgets(lua);
    RIVO::BindEffects(lua);
    RIVO::BindViews(lua);
}

}  // namespace kavo
