/*
 * Builds small node trees from JSON, puts fight panels on them and checks what the panels show
 * after their methods are called or their buttons pressed. The fixtures keep one order: the tree
 * first, then the view component, then Init, and showing last. OtherPanels and CheckpointPanel
 * hand their tests a panel that is already shown, while LoadingScreen stops after Init because its
 * tests must choose a map before showing. The final test leaves the attaching to Client and checks
 * the state it leaves behind.
 */
#include <gtest/gtest.h>

#include "fight/fight_tables_support.h"
#include "fight/host/client.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/ui/fight_ui_fixture.h"
#include "fight/ui/panels/ui_panel_abtest.h"
#include "fight/ui/panels/ui_panel_loading.h"
#include "fight/ui/panels/ui_panel_res_init.h"
#include "fight/ui/panels/ui_panel_room.h"
#include "fight/view/entities/texture_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/engine/render/sprite.h"
#include "support/engine_test.h"

namespace kavo::test {
namespace {

// Base for the panels that need nothing but a node tree; CheckpointPanel builds on it with a fixed
// tree.
class OtherPanels : public EngineTest {
protected:
    // Puts the component on the root of a finished tree, so the named child nodes are there when
    // Init and ShowPanel run. The tree must hold the nodes that the test reads through the view's
    // fields.
    template <class View>
    Ref<View> Open(const std::string& json) {
        const Ref<View> view = Build(json)->AddComponent<View>();
        view->Init();
        view->ShowPanel(true);
        return view;
    }
};

constexpr const char* kLoading = R"({"name": "loading", "children": [{"name": "panel", "children": [
    {"name": "dynamic", "children": [
        {"name": "ProcessSlider", "components": [{"type": "CanvasSlider"}]},
        {"name": "ProcessText", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})";

TEST_F(OtherPanels, TheLoadingPercentFollowsTheTargetFlooredAndNeverPastAHundred) {
    const Ref<UIPanelLoading> loading = Open<UIPanelLoading>(kLoading);
    const auto shown = [&] { return loading->processText->GetText(); };
    // With no target set yet, an advance must leave the text at zero percent.
    loading->Advance(0.1f);
    EXPECT_EQ(shown(), "预加载数据:0%");

    struct Case {
        float target;
        const char* text;
    };
    // 0.999 is 99.9 percent and shows as 99, so the text rounds down. 1.2 lies past the end and
    // shows as 100.
    for (const Case& c : {Case{0.999f, "预加载数据:99%"}, {1.2f, "预加载数据:100%"}}) {
        // The second case would otherwise start from where the first one ended rather than climb
        // from zero.
        loading->CurProcess = 0;
        loading->SetProSlider(c.target);
        // 600 steps of a sixtieth make ten seconds, time enough for the shown progress to reach
        // its target.
        for (int i = 0; i < 600; ++i)
            loading->Advance(1.0f / 60);
        EXPECT_EQ(shown(), c.text) << c.target;
    }
    // The slider stops at 1 as well, although the last target was 1.2.
    EXPECT_FLOAT_EQ(loading->m_sldprocess1->GetValue(), 1);

    // A target below the current progress does not pull it back: after a whole second it is still
    // 1, not 0.5.
    loading->SetProSlider(0.5f);
    loading->Advance(1);
    EXPECT_FLOAT_EQ(loading->CurProcess, 1);

    // Hiding empties the text and sets the target back to 0, so an old target does not carry over
    // into the next show.
    loading->ShowPanel(false);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(loading->TargetProcess, 0);
}

TEST_F(OtherPanels, RoomButtonsRunTheirActionsAndThoseWithoutOneDoNothing) {
    const Ref<UIPanelRoom> room = Open<UIPanelRoom>(R"({"name": "room", "children": [{"name": "panel", "children": [
        {"name": "BtnClose", "components": [{"type": "CanvasButton"}]},
        {"name": "BtnCreateRoom", "components": [{"type": "CanvasButton"}]},
        {"name": "BtnEnterRoom", "components": [{"type": "CanvasButton"}]},
        {"name": "BtnEnterGame", "components": [{"type": "CanvasButton"}]},
        {"name": "InputRoomNum", "components": [{"type": "CanvasInputField"}]}]}]})");
    int created = 0;
    // The create button is the one given an action here. The press on BtnClose further down must
    // then neither fail nor raise the count.
    room->OnClickCreate = [&] { ++created; };
    room->BtnCreateRoom->OnPointerClick({});
    room->BtnClose->OnPointerClick({});
    EXPECT_EQ(created, 1);
    room->SetInputString("1234");
    EXPECT_EQ(room->GetInputString(), "1234");
}

