/*
 * Exercises the hero selection, fight and main panels on node trees written as inline JSON,
 * without loading any panel bundle. Panel builds the tree, hands it to a new module and
 * initialises it; the tests then press buttons or call the view and check nodes, texts, logs and
 * events. Whatever a module reads during initialisation, such as the hero table, has to be
 * prepared before Panel is called.
 */
#include <gtest/gtest.h>

#include "fight/core/c_creature.h"
#include "fight/core/c_master_data.h"
#include "fight/fight_tables_support.h"
#include "fight/host/client.h"
#include "fight/host/client_init.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fight_test_support.h"
#include "fight/ui/components/ui_event_listener.h"
#include "fight/ui/panels/ui_panel_fight.h"
#include "fight/ui/panels/ui_panel_hero_select.h"
#include "fight/ui/panels/ui_panel_main.h"
#include "fight/view/entities/hero_photo_mgr.h"
#include "game_support/game_test.h"
#include "platform/canvas/text.h"

namespace kavo::test {
namespace {

class LobbyPanels : public GameTest {
protected:
    // The tree is assigned before Init because the module finds its view and buttons in it.
    // Setting m_uiObj directly replaces the asynchronous load, so the module is usable as soon as
    // this returns.
    template <class Module>
    std::shared_ptr<Module> Panel(const std::string& json) {
        const auto module = std::make_shared<Module>();
        module->m_uiObj = Build(json);
        module->Init();
        return module;
    }
    // Calls the button's handler directly with empty event data, so no pointer position or raycast
    // is involved.
    static void Click(const Ref<canvas::Button>& button) { button->OnPointerClick({}); }
};

// Three heading rows (names, column numbers, types) precede the data. The two heroes have ids 1
// and 2 but sit at positions 0 and 1 of the icon list, which matters when reading the checks
// below.
constexpr std::string_view kHeroShows =
    "Index,ResId,Pos,Rot,Scale,EnterTime,EnterAnim,ExitTime,CamPos,CamRot,Far,Fov,Projection,FarPos,FarRot,NearPos,"
    "NearRot,Turn,BG,BGTex\n0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19\n"
    "int,int,string,string,string,float,string,float,string,string,float,float,int,string,string,string,string,"
    "float,int,int\n"
    "1,0,0_0_0,0_0_0,1_1_1,1,show,1,0_0_0,0_0_0,100,40,0,0_0_0,0_0_0,0_0_0,0_0_0,1,0,0\n"
    "2,0,0_0_0,0_0_0,1_1_1,1,show,1,0_0_0,0_0_0,100,40,0,0_0_0,0_0_0,0_0_0,0_0_0,1,0,0\n";

// "HeroIcon" is the template for the list entries, saved inactive and at scale zero, and the
// scroll view starts 300 high. Both differ from what the test expects after initialisation, so
// leftover template values would be noticed.
constexpr const char* kHeroSelect = R"({"name": "hero_select", "children": [{"name": "panel", "children": [
    {"name": "dynamic", "children": [
        {"name": "BtnClose", "components": [{"type": "CanvasButton"}]},
        {"name": "LeftPart", "children": [
            {"name": "Btn_OpenHeroList", "components": [{"type": "CanvasButton"}], "children": [
                {"name": "Icon"},
                {"name": "HeroIcon", "active": false, "scale": [0, 0, 0],
                 "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CanvasButton"}],
                 "children": [{"name": "Select"}]},
                {"name": "Scroll View", "components": [{"type": "RectTransform", "size_delta": [140, 300]}],
                 "children": [{"name": "Viewport", "children": [{"name": "Content"}]}]}]},
            {"name": "DragEvent", "components": [{"type": "RectTransform"}]}]},
        {"name": "RightPart", "children": [{"name": "BG", "children": [
            {"name": "Btn_Talent", "components": [{"type": "CanvasButton"}]}]}]},
        {"name": "RawImage", "components": [{"type": "RectTransform"}, {"type": "RawImage"}]}]}]}]})";

