#include "fight/config/resources/down_load_helper.h"
#include "fight/config/resources/res_preload_checker.h"
#include "fight/core/base_component.h"
#include "fight/core/core_bindings.h"
#include "fight/sync/client.h"
#include "fight/sync/singleton.h"
#include "fight/ui/ui_rich_text.h"
#include "fight/view/entities/fg_animation_event.h"
#include "game.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void RegisterFight(script::Module& lua) {
    engine::RegisterClass<Client>("Client");
    engine::RegisterClass<KavoGame::BaseComponent>("BaseComponent");
    engine::RegisterClass<KavoGame::DownLoadHelper>("DownLoadHelper");
    engine::RegisterClass<KavoGame::ResPreloadChecker>("ResPreloadChecker");
    engine::RegisterClass<KavoGame::UIRichText, canvas::Text>("UIRichText");
    engine::RegisterClass<FG_AnimationEvent>("FG_AnimationEvent")
        .Property(
            "eventType", [](const FG_AnimationEvent& event) { return static_cast<int32_t>(event.eventType); },
            [](FG_AnimationEvent& event, int32_t type) { event.eventType = static_cast<FG_GameEvent>(type); })
        .Method("DispatchAnimatorEvent", &FG_AnimationEvent::DispatchAnimatorEvent)
        .Method("SelectStageId", &FG_AnimationEvent::SelectStageId);
    BindBaseSingleton(lua);
    BindFightCore(lua);
}

}  // namespace kavo
