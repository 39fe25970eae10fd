/*
 * Registers the fight's components with the engine's class registry and then binds the script
 * side. Templates find a class and its fields by the strings given here, so a string has to stay
 * as it is even when the C++ member is renamed. The rich text and battle UI classes register
 * through their own functions, and the script module is handed on to the view and stage bindings.
 */
#include "fight/view/bindings/presentation_bindings.h"

#include "fight/sync/fg_game_event.h"
#include "fight/ui/components/ui_animation_help.h"
#include "fight/ui/components/ui_button.h"
#include "fight/ui/components/ui_circle_item.h"
#include "fight/ui/components/ui_event_listener.h"
#include "fight/ui/components/ui_gray.h"
#include "fight/ui/controls/register.h"
#include "fight/ui/frame/ui_static_res_handler.h"
#include "fight/ui/rich_text/register.h"
#include "fight/view/base_component.h"
#include "fight/view/entities/fg_animation_event.h"
#include "fight/view/entities/random_pos.h"
#include "fight/view/resources/down_load_helper.h"
#include "fight/view/resources/res_preload_checker.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void BindFightPresentation(script::Module& lua) {
    engine::RegisterClass<KavoGame::BaseComponent>("BaseComponent");
    engine::RegisterClass<KavoGame::DownLoadHelper>("DownLoadHelper");
    engine::RegisterClass<KavoGame::RandomPos>("RandomPos").Field("random", &KavoGame::RandomPos::random);
    engine::RegisterClass<KavoGame::ResPreloadChecker>("ResPreloadChecker");
    KavoGame::RegisterRichText();
    // The event type crosses as a plain int32 and is cast in both directions, so the number in a
    // template is the enum's own value and renumbering FG_GameEvent would change what existing
    // templates dispatch.
    engine::RegisterClass<FG_AnimationEvent>("FG_AnimationEvent")
        .Property(
            "eventType", [](const FG_AnimationEvent& event) { return static_cast<int32_t>(event.eventType); },
            [](FG_AnimationEvent& event, int32_t type) { event.eventType = static_cast<FG_GameEvent>(type); })
        .Method("DispatchAnimatorEvent", &FG_AnimationEvent::DispatchAnimatorEvent)
        .Method("SelectStageId", &FG_AnimationEvent::SelectStageId);
    engine::RegisterClass<KavoGame::UIEventListener>("UIEventListener");
    engine::RegisterClass<KavoGame::UIGray>("UIGray");
    engine::RegisterClass<KavoGame::UIButton>("UIButton")
        .Field("m_image", &KavoGame::UIButton::m_image)
        .Field("m_text", &KavoGame::UIButton::m_text)
        .Field("m_isIncChild", &KavoGame::UIButton::m_isIncChild)
        .Field("m_canClickScale", &KavoGame::UIButton::m_canClickScale)
        .Field("m_canClickBig", &KavoGame::UIButton::m_canClickBig);
    // These field names differ from the members behind them: "rad" fills m_rad, and
    // "max_circle_id" fills m_maxCicleID.
    engine::RegisterClass<KavoGame::UICircleItem>("UICircleItem")
        .Field("rad", &KavoGame::UICircleItem::m_rad)
        .Field("max_layout_index", &KavoGame::UICircleItem::m_maxLayoutIndex)
        .Field("max_circle_id", &KavoGame::UICircleItem::m_maxCicleID);
    engine::RegisterClass<KavoGame::UIAnimationHelp>("UIAnimationHelp")
        .Field("anima_list", &KavoGame::UIAnimationHelp::m_animaList);
    engine::RegisterClass<KavoGame::UIStaticResHandler>("UIStaticResHandler")
        .Field("m_staticFontList", &KavoGame::UIStaticResHandler::m_staticFontList);
    RegisterBattleUi();
    // From here on the script module is used; everything above goes into the class registry alone.
    BindFightView(lua);
    BindFightStage(lua);
}

}  // namespace kavo
