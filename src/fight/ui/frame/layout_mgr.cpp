/*
 * Keeps one widget for each registered panel and runs the UI steps that go with the course of a
 * fight. The constructor fills a table of factories and from it the table of widgets, and opening,
 * closing, ticking and reloading all look the widget up there by index. OnStartGame,
 * EnterFightGame and OnFightGameEnd carry a fight from its loading to its end and choose their
 * steps by map id. Two listeners on the event bus close the panels at game over and on certain
 * event ids.
 */
#include "fight/ui/frame/layout_mgr.h"

#include "core/config/const.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/host/client.h"
#include "fight/host/client_init.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/troops/ui/slg_module.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/dialogue/chat_mgr.h"
#include "fight/ui/frame/scene_switch.h"
#include "fight/ui/frame/widget.h"
#include "fight/ui/guide/game_archive_mgr.h"
#include "fight/ui/guide/stat.h"
#include "fight/ui/hud/head_module.h"
#include "fight/ui/hud/rotate_tip_module.h"
#include "fight/ui/panels/get_hero_module.h"
#include "fight/ui/panels/mask_module.h"
#include "fight/ui/panels/ui_panel_res_init.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/fight_settings.h"
#include "fight/view/resources/res_preload_checker.h"
#include "fight/view/stage/mask_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "fight/view/views/c_view_scene.h"
#include "platform/canvas/text.h"
#include "resources/facade/res_mgr_fonts.h"

