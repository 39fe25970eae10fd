/*
 * Drives the hero, result and reward panels through their logic modules and checks what they show,
 * how they close and what they report on the way. A test registers its panel as a resource, starts
 * the loading, makes the module visible and then works on the view in m_uiMain. Time moves by
 * hand, through single frame advances or RunFor, so delays can be checked from both sides. Reports
 * are read back from a file of recorded calls, and camera, photo and scene state come from shared
 * managers.
 */
#include <gtest/gtest.h>

#include "base/settings.h"
#include "core/bus/msg_manager.h"
#include "core/config/login_model.h"
#include "fight/core/c_map.h"
#include "fight/core/debuger.h"
#include "fight/host/client.h"
#include "fight/host/client_init.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fight_test_support.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "fight/ui/components/ui_event_listener.h"
#include "fight/ui/fight_ui_fixture.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/panels/get_hero_module.h"
#include "fight/ui/panels/ui_panel_get_reward.h"
#include "fight/ui/panels/ui_panel_res_init.h"
#include "fight/ui/panels/ui_panel_result.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/hero_photo_mgr.h"
#include "fight/view/override_function.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/render/camera.h"
#include "services/services_test.h"

namespace kavo::test {
namespace {

using enum LogicModuleIndex;
using KavoGame::OverrideFunction::ActiveSelfNew;

// One hero show under three heading rows. Its index, 5, is the number the hero test puts into
// FgCheckPointId.
constexpr std::string_view kHeroShows =
    "Index,ResId,Pos,Rot,Scale,EnterTime,EnterAnim,ExitTime,CamPos,CamRot,Far,Fov,Projection,FarPos,FarRot,NearPos,"
    "NearRot,Turn,BG,BGTex\n0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19\n"
    "int,int,string,string,string,float,string,float,string,string,float,float,int,string,string,string,string,"
    "float,int,int\n"
    "5,150001,0_0_0,0_180_0,1_1_1,1.5,show,0.5,0_1.5_-4,10_0_0,100,40,0,0_2_-6,10_0_0,0_1.5_-3,5_0_0,0.8,0,0\n";
// Text 1007 is the one the hero panel's tips are expected to show.
constexpr std::string_view kTexts = "Index,Doc,Field,Text\n0,1,2,3\nint,int,int,int\n1006,0,1,1006\n1007,0,1,1007\n";

class ResultPanels : public FightUiTest {
protected:
    // The record file must be set before a panel reports anything, since Funnel reads that same
    // file. The node tree supplies a camera under FightGame for the tests that ask CameraMgr for
    // one.
    ResultPanels() {
        settings::Set("sdk.record_file", (m_data / "calls.jsonl").string());
        Build(R"({"name": "FightGame", "children": [{"name": "CameraRoot", "children": [{"name": "CameraContorl",
            "children": [{"name": "camera", "components": [{"type": "Camera"}]}]}]}]})");
    }

    // Reads the file anew on each call, so the result covers every attribution call recorded up to
    // that moment.
    std::vector<std::string> Funnel() const { return RecordedCalls(m_data / "calls.jsonl", "attribution"); }
    // The node itself must carry a Button; one on a child is not looked for.
    static void Click(const Ref<Node>& node) { node->GetComponent<canvas::Button>()->OnPointerClick({}); }

    /// Opens a module of the panel `json`, loaded as the resource of its index, and waits until it shows.
    template <class Module>
    std::shared_ptr<Module> Open(const std::string& json) {
        const auto module = std::make_shared<Module>();
        const int32_t index = static_cast<int32_t>(module->GetMouduleIdx());
        // The template has to be added before Start. Its resource number is the module's index
        // plus 100, so an index of 7 would give resource 107 under the name "panel_7".
        AddTemplate(index + 100, "panel_" + std::to_string(index), "panelInfo", json);
        Start();
        module->SetVisible(true);
        // The panel is loaded first and shows some ticks after SetVisible. A panel that never
        // shows is recorded as a failure, but the module is still returned.
        EXPECT_TRUE(TickUntil([&] { return module->IsShow(); }));
        return module;
    }
};

