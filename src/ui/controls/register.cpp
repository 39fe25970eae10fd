#include "game.h"
#include "ui/controls/bindings.h"

namespace kavo {

void RegisterControls(script::Module& lua) {
    RegisterBridges(lua);
    RegisterTabs(lua);
    RegisterIcons(lua);
    RegisterItemPools(lua);
    RegisterScrollViews(lua);
    RegisterListViews(lua);
}

}  // namespace kavo