namespace kavo {
namespace {

constexpr int32_t kEventKindModulo = 100000;
constexpr int32_t kCloseAllEventKind = 10;
/// Game events of this id range also fade the screen to black.
constexpr int32_t kFadeEventFirst = 300000;
constexpr float kFadeEventSeconds = 0.5f;
constexpr int32_t kMap5EndChatId = 125;
/// The cut-scene that opens map 3, and the two variants of the prologue's last one.
constexpr int32_t kMap3Timeline = 1002;
constexpr int32_t kGameEndTimelineB = 1018;
constexpr int32_t kGameEndTimelineA = 1012;
constexpr float kMap3TimelineFadeSeconds = 1;
/// The AI kind of monsters that stand still until the player starts the fight.
constexpr int32_t kWaitForPlayAi = 4;

}  // namespace

LayoutMgr::LayoutMgr() {
    using enum LogicModuleIndex;
    m_dicGameCreateMoudle.Set(eLM_PanelJoyStick, &BattleControlModule::CreateLogicModule);
    m_dicGameCreateMoudle.Set(eLM_PanelHead, &HeadModule::CreateLogicModule);
    m_dicGameCreateMoudle.Set(eLM_PanelRotateTip, &RotateTipModule::CreateLogicModule);
    m_dicGameCreateMoudle.Set(eLM_PanelABTest, &ABTestModule::CreateABTestModule);
    m_dicGameCreateMoudle.Set(eLM_PanelGetHero, &GetHeroModule::CreateLogicModule);
    m_dicGameCreateMoudle.Set(eLM_PanelMask, &MaskModule::CreateMaskModule);
    m_dicGameCreateMoudle.Set(eLM_PanelSlg, &SlgModule::CreateSlgModule);
    // Each factory runs once, here. The table then holds the module for the manager's lifetime,
    // and opening or closing it only changes its visibility.
    for (const LogicModuleIndex index : m_dicGameCreateMoudle.Keys())
        m_dicGameAllPanel.Set(index, m_dicGameCreateMoudle.Get(index)());
    FG_EventSystemMgr* bus = FG_EventSystemMgr::Instance();
    bus->AddListener(FG_GameEvent::GameOver, {this, &LayoutMgr::OnGameOverEvent});
    bus->AddListener(FG_GameEvent::EventID, {this, &LayoutMgr::OnCommonEvent});
}

LayoutMgr::~LayoutMgr() {
    // The listeners are bound to this object, so they must leave the bus with it, or the next
    // event would call into a destroyed manager.
    FG_EventSystemMgr* bus = FG_EventSystemMgr::Instance();
    bus->RemoveListener(FG_GameEvent::GameOver, {this, &LayoutMgr::OnGameOverEvent});
    bus->RemoveListener(FG_GameEvent::EventID, {this, &LayoutMgr::OnCommonEvent});
}

LayoutMgr::WidgetPtr LayoutMgr::OpenPanel(LogicModuleIndex module) {
    const WidgetPtr widget = GetLogicModule(module);
    if (widget)
        widget->SetVisible(true);
    return widget;
}

void LayoutMgr::ClosePanel(LogicModuleIndex module) {
    if (const WidgetPtr widget = GetLogicModule(module))
        widget->SetVisible(false);
}

void LayoutMgr::CloseAllWidget(LogicModuleIndex index) {
    for (const LogicModuleIndex key : m_dicGameAllPanel.Keys()) {
        const WidgetPtr widget = GetLogicModule(key);
        // The SLG panel stays open whatever index is passed, eLM_None included.
        if (key != index && key != LogicModuleIndex::eLM_PanelSlg && widget && widget->IsShow())
            widget->SetVisible(false);
    }
}

void LayoutMgr::Update(float fTime, float fDTime) {
    // Hidden modules are ticked too, so a widget's UpdateUI has to cope with a panel that is
    // closed or not yet loaded.
    for (const LogicModuleIndex key : m_dicGameAllPanel.Keys())
        if (const WidgetPtr widget = GetLogicModule(key))
            widget->UpdateUI(fTime, fDTime);
}

void LayoutMgr::OnLoadFristUI(std::function<void(int32_t, int32_t)> loaded) {
    // The count is shared by the callbacks of all modules and has to outlive this call, since
    // panels may arrive long after it returns. With the seven modules registered above, `loaded`
    // hears (1, 7) first and (7, 7) once the last panel has answered.
    const auto counter = std::make_shared<int32_t>(0);
    const int32_t total = static_cast<int32_t>(m_dicGameCreateMoudle.Keys().size());
    for (const LogicModuleIndex key : m_dicGameCreateMoudle.Keys()) {
        const WidgetPtr widget = GetLogicModule(key);
        if (!widget)
            continue;
        // The callback is stored in the widget itself, so a strong pointer in it would form a
        // cycle and keep the widget alive.
        const std::weak_ptr<KavoGame::Widget> weak = widget;
        // A panel that fails to arrive counts as done, so that the loading goes on with its error logged.
        const auto report = [weak, counter, total, loaded] {
            if (const WidgetPtr module = weak.lock()) {
                // Both callbacks go together, so a module is counted once whether its panel
                // arrived or failed, and a later opening during the fight reports nothing here.
                module->m_OnOpenCallBack = nullptr;
                module->m_OnLoadFailCallBack = nullptr;
                module->SetVisible(false);
            }
            ++*counter;
            if (loaded)
                loaded(*counter, total);
        };
        // Set before the widget is shown, so that an answer given during SetVisible is not missed.
        widget->m_OnOpenCallBack = report;
        widget->m_OnLoadFailCallBack = report;
        widget->SetVisible(true);
        // A panel that failed at an earlier start-up reports nothing more when it is opened.
        if (widget->Status() == WidgetStatus::LoadFinish && !widget->m_View)
            if (const std::function<void()> failed = std::exchange(widget->m_OnLoadFailCallBack, nullptr))
                failed();
    }
}

void LayoutMgr::OnReload() {
    for (const LogicModuleIndex key : m_dicGameAllPanel.Keys())
        if (const WidgetPtr widget = GetLogicModule(key))
            widget->OnReload();
}

void LayoutMgr::OnStartGame() {
    using enum LogicModuleIndex;
    CameraMgr::CreateInstance(true)->SwitchCamera(false);
    const Ref<Client> host = Client::Inst();
    const auto hideResInit = [&host] {
        if (host && host->m_uiResInit)
            host->m_uiResInit->ShowPanel(false);
    };
    // An editing host skips the loading report, the statistics and the tips, and goes straight
    // into the fight.
    if (HostEditing()) {
        hideResInit();
        for (const LogicModuleIndex index : {eLM_PanelLoading, eLM_PanelJoyStick, eLM_PanelHead, eLM_PanelRotateTip})
            ClosePanel(index);
        EnterFightGame();
        return;
    }
    if (host)
        if (ClientInit* loading = host->GameInit())
            loading->OnPreloadEnd();
    const int32_t map = MapId();
    if (map == 5 || map == 4)
        KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::RPG2_LOADING_END);
    else if (map == 6)
        KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::RPG3_LOADING_END);
    hideResInit();
    if (GameServerManager::Instance()->IsPve()) {
        // The single-player fight waits for the player's tap on the tips to begin.
        OpenPanel(eLM_PanelRotateTip);
        // Both panels come back in EnterFightGame, which also begins the scene's shot. A fight
        // that is not single-player begins its shot right here instead.
        ClosePanel(eLM_PanelJoyStick);
        ClosePanel(eLM_PanelHead);
    } else if (const std::shared_ptr<CMap> scene = CMapMgr::GetMainScene()) {
        scene->BeginShot();
    }
    if (map != 3)
        return;
    PlayTimeline1();
    if (!Const::State().IS_RELEASE)
        OpenPanel(eLM_PanelABTest);
}

