#include "fight/core/base_component.h"
#include "fight/sync/client.h"
#include "fight/sync/singleton.h"
#include "fight/ui/ui_rich_text.h"
#include "game.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void RegisterFight(script::Module& lua) {
    engine::RegisterClass<Client>("Client");
    engine::RegisterClass<KavoGame::BaseComponent>("BaseComponent");
    engine::RegisterClass<KavoGame::UIRichText, canvas::Text>("UIRichText");
    BindBaseSingleton(lua);
}

}  // namespace kavo