TEST_F(LobbyPanels, TheHeroListFoldsOneWayAtATimeAndASelectionShowsItsHeroOnce) {
    // Has to precede Panel, because the icons are built from these rows during Init.
    LoadTables({{KavoGame::eAC_CsvHeroShowCfg, kHeroShows}});
    const auto module = Panel<HeroSelectModule>(kHeroSelect);
    const Ref<UIPanelHeroSelect> view = module->m_uiMain;
    ASSERT_EQ(view->heroIconList.size(), 2u);
    EXPECT_EQ(view->Content->ChildCount(), 2);
    // The copy must get its own scale: one that kept the template's zero would be active yet
    // invisible.
    EXPECT_EQ(view->heroIconList[1].m_icon->LocalScale(), Vector3(1));
    // The height has gone from 300 to 600 although no time has been run, so the first unfolding is
    // not animated.
    EXPECT_EQ(view->ScrollView->Size(), Vector2(140, 600)) << "unfolded at once";

    // Opening the panel selects the first hero by itself, which is why one photo exists before any
    // selection is made here.
    view->ShowPanel(true);
    const HeroPhotoMgr& photos = *HeroPhotoMgr::CreateInstance(true);
    EXPECT_TRUE(view->heroIconList[0].iconSelect->ActiveSelf());
    EXPECT_FALSE(view->heroIconList[1].iconSelect->ActiveSelf());
    const size_t shown = photos.PhotoCount();
    EXPECT_EQ(shown, 1u);
    view->OnSelectHero(1);
    EXPECT_EQ(photos.PhotoCount(), shown) << "the hero already chosen is not shown again";
    // No row has id 9. The selection is logged as an error, yet the mark on the previous hero is
    // still removed, so no icon stays highlighted.
    view->OnSelectHero(9);
    EXPECT_TRUE(m_log.Contains("HeroSelect 选中的icon对应的数据没有:9"));
    EXPECT_FALSE(view->heroIconList[0].iconSelect->ActiveSelf());

    // The first press starts folding and the second is ignored while that runs. Were it queued or
    // allowed to reverse the fold, the list would end unfolded.
    Click(view->BtnOpenHeroList);
    Click(view->BtnOpenHeroList);
    // Outlasts the fold animation, so the sizes below are final values and not intermediate ones.
    RunFor(0.6);
    EXPECT_FALSE(view->isUnFold) << "the second press came during the fold";
    EXPECT_EQ(view->ScrollView->Size(), Vector2(140, 0));
    // Folding flips the icon vertically by a negative y scale; its width stays the same.
    EXPECT_EQ(view->ShowHeroIcon->LocalScale(), Vector3(1, -1, 1));
    Click(view->BtnOpenHeroList);
    RunFor(0.6);
    EXPECT_TRUE(view->isUnFold);
    EXPECT_EQ(view->ScrollView->Size(), Vector2(140, 600));

    view->ShowPanel(false);
    // No hero has the id -1, so after hiding, nothing counts as already chosen.
    EXPECT_EQ(view->curSelectId, -1);
}

TEST_F(LobbyPanels, TheGmButtonsSwitchCooldownsAndShowInAFightAgainstTheStage) {
    // The client and the fight have to exist before the module, since the panel reads and switches
    // state on Client.
    Build(R"({"name": "FightGame", "components": [{"type": "Client"}]})");
    StartFight();
    const auto module = Panel<FightModule>(R"({"name": "fight", "children": [{"name": "panel", "children": [
        {"name": "dynamic", "children": [{"name": "top", "children": [
            {"name": "btnCall", "components": [{"type": "RectTransform"}]},
            {"name": "gm", "active": false, "children": [
                {"name": "btnLevel", "components": [{"type": "RectTransform"}], "children": [
                    {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
                {"name": "btnCd", "components": [{"type": "RectTransform"}], "children": [
                    {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]}]}]}]})");
    const Ref<UIPanelFight> view = module->m_uiFight;
    module->InitData();
    // The node is saved inactive in the JSON, so InitData must have switched it on for this kind
    // of fight.
    EXPECT_TRUE(view->m_gmPanel->ActiveSelf());
    const auto label = [&](const Ref<Node>& button) { return button->Find("Text")->GetComponent<canvas::Text>(); };
    // The JSON gives the button only a RectTransform; the listener is added by the view while it
    // initialises.
    const Ref<KavoGame::UIEventListener> cd = view->m_btnCd->GetComponent<KavoGame::UIEventListener>();
    ASSERT_FALSE(Client::Inst()->m_cd);
    cd->OnGuideClick();
    EXPECT_TRUE(Client::Inst()->m_cd);
    // The mark is the inverse of the flag: m_cd being true shows X, and false shows √.
    EXPECT_EQ(label(view->m_btnCd)->GetText(), "冷却(X)");
    cd->OnGuideClick();
    EXPECT_EQ(label(view->m_btnCd)->GetText(), "冷却(√)");
    view->SetLevelText(7);
    EXPECT_EQ(label(view->m_btnLevel)->GetText(), "等级(7)");
}

TEST_F(LobbyPanels, TheLobbyStartsTheDefaultStageAndSetsTheAccountsActorId) {
    std::vector<int32_t> starts;
    // Registered before the click so that the event is caught; storing the scene ids also reveals
    // a start sent twice.
    FG_EventSystemMgr::Instance()->AddListener(
        FG_GameEvent::StartGame, [&](const FGEventArg& para) { starts.push_back(para.To<StartGamePara>().m_sceneId); });
    const auto module = Panel<MainModule>(R"({"name": "main", "children": [{"name": "panel", "children": [
        {"name": "dynamic", "children": [{"name": "BG", "children": [
            {"name": "Btn_GameStart", "components": [{"type": "CanvasButton"}]}]}]}]}]})");
    // Holds before any button is pressed, so building the module is what sets the actor id.
    EXPECT_EQ(CMasterData::Instance()->GetPropNum(CREATURE_PROPID_ACTORID), 9999999);
    Click(module->m_uiMain->btnGameStart);
    // The braces make a list with the single element 0, not an empty one: exactly one start, for
    // scene 0.
    EXPECT_EQ(starts, std::vector<int32_t>{0});
}

}  // namespace
}  // namespace kavo::test