void LayoutMgr::EnterFightGame() {
    GameServerManager::Instance()->PauseOrResume(false, false);
    if (!HostEditing())
        if (const std::shared_ptr<CMap> scene = CMapMgr::GetMainScene())
            scene->BeginShot();
    OpenPanel(LogicModuleIndex::eLM_PanelJoyStick);
    OpenPanel(LogicModuleIndex::eLM_PanelHead);
    // Lifts the pause from the monsters that were waiting for the player's start.
    CMonsterMgr::PauseMonsterAiByType(false, kWaitForPlayAi);
    if (const std::shared_ptr<CMap> scene = CMapMgr::GetMainScene()) {
        const int32_t id = scene->GetSceneId();
        if (id == 4 || id == 5 || id == 7)
            CMonsterMgr::SetBorn(false);
    }
}

void LayoutMgr::OnGameOverEvent(const FGEventArg& obj) {
    CloseAllWidget(LogicModuleIndex::eLM_None);
    // An event without an argument counts as a win; only an explicit false reports a defeat.
    const bool won = obj.IsNil() || obj.To<bool>();
    using enum EnumFGNotifyLuaAction;
    UtilFGNotifyLua::NotifyLua(EnumFGNotifyLuaKey::user, won ? action_rpg_succeed : action_rpg_failed);
    if (won)
        UtilFGNotifyLua::FgCheckPointId = 0;
    if (const KavoGame::ResPreloadChecker* checker = KavoGame::ResPreloadChecker::GetInstance())
        checker->DisplayAllResInfo();
}

void LayoutMgr::OnCommonEvent(const FGEventArg& obj) {
    const int32_t id = obj.To<int32_t>();
    // The last five digits of the id select the action. 300010 leaves 10, so the panels close, and
    // since it lies from 300000 up to 399999 the screen fades as well. 100010 closes the panels
    // without a fade, and 300011 is ignored.
    if (id % kEventKindModulo != kCloseAllEventKind)
        return;
    CloseAllWidget(LogicModuleIndex::eLM_None);
    if (id >= kFadeEventFirst && id - kFadeEventFirst < kEventKindModulo)
        if (MaskMgr* mask = MaskMgr::Instance())
            mask->ShowFadeInEffect(nullptr, kFadeEventSeconds);
}

int32_t LayoutMgr::MapId() {
    const std::shared_ptr<GameServerContext>& context = GameServerManager::Instance()->Context();
    return context ? context->param.mapId : 0;
}

void LayoutMgr::OnFightGameEnd() {
    // Read before the fight is left, because leaving ends the session whose context holds the map
    // id.
    const int32_t map = MapId();
    // Map 5 is not left yet: its closing dialogue and the hero panel come first, and leaving would
    // close the panels. OnMap5GetHero does the leaving afterwards.
    if (map == 5) {
        OnMap5FightOver();
        return;
    }
    // The second flag asks for the switch to the SLG side. The call itself makes an exception for
    // scene 3, which therefore does not switch before its second cut-scene.
    CGlobalCommonMgr::ForceLeaveMapDestroy(true, true);
    if (map == 6)
        OnMap6FightOver();
    else if (map == 3)
        GameArchiveMgr::CreateInstance(false)->PlayStage3_Timeline2();
}