class CheckpointPanel : public OtherPanels {
protected:
    // JumpNodePre has a label child with a Text because the test reads that same child from the
    // entries of the rebuilt list.
    CheckpointPanel() {
        m_panel = Open<UIPanelABTest>(R"({"name": "abtest", "children": [{"name": "panel", "children": [
            {"name": "static", "children": [
                {"name": "BtnSkip", "components": [{"type": "CanvasButton"}]},
                {"name": "BG", "children": [
                    {"name": "ArchiveNodes", "children": [
                        {"name": "Group"},
                        {"name": "Close", "components": [{"type": "CanvasButton"}]},
                        {"name": "JumpNodePre", "components": [{"type": "CanvasButton"}], "children": [
                            {"name": "label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]},
                    {"name": "TempFuncRoot", "children": [
                        {"name": "ABtn", "components": [{"type": "CanvasButton"}]},
                        {"name": "BBtn", "components": [{"type": "CanvasButton"}]},
                        {"name": "DefaultBtn", "components": [{"type": "CanvasButton"}]}]}]}]}]}]})");
    }
    Ref<UIPanelABTest> m_panel;
};

TEST_F(CheckpointPanel, AVersionButtonEnlargesItselfAndRebuildsTheCheckpointList) {
    // Before a version button is pressed, both the list and the node its entries are modelled on
    // are hidden.
    EXPECT_FALSE(m_panel->nodeRoot->ActiveSelf());
    EXPECT_FALSE(m_panel->jumpNodePre->GetNode()->ActiveSelf());

    // The second press shows that the list is replaced and not extended: appending would give 20
    // children instead of 10.
    for (int press = 0; press < 2; ++press) {
        m_panel->BBtn->OnPointerClick({});
        EXPECT_EQ(m_panel->grip->ChildCount(), 10) << press;
    }
    EXPECT_TRUE(m_panel->nodeRoot->ActiveSelf());
    // The enlarged scale marks the pressed button, and the other one stays at its normal size.
    EXPECT_EQ(m_panel->BBtn->GetNode()->LocalScale(), Vector3(1.5f));
    EXPECT_EQ(m_panel->ABtn->GetNode()->LocalScale(), Vector3(1));
    // Entries count from 1, in their node name as well as in their label, and are active although
    // jumpNodePre is not.
    const Ref<Node> first = m_panel->grip->Child(0);
    EXPECT_EQ(first->Name(), "1");
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->Child(0)->GetComponent<canvas::Text>()->GetText(), "1");

    // Closing also undoes the enlargement, so no version stays marked while the list is hidden.
    m_panel->nodeClose->OnPointerClick({});
    EXPECT_FALSE(m_panel->nodeRoot->ActiveSelf());
    EXPECT_EQ(m_panel->BBtn->GetNode()->LocalScale(), Vector3(1));
}

TEST_F(CheckpointPanel, SkippingTheProloguesCutSceneEndsItBeforeLeavingTheFight) {
    // Three heading rows come before the data: column names, column numbers and types. The one
    // timeline, 1002, starts at 0 and has a duration of 300.
    LoadTables({{KavoGame::eAC_CsvTimelineCfg,
                 "Index,ResId,Start,Duration,Layer,BlackMask,HideHead,Bgm,BindRes,Track,Parent,BornPos,EndChat,Fresh\n"
                 "0,1,2,3,4,5,6,7,8,9,10,11,12,13\n"
                 "int,int,int,int,int,bool,bool,string,int,string,string,string,int,int\n"
                 "1002,1,0,300,5,0,0,,0,,,,0,1\n"}});
    TimelineManager& timelines = *TimelineManager::CreateInstance(true);
    timelines.Init();
    int32_t ended = 0;
    timelines.PlayTimeLine(1002, [&] { ++ended; }, false);
    // If nothing were playing here, the checks for a stopped timeline would hold without the skip
    // button doing anything.
    ASSERT_TRUE(timelines.IsPlaying());
    m_panel->BtnSkip->OnPointerClick({});
    EXPECT_FALSE(timelines.IsPlaying());
    EXPECT_EQ(timelines.GetCurTimelineId(), 0);
    // The end callback must run exactly once, so a skip counts as an end and is not reported
    // twice.
    EXPECT_EQ(ended, 1);
}

