/*
 * Makes the fight's components known to the engine's class registry and its functions known to
 * scripts. Each registration ties a string to a C++ type and chains the members that are exposed
 * under strings of their own. Those strings are what outside data refers to: a C++ member can be
 * renamed freely while its string stays, but a changed string breaks whatever still uses the old
 * one. The script module is only handed on to the binding calls at the end.
 */
#include "fight/ui/controls/register.h"

#include "app/const.h"
#include "fight/ai/slg/slg_bindings.h"
#include "fight/client.h"
#include "fight/core/debuger.h"
#include "fight/edit_client.h"
#include "fight/script/core_bindings.h"
#include "fight/sync/singleton.h"
#include "fight/ui/bridge/client_presentation.h"
#include "fight/ui/components/ui_animation_help.h"
#include "fight/ui/components/ui_button.h"
#include "fight/ui/components/ui_circle_item.h"
#include "fight/ui/components/ui_event_listener.h"
#include "fight/ui/components/ui_gray.h"
#include "fight/ui/frame/ui_static_res_handler.h"
#include "fight/ui/rich_text/register.h"
#include "fight/view/base_component.h"
#include "fight/view/entities/fg_animation_event.h"
#include "fight/view/entities/random_pos.h"
#include "fight/view/resources/down_load_helper.h"
#include "fight/view/resources/res_preload_checker.h"
#include "fight/view/stage/stage_bindings.h"
#include "fight/view/view_bindings.h"
#include "game.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void RegisterFight(script::Module& lua) {
    // Negated because the constant means closed while the switch means open: LOG_CLOSE set to
    // false yields true.
    KavoGame::Debuger::UseLogSwitch([] { return !Const::State().LOG_CLOSE; });
    InstallClientPresentation();
    // A scene may tune every field of its host; the device level is measured at the first access.
    engine::RegisterClass<Client>("Client")
        .Field("isFightScene", &Client::isFightScene)
        .Field("isTestMode", &Client::isTestMode)
        .Field("test_ABTest", &Client::test_ABTest)
        .Field("EnableGameArchive", &Client::EnableGameArchive)
        .Field("DefaultEnterMainCity", &Client::DefaultEnterMainCity)
        .Field("isLoadingEnd", &Client::isLoadingEnd)
        .Field("needPlayStartTimeline", &Client::needPlayStartTimeline)
        .Field("m_DefaultStageId", &Client::m_DefaultStageId)
        .Field("m_cd", &Client::m_cd)
        .Field("m_mobaCameraFov", &Client::m_mobaCameraFov)
        .Field("m_skillStartTime", &Client::m_skillStartTime)
        .Field("m_skillEndTime", &Client::m_skillEndTime)
        .Field("CameraOffset", &Client::CameraOffset)
        .Field("RunOffset", &Client::RunOffset)
        .Field("ShootOffset", &Client::ShootOffset)
        .Field("RotateY", &Client::RotateY)
        .Field("CameraUseAnimator", &Client::CameraUseAnimator)
        .Field("TestPara", &Client::TestPara)
        .Field("TestTempPara", &Client::TestTempPara)
        .Field("OpenRealtimeShadow", &Client::OpenRealtimeShadow)
        .Field("m_FreeMode", &Client::m_FreeMode)
        .Field("SelectCharacterIndex", &Client::SelectCharacterIndex);
    // Procedure is left out, so it cannot be set through this registration and begins at its
    // Launch default.
    engine::RegisterClass<EditClient>("EditClient")
        .Field("showCell", &EditClient::showCell)
        .Field("m_EditorType", &EditClient::m_EditorType);
    // Registered by name alone: the type can be found, but no member of it is exposed.
    engine::RegisterClass<KavoGame::BaseComponent>("BaseComponent");
    engine::RegisterClass<KavoGame::DownLoadHelper>("DownLoadHelper");
    engine::RegisterClass<KavoGame::RandomPos>("RandomPos").Field("random", &KavoGame::RandomPos::random);
    engine::RegisterClass<KavoGame::ResPreloadChecker>("ResPreloadChecker");
    KavoGame::RegisterRichText();
    // The enum is exposed as a plain number, cast in both directions without translation. The
    // numbering of FG_GameEvent is therefore part of the data's format: inserting a value in the
    // middle would make numbers already stored select other events. The two methods are exposed
    // under their own names, so renaming one in C++ needs its string left alone.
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
    // Here the strings differ from the members, as max_circle_id does from m_maxCicleID. The
    // string is the one to keep when tidying the member's spelling.
    engine::RegisterClass<KavoGame::UICircleItem>("UICircleItem")
        .Field("rad", &KavoGame::UICircleItem::m_rad)
        .Field("max_layout_index", &KavoGame::UICircleItem::m_maxLayoutIndex)
        .Field("max_circle_id", &KavoGame::UICircleItem::m_maxCicleID);
    // Another string that is not the member's name: anima_list stands for m_animaList.
    engine::RegisterClass<KavoGame::UIAnimationHelp>("UIAnimationHelp")
        .Field("anima_list", &KavoGame::UIAnimationHelp::m_animaList);
    engine::RegisterClass<KavoGame::UIStaticResHandler>("UIStaticResHandler")
        .Field("m_staticFontList", &KavoGame::UIStaticResHandler::m_staticFontList);
    RegisterBattleUi();
    BindBaseSingleton(lua);
    BindFightCore(lua);
    BindFightView(lua);
    BindFightStage(lua);
    BindTroopBattle(lua);
}

}  // namespace kavo