TEST_F(ResultPanels, TheHeroPanelSkipsItsPreloadAndTakesNoClickBeforeItsTimer) {
    AddTemplate(113, "ui_panel_get_hero", "panelInfo", R"({"name": "ui_panel_get_hero", "active": false,
        "components": [{"type": "RectTransform"}], "children": [{"name": "panel", "children": [
            {"name": "dynamic", "children": [
                {"name": "content", "children": [{"name": "effectRoot"},
                    {"name": "GerHeroText", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
                {"name": "tips", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                {"name": "click", "components": [{"type": "CanvasButton"}]}]}]}]})");
    Start();
    StartFight();
    LoadTables({{KavoGame::eAC_CsvHeroShowCfg, kHeroShows}, {KavoGame::eAC_CsvTextInfoCfg, kTexts}});
    CameraMgr::CreateInstance(true)->Init();
    const Ref<engine::Camera> camera = CameraMgr::Instance()->GetFightCamera();
    LayoutMgr& layout = *LayoutMgr::CreateInstance(true);
    std::vector<std::string> notices;
    // Collects each message as "key=text", from before the preload on, so that a message sent too
    // early would be seen as well.
    MsgManager::SetMsgToLuaCbk([&](std::string key, std::string text) { notices.push_back(key + "=" + text); });
    UtilFGNotifyLua::FgCheckPointId = 5;
    LoginModel::IsFinishedLogin = true;

    // The preload, as the first loading does it.
    ClientInit::isFirstLoading = true;
    int loaded = 0;
    // The flag is true only around the preload, which is finished after seven calls of this
    // callback. The later opening must take the normal path.
    layout.OnLoadFristUI([&](int32_t, int32_t) { ++loaded; });
    ASSERT_TRUE(TickUntil([&] { return loaded == 7; }));
    ClientInit::isFirstLoading = false;
    const auto module = layout.GetLogicModule<GetHeroModule>(eLM_PanelGetHero);
    // A preload that ran the real opening would already have made a photo and switched the fight
    // camera off.
    EXPECT_EQ(HeroPhotoMgr::CreateInstance(true)->PhotoCount(), 0u);
    EXPECT_TRUE(camera->IsEnabled());

    // This opening is the real one: one photo is made and the fight camera gives way to it.
    layout.OpenPanel(eLM_PanelGetHero);
    const Ref<UIPanelGetHero> view = module->m_uiMain;
    EXPECT_EQ(HeroPhotoMgr::Instance()->PhotoCount(), 1u);
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_FALSE(ActiveSelfNew(view->_tipsRoot));
    EXPECT_EQ(view->_tipsRoot->GetComponent<canvas::Text>()->GetText(), "doc_fightgame:1007");
    // A click straight after opening, when no time has passed, must be ignored.
    Click(view->_clickBtn->GetNode());
    // 3000 ms of fight time are 94 advances of 32 ms.
    for (int step = 0; step < 93; ++step)
        CFrameTimeMgr::Instance()->Advance();
    // 93 advances make 2976 ms, still short of 3000, so this click is ignored too and nothing has
    // been reported.
    Click(view->_clickBtn->GetNode());
    EXPECT_TRUE(module->IsShow()) << "no click before the timer";
    EXPECT_TRUE(Funnel().empty());

    // The 94th advance brings the time to 3008 ms, past the timer, and the tips and the effect
    // appear.
    CFrameTimeMgr::Instance()->Advance();
    EXPECT_TRUE(ActiveSelfNew(view->_tipsRoot));
    EXPECT_TRUE(ActiveSelfNew(view->effctRoot));
    Click(view->_clickBtn->GetNode());
    // The accepted click closes the panel with a delay: it is still shown after 0.9 s and gone
    // after 1.1 s.
    RunFor(0.9);
    EXPECT_TRUE(module->IsShow()) << "the screen fades to black first";
    RunFor(0.2);
    EXPECT_FALSE(module->IsShow());
    // Closing gives back what opening took: the fight camera is on again and no photo is current.
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(HeroPhotoMgr::Instance()->CurrentPhoto(), nullptr);
    // Matching the whole list proves that neither the preload nor the two ignored clicks left a
    // report of their own.
    EXPECT_THAT(Funnel(), testing::ElementsAre(testing::HasSubstr("[NewHandTrack][NEW_HERO_SHOW]")));
    EXPECT_EQ(notices, (std::vector<std::string>{"user:action_guidetolua=171"}));
}

TEST_F(ResultPanels, TheVictoryBoxOpensAndATapOnItLeavesTheFight) {
    StartFight();
    // ItemRoot starts at scale zero and has to count as shown once the box is opened. Mask has no
    // listener in the tree, so the one used below is added by the panel.
    const auto module = Open<ResultModule>(R"({"name": "result", "children": [{"name": "panel", "children": [
        {"name": "dynamic", "children": [
            {"name": "BtnQuit", "components": [{"type": "CanvasButton"}]},
            {"name": "BoxRoot", "components": [{"type": "Animator"}], "children": [
                {"name": "UnOpen", "components": [{"type": "CanvasButton"}]},
                {"name": "Open", "components": [{"type": "RectTransform"}, {"type": "Image"}], "children": [
                    {"name": "Effect_Shiny"}]},
                {"name": "ItemRoot", "scale": [0, 0, 0]},
                {"name": "Mask", "components": [{"type": "RectTransform"}]},
                {"name": "BlurMask"}]}]}]}]})");
    const Ref<UIPanelResult> view = module->m_uiMain;
    // Before the box is opened the player can neither quit nor see the blur, while the shine and
    // the box's animator are running.
    EXPECT_FALSE(ActiveSelfNew(view->BtnQuit->GetNode()));
    EXPECT_FALSE(ActiveSelfNew(view->BlurMask));
    EXPECT_TRUE(ActiveSelfNew(view->BoxRoot->Find("Open/Effect_Shiny")));
    EXPECT_TRUE(view->BoxRoot->GetComponent<engine::Animator>()->IsEnabled());

    Click(view->OpenBox->GetNode());
    EXPECT_TRUE(ActiveSelfNew(view->BoxRoot->Find("ItemRoot")));
    EXPECT_TRUE(ActiveSelfNew(view->BlurMask));
    // The tap on the mask goes through its event listener and not through a Button, so Click
    // cannot be used.
    view->Mask->GetComponent<KavoGame::UIEventListener>()->OnGuideClick();
    EXPECT_FALSE(view->BoxRoot->GetComponent<engine::Animator>()->IsEnabled());
    EXPECT_FALSE(view->BoxRoot->Find("Open")->GetComponent<canvas::Image>()->IsEnabled());
    EXPECT_FALSE(ActiveSelfNew(view->BlurMask));
    EXPECT_FALSE(CMapMgr::GetMainScene()) << "the fight is torn down";
    // The order matters: opening the box is reported first and leaving the battle second, once
    // each.
    EXPECT_THAT(Funnel(), testing::ElementsAre(testing::HasSubstr("[RPG_OPEN_TREASURE_BOX]"),
                                               testing::HasSubstr("[RPG_QUIT_BATTLE]")));
}