/// The loading screen over the fight's assets, with stages of one and of three backgrounds.
class LoadingScreen : public FightUiTest {
protected:
    LoadingScreen() {
        // One atlas resource made of two files, a description and a picture. The city starts at x
        // 0 and the sea at x 2, which lets a test tell them apart by their left edge.
        const ResInfo atlas{
            .nResID = 4, .strUrl = "ui/ui_loading_bg", .strName = "ui_loading_bg", .iType = "textureInfo"};
        AddFightBundle(atlas, "ui_loading_bg.atlas.json",
                       R"({"texture": "ui_loading_bg_tex", "sprites": [{"name": "city", "width": 2, "height": 2},
                                                                  {"name": "sea", "x": 2, "width": 2, "height": 2}]})");
        AddFightBundle(atlas, "ui_loading_bg_tex.png", Picture(4));
        // Both files belong to resource 4, so the entry added by the second call is taken off
        // again and the atlas stays listed once. This has to happen before Start.
        m_entries.pop_back();
        Start();
        // Keeps the shared map table up to its first stage row and adds two stages of its own:
        // stage 1 with background 11, stage 2 with the list 12;11;12.
        std::string maps(kMaps.substr(0, kMaps.rfind("1,1,stage")));
        maps +=
            "1,1,stage,,260,260,10;20,90,0,0,0,0,0,1,0,11,0,0\n2,1,stage,,260,260,10;20,90,0,0,0,0,0,1,0,12;11;12,0,"
            "0\n";
        LoadTables({{KavoGame::eAC_CsvMapCfg, maps},
                    {KavoGame::eAC_CsvTextureCfg,
                     "Index,Atlas,Sprite\n0,1,2\nint,string,string\n11,ui_loading_bg,city\n12,ui_loading_bg,sea\n"}});
        m_screen = Build(R"({"name": "panel_init", "children": [{"name": "panel", "children": [
            {"name": "static", "children": [{"name": "BG1", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                                            {"name": "BG2", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]}]})")
                       ->AddComponent<UIPanelResInit>();
        m_screen->Init();
    }
    // The texture manager is reached through a shared instance, so what it holds is dropped here
    // and not carried into the next test.
    ~LoadingScreen() override { TextureMgr::CreateInstance(true)->Destroy(); }

    // Names a background by the left edge of its sprite, "0" for the city and "2" for the sea. An
    // inactive node and a missing sprite both read as "hidden".
    static std::string SpriteOf(const Ref<canvas::Image>& image) {
        return image->GetNode()->ActiveSelf() && image->GetSprite()
                   ? std::to_string(static_cast<int32_t>(image->GetSprite()->m_rect.Min().x))
                   : "hidden";
    }

    Ref<UIPanelResInit> m_screen;
};

TEST_F(LoadingScreen, ShowsTheStagesBackgroundsOnceTheyArriveAndGivesThemBackOnLeavingTheFight) {
    // The map is set before the panel is shown, since the show is what starts fetching that map's
    // backgrounds.
    m_screen->SetMapId(2);
    m_screen->ShowPanel(true);
    // The atlas has not arrived yet, and an image without its sprite must stay out of sight.
    EXPECT_EQ(SpriteOf(m_screen->BG1), "hidden");
    ASSERT_TRUE(
        TickUntil([&] { return m_screen->BG1->GetNode()->ActiveSelf() && m_screen->BG2->GetNode()->ActiveSelf(); }));
    EXPECT_EQ(SpriteOf(m_screen->BG1), "2") << "the sea";
    EXPECT_EQ(SpriteOf(m_screen->BG2), "0") << "the city; the third is left out";
    m_screen->ShowPanel(false);
    EXPECT_EQ(SpriteOf(m_screen->BG1), "hidden");

    m_screen->SetMapId(1);
    m_screen->ShowPanel(true);
    ASSERT_TRUE(TickUntil([&] { return m_screen->BG1->GetNode()->ActiveSelf(); }));
    // The extra ticks give a second background time to turn up late, which the check on BG2 would
    // then catch.
    Tick(5);
    EXPECT_EQ(SpriteOf(m_screen->BG1), "0");
    EXPECT_FALSE(m_screen->BG2->GetNode()->ActiveSelf()) << "a stage of one background";

    const TextureMgr& textures = *TextureMgr::CreateInstance(true);
    // Keeps the resource itself, because the manager's entry for BG1 is gone after the event and
    // the count could no longer be read through it.
    const ResourcePtr held = textures.Find(m_screen->BG1)->curRes;
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::ExitFightGame);
    EXPECT_FALSE(m_screen->BG1->GetSprite());
    EXPECT_FALSE(textures.Find(m_screen->BG1));
    EXPECT_FALSE(textures.Find(m_screen->BG2));
    Tick(5);
    EXPECT_EQ(held->GetRef(), 0) << "the atlas is given back";
}

TEST_F(OtherPanels, TheHostPutsTheLoadingScreenOnItsNodeHiddenWithItsSliderFed) {
    Build(R"({"name": "panel_init", "children": [{"name": "panel", "children": [
        {"name": "dynamic", "children": [{"name": "bottom", "children": [
            {"name": "slider", "components": [{"type": "CanvasSlider"}]},
            {"name": "text_pct", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]}]})");
    // The panel tree is built before Client is added, as the host is expected to have its loading
    // screen ready straight afterwards.
    Node::Create("FightGame")->AddComponent<Client>();
    const Ref<UIPanelResInit> screen = Client::Inst()->m_uiResInit;
    ASSERT_TRUE(screen);
    // Hidden does not mean an inactive panel node here: IsShow is false while m_panel stays
    // active.
    EXPECT_FALSE(screen->IsShow());
    EXPECT_TRUE(screen->m_panel->ActiveSelf());
    screen->SetProgress(0.5f);
    screen->SetText("Loading");
    EXPECT_FLOAT_EQ(screen->m_slider->GetValue(), 0.5f);
    EXPECT_EQ(screen->m_text->GetText(), "Loading");
}

}  // namespace
}  // namespace kavo::test
