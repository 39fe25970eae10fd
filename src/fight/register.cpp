#include "fight/sync/singleton.h"
#include "game.h"

namespace kavo {

void RegisterFight(script::Module& lua) {
    BindBaseSingleton(lua);
}

}  // namespace kavo
