/*
 * Runs the fight's panel layer against small panel templates registered as asset bundles, checking
 * how modules load, open, close and react to game events. A test registers the templates it needs
 * with AddPanel, then calls Start, which readies the assets and sets up GUIMgr before LayoutMgr.
 * Panels load asynchronously, so a test pumps frames with TickUntil until a module is shown or
 * loaded, whereas opening a loaded one takes effect at once. The managers are singletons reached
 * through CreateInstance or Instance, so the order of the steps inside a test matters.
 */
#include "fight/ui/frame/layout_mgr.h"

#include <gtest/gtest.h>

#include "core/bus/msg_manager.h"
#include "fight/core/c_map.h"
#include "fight/fight_tables_support.h"
#include "fight/host/client.h"
#include "fight/host/client_init.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/frame/gui_mgr.h"
#include "fight/ui/frame/widget.h"
#include "fight/ui/guide/game_archive_mgr.h"
#include "fight/view/resources/fight_assets_fixture.h"
#include "fight/view/stage/mask_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/render/font.h"
#include "resources/facade/res_mgr_fonts.h"

namespace kavo::test {
namespace {

using enum LogicModuleIndex;

// The literal 7 in the two first-loading tests is the length of this array, so the two must change
// together. The loops also dereference GetLogicModule for these entries, so an index without a
// module cannot be listed here.
constexpr LogicModuleIndex kRegistered[] = {eLM_PanelJoyStick, eLM_PanelHead, eLM_PanelRotateTip, eLM_PanelABTest,
                                            eLM_PanelGetHero,  eLM_PanelMask, eLM_PanelSlg};

class FightPanels : public FightAssetsTest {
protected:
    // Builds the scene nodes in the constructor so that they exist before Start initialises
    // GUIMgr. The names matter: the tests look for loaded panels under "panel_root".
    FightPanels() {
        m_uiRoot = Node::Create("ui_root");
        m_uiRoot->AddComponent<canvas::RectTransform>();
        Node::Create("panel_root", m_uiRoot);
        Node::Create("timeline_root", m_uiRoot);
        Node::Create("GlobalEventListener", m_uiRoot);
        Node::Create("CaptionText", m_uiRoot);
    }

    /// A panel template of the module, saved as `active` says, with its child "panel".
    void AddPanel(LogicModuleIndex index, bool active = false) {
        // Name, URL and resource id all derive from the enum value, so modules with different
        // values never collide. A value of 7 would give "panel_7", "ui/panel_7", id 107 and the
        // file panel_7.node.json.
        const std::string name = "panel_" + std::to_string(static_cast<int32_t>(index));
        AddFightBundle({.nResID = static_cast<int32_t>(index) + 100,
                        .strUrl = "ui/" + name,
                        .strName = name,
                        .iType = "panelInfo"},
                       name + ".node.json",
                       R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
                           R"(, "children": [{"name": "panel"}]})");
    }

    // Comes after the AddPanel calls in every test, and initialises GUIMgr before LayoutMgr is
    // created.
    LayoutMgr& Start() {
        Ready();
        GUIMgr::CreateInstance(true)->Init();
        return *LayoutMgr::CreateInstance(true);
    }