TEST_F(ResultPanels, TheDefeatPanelLeavesTheFightForTheLoadingScreen) {
    // The loading screen's tree comes before Client, which must have it in m_uiResInit by the time
    // the quit button is pressed.
    Build(R"({"name": "panel_init", "children": [{"name": "panel"}]})");
    Node::FindInScene("FightGame")->AddComponent<Client>();
    StartFight();
    int starts = 0;
    // Added after StartFight, so the count covers only starts that follow.
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::StartGame, [&](const FGEventArg&) { ++starts; });
    const auto module = Open<ResultFailModule>(R"({"name": "fail", "children": [{"name": "panel", "children": [
        {"name": "dynamic", "children": [{"name": "BtnQuit", "components": [{"type": "CanvasButton"}]}]}]}]})");
    Click(module->m_uiMain->BtnQuit->GetNode());
    EXPECT_FALSE(CMapMgr::GetMainScene());
    EXPECT_TRUE(Client::Inst()->m_uiResInit->IsShow());
    // Lets a delayed start come due before the count is checked.
    RunFor(0.2);
    EXPECT_EQ(starts, 0) << "the delayed start starts nothing";
}

// Two pop-up templates, told apart by the number after the underscore. They stay children of
// "dynamic", so its child count begins at 2.
constexpr const char* kRewards = R"({"name": "reward", "children": [{"name": "panel", "children": [
    {"name": "dynamic", "children": [{"name": "pop_1"}, {"name": "pop_2"}]}]}]})";