void LayoutMgr::OnMap5FightOver() {
    // The progress is set before the dialogue starts, so it does not depend on the player closing
    // the line.
    GameArchiveMgr::CreateInstance(false)->SetArchiveNode(GameArchiveNode::EnterSLG2);
    // The hero panel opens only from this callback, so the dialogue needs a row for its id:
    // ShowChat drops the callback of an id without one.
    ChatMgr::CreateInstance(true)->ShowChat(kMap5EndChatId, [] {
        KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::RPG2_BOSS_TALKING_1);
        LayoutMgr::CreateInstance(true)->OpenPanel(LogicModuleIndex::eLM_PanelGetHero);
    });
}

void LayoutMgr::OnMap6FightOver() {
    if (const Ref<Client> host = Client::Inst())
        host->StatMotorPassEvent();
}

void LayoutMgr::OnMap5GetHero() {
    // The map is checked first, as after leaving there is no session left to ask.
    if (MapId() == 5)
        CGlobalCommonMgr::ForceLeaveMapDestroy(true, true);
    if (UtilFGNotifyLua::FgCheckPointId == 5)
        UtilFGNotifyLua::NotifyLua(EnumFGNotifyLuaKey::user, EnumFGNotifyLuaAction::action_guidetolua, "171");
}

void LayoutMgr::PlayTimeline1() {
    TimelineManager::CreateInstance(true)->PlayTimeLine(
        kMap3Timeline,
        [] {
            GameArchiveMgr::CreateInstance(false)->SetArchiveNode(GameArchiveNode::Stage3_Timeline1);
            if (MaskMgr* mask = MaskMgr::Instance())
                mask->ShowFadeOutEffect(
                    [] {
                        // The fade ends a second after it began, so the mask manager is looked up
                        // again instead of being kept from the outer callback.
                        if (MaskMgr* shown = MaskMgr::Instance())
                            shown->HideMask();
                    },
                    kMap3TimelineFadeSeconds);
            CViewScene::SetBgm(true);
        },
        false);
    // Runs as soon as the cut-scene has been requested, whereas the archive node above waits for
    // its callback.
    if (const Ref<Client> host = Client::Inst())
        host->StatVideo1Event();
}

void LayoutMgr::PlayGameEndTimeline() {
    const int32_t id = KavoGame::Stat::IsBTest() ? kGameEndTimelineB : kGameEndTimelineA;
    TimelineManager::CreateInstance(true)->PlayTimeLine(
        id,
        [] {
            KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::WAREHOUSE_MEETING_TALKING_END);
            KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::PLAY_END_3);
            // The black mask goes up before the quit, so that the fight's scene does not show
            // again once the cut-scene is over.
            if (MaskMgr* mask = MaskMgr::Instance())
                mask->ShowBlackMask();
            if (const Ref<Client> host = Client::Inst())
                host->Quit();
        },
        false);
}

void LayoutMgr::OnGameFinish() {
    ClosePanel(LogicModuleIndex::eLM_PanelHead);
    ClosePanel(LogicModuleIndex::eLM_PanelJoyStick);
    OpenPanel(LogicModuleIndex::eLM_PanelResult);
}

void LayoutMgr::ReplaceFont(const Ref<Node>& gameObj) {
    // A fight run as its own scene or as the test start keeps the fonts its panels were made with.
    if (const FightSettings* settings = HostSettings(); settings && (settings->isFightScene || settings->isTestMode))
        return;
    // The shared fonts have to be set up before GetFont is asked for them. This happens even when
    // no node is given.
    ResMgr::InitFont();
    if (!gameObj)
        return;
    // Inactive texts are included, since parts of a panel may still be hidden when it has just
    // loaded.
    for (const Ref<canvas::Text> text : gameObj->GetComponentsInChildren<canvas::Text>(Search::WithInactive)) {
        // A text that already has a font keeps it, so a second pass over the same panel changes
        // nothing it has set.
        if (text->GetFont())
            continue;
        // Only the exact Bold style takes the bold font; every other style takes the regular one.
        // If the font cannot be had, the text stays as it is.
        const bool bold = text->GetFontStyle() == engine::FontStyle::Bold;
        if (const Ref<engine::Font> font = ResMgr::GetFont(bold ? "ugui_text_bold" : "ugui_text"))
            text->SetFont(font);
    }
}

}  // namespace kavo
