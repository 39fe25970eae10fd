#include <gtest/gtest.h>

#include "fight/client.h"
#include "fight/ui/panels/ui_panel_abtest.h"
#include "fight/ui/panels/ui_panel_loading.h"
#include "fight/ui/panels/ui_panel_res_init.h"
#include "fight/ui/panels/ui_panel_room.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "support/engine_test.h"

namespace kavo::test {
namespace {

class OtherPanels : public EngineTest {
protected:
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
    loading->Advance(0.1f);
    EXPECT_EQ(shown(), "预加载数据:0%");

    struct Case {
        float target;
        const char* text;
    };
    for (const Case& c : {Case{0.999f, "预加载数据:99%"}, {1.2f, "预加载数据:100%"}}) {
        loading->CurProcess = 0;
        loading->SetProSlider(c.target);
        for (int i = 0; i < 600; ++i)
            loading->Advance(1.0f / 60);
        EXPECT_EQ(shown(), c.text) << c.target;
    }
    EXPECT_FLOAT_EQ(loading->m_sldprocess1->GetValue(), 1);

    loading->SetProSlider(0.5f);
    loading->Advance(1);
    EXPECT_FLOAT_EQ(loading->CurProcess, 1);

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
    room->OnClickCreate = [&] { ++created; };
    room->BtnCreateRoom->OnPointerClick({});
    room->BtnClose->OnPointerClick({});
    EXPECT_EQ(created, 1);
    room->SetInputString("1234");
    EXPECT_EQ(room->GetInputString(), "1234");
}

class CheckpointPanel : public OtherPanels {
protected:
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
    EXPECT_FALSE(m_panel->nodeRoot->ActiveSelf());
    EXPECT_FALSE(m_panel->jumpNodePre->GetNode()->ActiveSelf());

    for (int press = 0; press < 2; ++press) {
        m_panel->BBtn->OnPointerClick({});
        EXPECT_EQ(m_panel->grip->ChildCount(), 10) << press;
    }
    EXPECT_TRUE(m_panel->nodeRoot->ActiveSelf());
    EXPECT_EQ(m_panel->BBtn->GetNode()->LocalScale(), Vector3(1.5f));
    EXPECT_EQ(m_panel->ABtn->GetNode()->LocalScale(), Vector3(1));
    const Ref<Node> first = m_panel->grip->Child(0);
    EXPECT_EQ(first->Name(), "1");
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->Child(0)->GetComponent<canvas::Text>()->GetText(), "1");

    m_panel->nodeClose->OnPointerClick({});
    EXPECT_FALSE(m_panel->nodeRoot->ActiveSelf());
    EXPECT_EQ(m_panel->BBtn->GetNode()->LocalScale(), Vector3(1));
}

TEST_F(OtherPanels, TheHostPutsTheLoadingScreenOnItsNodeHiddenWithItsSliderFed) {
    Build(R"({"name": "panel_init", "children": [{"name": "panel", "children": [
        {"name": "dynamic", "children": [{"name": "bottom", "children": [
            {"name": "slider", "components": [{"type": "CanvasSlider"}]},
            {"name": "text_pct", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]}]})");
    Node::Create("FightGame")->AddComponent<Client>();
    const Ref<UIPanelResInit> screen = Client::Inst()->m_uiResInit;
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->IsShow());
    EXPECT_TRUE(screen->m_panel->ActiveSelf());
    screen->SetProgress(0.5f);
    screen->SetText("Loading");
    EXPECT_FLOAT_EQ(screen->m_slider->GetValue(), 0.5f);
    EXPECT_EQ(screen->m_text->GetText(), "Loading");
}

}  // namespace
}  // namespace kavo::test