TEST_F(ResultPanels, RewardPopUpsRiseOneAfterAnotherAndAHideReturnsThemForTheNextShow) {
    const auto module = Open<GetRewardModule>(kRewards);
    const Ref<UIPanelGetReward> view = module->m_uiMain;
    const Ref<Node> dynamic = view->_dynamicRoot;
    ASSERT_EQ(dynamic->ChildCount(), 3) << "the money pop-up at once";
    // New pop-ups are appended behind the two templates, which puts the first one at index 2.
    const Ref<Node> money = dynamic->Child(2);
    EXPECT_EQ(money->LocalPosition(), Vector3(0, -300, 0));
    // The pop-up rises by 100 units, from -300 to -200, and is fully opaque after 0.35 s.
    RunFor(0.35);
    EXPECT_EQ(money->LocalPosition(), Vector3(0, -200, 0));
    EXPECT_FLOAT_EQ(money->GetComponent<canvas::CanvasGroup>()->m_alpha, 1);
    // Together with the 0.35 s before, 0.65 s have passed, just beyond the 0.6 s between two
    // pop-ups.
    RunFor(0.3);
    ASSERT_EQ(dynamic->ChildCount(), 4) << "the bullets 0.6 s later";
    const Ref<Node> bullets = dynamic->Child(3);

    // Hidden in the middle of the sequence, the pop-ups must move from the used to the unused
    // lists, or the next show would have none to take and create more.
    module->SetVisible(false);
    EXPECT_TRUE(view->_usingGOs.Get(SLGRewardType::Money).empty());
    EXPECT_EQ(view->_unusedGOs.Get(SLGRewardType::Bullet), std::vector<Ref<Node>>{bullets});
    module->SetVisible(true);
    EXPECT_EQ(dynamic->ChildCount(), 4) << "the idle money pop-up is reused";
    EXPECT_TRUE(money->ActiveSelf());
    // Two seconds are enough for both pop-ups to run to their end. The count is still 4, so the
    // bullets were reused as well, and both nodes are inactive again.
    RunFor(2);
    EXPECT_EQ(dynamic->ChildCount(), 4);
    EXPECT_FALSE(money->ActiveSelf());
    EXPECT_FALSE(bullets->ActiveSelf());
    EXPECT_EQ(view->_unusedGOs.Get(SLGRewardType::Money).size(), 1u);
}

TEST_F(ResultPanels, RewardTemplatesNeedADistinctNumberAfterTheirFirstUnderscore) {
    // The three ways to be wrong: no underscore at all, something other than a number behind it,
    // and the number 1 used by two templates.
    for (const char* children : {R"({"name": "pop"})", R"({"name": "pop_x"})", R"({"name": "a_1"}, {"name": "b_1"})"}) {
        const Ref<Node> panel = Build(std::string(R"({"name": "reward", "children": [{"name": "panel", "children": [
            {"name": "dynamic", "children": [)") +
                                      children + "]}]}]}");
        const Ref<UIPanelGetReward> view = panel->AddComponent<UIPanelGetReward>();
        // Init is called directly here, without a module, so its error reaches the test.
        EXPECT_THROW(view->Init(), Error) << children;
    }
}

}  // namespace
}  // namespace kavo::test
