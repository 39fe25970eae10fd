#include "fight/sync/client.h"
#include "fight/sync/singleton.h"
#include "game.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void RegisterFight(script::Module& lua) {
    engine::RegisterClass<Client>("Client");
    BindBaseSingleton(lua);
}

}  // namespace kavo