    Ref<Node> m_uiRoot;
};

TEST_F(FightPanels, FirstLoadingReportsEachPanelAndLeavesThemAllHiddenUnderTheirParents) {
    // Only the head panel's template is saved active, so the hidden check below also covers a
    // panel that would be visible as soon as it is instantiated.
    for (const LogicModuleIndex index : kRegistered)
        AddPanel(index, /*active=*/index == eLM_PanelHead);
    LayoutMgr& layout = Start();
    // The flag is static and outlives the layout, so it is switched back once the seven reports
    // are in and the OpenPanel calls further down run as ordinary openings.
    ClientInit::isFirstLoading = true;
    std::vector<std::pair<int32_t, int32_t>> progress;
    layout.OnLoadFristUI([&](int32_t cur, int32_t max) { progress.emplace_back(cur, max); });
    ASSERT_TRUE(TickUntil([&] { return progress.size() == 7; }));
    ClientInit::isFirstLoading = false;

    // Reports count from one and arrive in order: (1, 7), (2, 7) and so on up to (7, 7).
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(progress[static_cast<size_t>(i)], std::make_pair(i + 1, 7));
    for (const LogicModuleIndex index : kRegistered) {
        const auto module = layout.GetLogicModule(index);
        EXPECT_FALSE(module->IsShow()) << EnumName(index);
        ASSERT_TRUE(module->m_uiObj) << EnumName(index);
        EXPECT_FALSE(module->m_uiObj->ActiveSelf()) << EnumName(index);
        EXPECT_FALSE(module->m_OnOpenCallBack);
    }
    // Three placements are possible: the mask hangs directly on the UI root, the rotate tip under
    // "panel_root", and the head panel has no parent at all.
    EXPECT_EQ(layout.GetLogicModule(eLM_PanelMask)->m_uiObj->Parent(), m_uiRoot);
    EXPECT_EQ(layout.GetLogicModule(eLM_PanelRotateTip)->m_uiObj->Parent()->Name(), "panel_root");
    EXPECT_FALSE(layout.GetLogicModule(eLM_PanelHead)->m_uiObj->Parent());
    EXPECT_TRUE(m_log.Errors().empty());

    // An index for which the layout holds no module yields a null result instead of a failure.
    EXPECT_EQ(layout.OpenPanel(eLM_PanelRoom), nullptr);
    layout.OpenPanel(eLM_PanelMask);
    layout.OpenPanel(eLM_PanelJoyStick);
    // The argument names the module to spare, not the one to close: the mask stays shown while the
    // joystick is hidden. Both panels are already loaded, so no frames are needed in between.
    layout.CloseAllWidget(eLM_PanelMask);
    EXPECT_TRUE(layout.GetLogicModule(eLM_PanelMask)->IsShow());
    EXPECT_FALSE(layout.GetLogicModule(eLM_PanelJoyStick)->IsShow());
}

TEST_F(FightPanels, APanelMissingFromTheTableIsLoggedAndStillCountsAsLoaded) {
    for (const LogicModuleIndex index : kRegistered)
        if (index != eLM_PanelMask)
            AddPanel(index);
    LayoutMgr& layout = Start();
    int32_t reports = 0;
    // A wrong total turns the count into -1, so the wait below can only succeed if the maximum is
    // still 7 although just six templates exist.
    layout.OnLoadFristUI([&](int32_t cur, int32_t max) { reports = max == 7 ? cur : -1; });
    ASSERT_TRUE(TickUntil([&] { return reports == 7; }));
    EXPECT_TRUE(m_log.Contains("UI资源加载失败:eLM_PanelMask"));

    // The module exists but has no node to show, so opening it must end in a log entry rather than
    // a null access.
    layout.OpenPanel(eLM_PanelMask);
    EXPECT_TRUE(m_log.Contains("VieweLM_PanelMask SetVisible失败,UI不存在"));
}

TEST_F(FightPanels, AModuleClosedBeforeItsPanelArrivesLoadsOnceAndStaysHidden) {
    AddPanel(eLM_PanelGetHero, /*active=*/true);
    LayoutMgr& layout = Start();
    const auto module = layout.GetLogicModule(eLM_PanelGetHero);
    int opened = 0;
    // Counts real openings. The handler is set before the first OpenPanel so that a call made too
    // early, on a panel closed meanwhile, would be noticed.
    module->m_OnOpenCallBack = [&] { ++opened; };
    layout.OpenPanel(eLM_PanelGetHero);
    // The second request arrives while the first load is still pending and must join it; a second
    // load would leave two children under "panel_root".
    layout.OpenPanel(eLM_PanelGetHero);
    layout.ClosePanel(eLM_PanelGetHero);
    ASSERT_TRUE(TickUntil([&] { return module->Status() == WidgetStatus::LoadFinish; }));
    // Extra frames give a surplus load the chance to finish before the children are counted.
    Tick(3);
    EXPECT_EQ(m_uiRoot->Find("panel_root")->ChildCount(), 1);
    EXPECT_FALSE(module->m_uiObj->ActiveSelf());
    EXPECT_EQ(opened, 0);

    // The panel is loaded now, so it shows within the call and the handler runs. Opening it again
    // while shown must not run the handler a second time.
    layout.OpenPanel(eLM_PanelGetHero);
    EXPECT_TRUE(module->IsShow());
    EXPECT_EQ(opened, 1);
    layout.OpenPanel(eLM_PanelGetHero);
    EXPECT_EQ(opened, 1);
}

/// Counts the per-second ticks of a module.
class Ticking final : public KavoGame::ViewModule<UIBase> {
public:
    // Uses an index outside kRegistered, so the test builds and drives this module itself instead
    // of taking it from the layout.
    Ticking() : ViewModule(eLM_PanelMain) {}
    void UpdateUIBySecond(float, float fDTime) override { m_ticks.push_back(fDTime); }
    std::vector<float> m_ticks;
};

TEST_F(FightPanels, AShownModuleTicksOncePerShownSecondWithTheTimeItGathered) {
    AddPanel(eLM_PanelMain);
    Start();
    const auto module = std::make_shared<Ticking>();
    module->SetVisible(true);
    ASSERT_TRUE(TickUntil([&] { return module->IsShow(); }));
    // Gathers 0.4 s, below the one-second threshold, so no tick happens yet. The 5 s passed while
    // hidden are dropped, but the 0.4 s survive the hiding: adding 0.6 s gives the first tick with
    // 1.0.
    module->UpdateUI(0, 0.4f);
    module->SetVisible(false);
    module->UpdateUI(0, 5);
    module->SetVisible(true);
    module->UpdateUI(0, 0.6f);
    // One long frame produces a single tick carrying the whole 2.5 s, not two ticks of one second,
    // so a module has to use the time it is given instead of counting calls.
    module->UpdateUI(0, 2.5f);
    EXPECT_EQ(module->m_ticks, (std::vector<float>{1.0f, 2.5f}));
}

TEST_F(FightPanels, AGameOverClosesThePanelsAndTellsTheScriptsTheResult) {
    AddPanel(eLM_PanelMask);
    LayoutMgr& layout = Start();
    std::vector<std::string> notices;
    MsgManager::SetMsgToLuaCbk([&](std::string key, std::string) { notices.push_back(key); });
    // An event without a value counts as a win; only an explicit false reports a defeat.
    layout.OnGameOverEvent({});
    layout.OnGameOverEvent(FGEventArg(false));
    EXPECT_EQ(notices, (std::vector<std::string>{"user:action_rpg_succeed", "user:action_rpg_failed"}));
}

TEST_F(FightPanels, Map5EndsOnADialogueThatLeadsToTheNewHeroWhileOtherMapsAreLeftAtOnce) {
    AddPanel(eLM_PanelGetHero);
    LayoutMgr& layout = Start();
    const auto start = [](int32_t map) {
        std::string maps(kMaps);
        // Renumbers the last row that starts with "1,1,stage" so that the table holds the map
        // about to be started: start(5) makes its index 5.
        maps.replace(maps.rfind("\n1,1,stage"), 11, "\n" + std::to_string(map) + ",1,stage");
        LoadTables({{KavoGame::eAC_CsvMapCfg, maps},
                    {KavoGame::eAC_CsvSceneCfg, kScenes},
                    {KavoGame::eAC_CsvChatCfg,
                     "Index,a,b,c,d,e,f,g,h,i,j,k,l,m,n\n0,1,2,3,4,5,6,7,8,9,10,11,12,13,14\n"
                     "int,int,int,string,int,int,int,string,int,int,int,int,int,int,int\n"
                     "125,0,0,,0,0,0,,0,-1,0,0,0,0,0\n"}});
        KavoGame::PVPStartParam param;
        param.gameParam.mapId = map;
        GameServerManager::Instance()->InitServerLogic();
        GameServerManager::Instance()->Start(param);
    };
    start(5);
    layout.OnFightGameEnd();
    // The scene must survive OnFightGameEnd here, since the dialogue comes first; maps 1 and 3
    // below have lost theirs when the same call returns.
    EXPECT_TRUE(CMapMgr::GetMainScene()) << "map 5 is not left yet";
    // Without its panel the line closes at once, and its close opens the new hero.
    EXPECT_EQ(layout.GetLogicModule(eLM_PanelGetHero)->Status(), WidgetStatus::PrefabLoading);

    start(1);
    layout.OnFightGameEnd();
    EXPECT_FALSE(CMapMgr::GetMainScene());

    start(3);
    layout.OnFightGameEnd();
    EXPECT_FALSE(CMapMgr::GetMainScene());
    EXPECT_EQ(GameArchiveMgr::CreateInstance(false)->CurGameArchiveNode, GameArchiveNode::Stage3_Timeline2)
        << "the prologue's cut-scenes follow the first fight";
}

TEST_F(FightPanels, ScreenClosingGameEventsCloseThePanelsAndThoseOfTheFadeRangeAlsoFadeToBlack) {
    AddPanel(eLM_PanelRotateTip);
    // Created before MaskMgr is initialised, and inactive, so that a later active state can only
    // come from a fade.
    const Ref<Node> black = Node::Create("VideoMask", m_uiRoot);
    black->AddComponent<canvas::Image>();
    black->SetActive(false);
    LayoutMgr& layout = Start();
    MaskMgr::CreateInstance(false)->Init();
    const auto tips = layout.GetLogicModule(eLM_PanelRotateTip);
    struct Case {
        int32_t id;
        bool closes;
        bool fades;
    };
    // 300010 and 300011 are neighbours with opposite results, which pins the upper edge of the
    // fading ids. The fading case has to stay last: nothing in the loop deactivates the black node
    // again, so any case after it would find it active.
    for (const Case c : {Case{300011, false, false}, Case{100010, true, false}, Case{1300010, true, false},
                         Case{300010, true, true}}) {
        // Reopened on each pass because the previous case may have closed it; only the first pass
        // has to wait for loading.
        layout.OpenPanel(eLM_PanelRotateTip);
        ASSERT_TRUE(TickUntil([&] { return tips->IsShow(); }));
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::EventID, FGEventArg(c.id));
        EXPECT_EQ(tips->IsShow(), !c.closes) << c.id;
        EXPECT_EQ(black->ActiveSelf(), c.fades) << c.id;
    }
    RunFor(0.6);
    EXPECT_FLOAT_EQ(black->GetComponent<canvas::Image>()->GetColor().a, 1);
}

TEST_F(FightPanels, MapThreeWaitsForThePlayersTapAndOpensOnItsCutScene) {
    AddPanel(eLM_PanelRotateTip);
    AddPanel(eLM_PanelJoyStick);
    LayoutMgr& layout = Start();
    std::string maps(kMaps);
    // Turns the row for map 1 into one for map 3, the id passed to the server below.
    maps.replace(maps.rfind("\n1,1,stage"), 11, "\n3,1,stage");
    LoadTables({{KavoGame::eAC_CsvMapCfg, maps},
                {KavoGame::eAC_CsvSceneCfg, kScenes},
                {KavoGame::eAC_CsvTimelineCfg,
                 "Index,ResId,Start,Duration,Layer,BlackMask,HideHead,Bgm,BindRes,Track,Parent,BornPos,EndChat,Fresh\n"
                 "0,1,2,3,4,5,6,7,8,9,10,11,12,13\n"
                 "int,int,int,int,int,bool,bool,string,int,string,string,string,int,int\n"
                 "1002,1,0,300,5,0,0,,0,,,,0,1\n"}});
    // The timeline manager has to be ready before OnStartGame, which makes cut-scene 1002, the
    // only row of the table above, the current one.
    TimelineManager& timelines = *TimelineManager::CreateInstance(true);
    timelines.Init();
    KavoGame::PVPStartParam param;
    param.gameParam.mapId = 3;
    GameServerManager::Instance()->InitServerLogic();
    GameServerManager::Instance()->Start(param);
    layout.OnStartGame();
    EXPECT_EQ(timelines.GetCurTimelineId(), 1002);
    ASSERT_TRUE(TickUntil([&] { return layout.GetLogicModule(eLM_PanelRotateTip)->IsShow(); }));
    EXPECT_FALSE(layout.GetLogicModule(eLM_PanelJoyStick)->IsShow());
    // The Initialize status shows that the load was never even requested, which is stronger than
    // the panel merely being hidden.
    EXPECT_EQ(layout.GetLogicModule(eLM_PanelABTest)->Status(), WidgetStatus::Initialize) << "not in a release";
    timelines.CleanUp();
}

TEST_F(FightPanels, TheEndsOfAGameLookTheResultModuleUpWhenTheirDelayIsDueAndFindNone) {
    AddPanel(eLM_PanelMask);
    LayoutMgr& layout = Start();
    EXPECT_FALSE(layout.GetLogicModule(eLM_PanelResult)) << "no module is made for the result";
    CFrameTimeMgr& timers = *CFrameTimeMgr::CreateInstance(true);
    struct Case {
        std::function<void()> receive;
        int32_t delayMs;
    };
    const Case cases[] = {{[] { KavoGame::FspGameEnd().OnRecv(); }, 5000},
                          {[] { KavoGame::FspGameResult().OnRecv(); }, 3000}};
    for (const Case& c : cases) {
        // Other timers may already be pending, so the checks compare with this count instead of
        // with zero.
        const int32_t before = timers.Count();
        c.receive();
        ASSERT_EQ(timers.Count(), before + 1);
        // Stops one step short of the delay. With a step of 100 ms, a delay of 3000 ms would take
        // 29 advances here, and the 30th, after the loop, makes the timer due.
        for (int32_t elapsed = CFrameTimeMgr::kStepMs; elapsed < c.delayMs; elapsed += CFrameTimeMgr::kStepMs)
            timers.Advance();
        EXPECT_EQ(timers.Count(), before + 1) << c.delayMs << " ms are not yet over";
        timers.Advance();
        EXPECT_EQ(timers.Count(), before) << c.delayMs;
        // The due callback finds no result module, so it must neither fail nor open one of the
        // other panels instead.
        for (const LogicModuleIndex index : kRegistered)
            EXPECT_FALSE(layout.GetLogicModule(index)->IsShow()) << static_cast<int32_t>(index);
    }
}

TEST_F(FightPanels, PanelTextsWithoutFontTakeTheSharedOnesUnlessTheFightRunsAsItsOwnSceneOrTheTestStart) {
    AddPanel(eLM_PanelMask);
    Start();
    const Ref<engine::Font> own = engine::Create<engine::Font>();
    struct Case {
        bool host, isFightScene, isTestMode, replaced;
    };
    // The case without a host has to come first, because the Client created for the second case
    // stays for the rest. Either flag alone is enough to keep the fonts untouched.
    for (const Case& c : {Case{false, false, false, true}, Case{true, true, false, false},
                          Case{true, false, true, false}, Case{true, false, false, true}}) {
        if (c.host && !Client::Inst())
            Node::Create("FightGame")->AddComponent<Client>();
        if (c.host) {
            Client::Inst()->isFightScene = c.isFightScene;
            Client::Inst()->isTestMode = c.isTestMode;
        }
        // Built anew for each case, since ReplaceFont alters the texts and a font set earlier
        // would count as the text's own.
        const Ref<Node> panel = Build(R"({"name": "panel", "active": false, "children": [
            {"name": "plain", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {"name": "bold", "components": [{"type": "RectTransform"}, {"type": "Text", "font_style": "Bold"}]},
            {"name": "own", "components": [{"type": "RectTransform"}, {"type": "Text", "font_style": "Bold"}]}]})");
        // This text is bold as well, so it shows that a font already set wins over the choice by
        // style.
        panel->Find("own")->GetComponent<canvas::Text>()->SetFont(own);
        LayoutMgr::ReplaceFont(panel);
        const auto font = [&](std::string_view name) {
            return panel->Find(name)->GetComponent<canvas::Text>()->GetFont();
        };
        EXPECT_EQ(font("plain"), c.replaced ? ResMgr::GetFont("ugui_text") : nullptr) << c.host << c.isFightScene;
        EXPECT_EQ(font("bold"), c.replaced ? ResMgr::GetFont("ugui_text_bold") : nullptr) << c.host << c.isFightScene;
        EXPECT_EQ(font("own"), own);
    }
    // Guards the comparisons above: if the shared fonts were null, replaced and untouched texts
    // would look alike.
    ASSERT_TRUE(ResMgr::GetFont("ugui_text"));
    EXPECT_NE(ResMgr::GetFont("ugui_text"), ResMgr::GetFont("ugui_text_bold"));
}

}  // namespace
}  // namespace kavo::test
