/*
 * Opens windows over the message bus or builds them from JSON, then checks the messages sent, the
 * cameras stacked and the sizes reached. The fixture sets up the camera root, the configuration
 * and the manager. Tests of the bus and the pool define a plugin first and then open it by
 * broadcasting its action, since the prefab and the registration must exist by then. Tests of
 * script windows skip the manager: they place a ViewBaseLua under the UI root and give it a camera
 * depth themselves.
 */
#include "app/manager.h"
#include "core/bus/msg_manager.h"
#include "core/config/config_util.h"
#include "game_support/game_test.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/device.h"
#include "support/touches.h"
#include "ui/facade/layout/render_container.h"
#include "ui/framework/windows/urp_base_camera.h"
#include "ui/framework/windows/view_base.h"
#include "ui/framework/windows/window_base.h"
#include "ui/framework/windows/window_manager.h"

namespace kavo {
namespace {

using engine::Camera;
using testing::ElementsAre;

// Awaits the whole of the base's open before it renders the view, with the same parameters for
// both.
struct PlainCtl : WindowBaseCtl {
    Routine action_open(Params param) override {
        co_await WindowBaseCtl::action_open(param);
        RenderView(param);
    }
};

class Windows : public test::GameTest {
protected:
    Windows() {
        // Prefabs name the controller by this text, so it is registered before one of them is
        // built.
        engine::RegisterClass<PlainCtl, WindowBaseCtl>("PlainCtl");
        Instantiate(engine::Resources::Load<Node>("BaseCameraRoot"));
        ConfigUtil::Init();
        Manager::Init();
    }

    // Writes a prefab with the given number of empty children and registers its plugin.
    // Define("A", 1, "ui_window_ipad") writes prefab/ui/ui_window_ipad/A_uiwindow.node.json with
    // the children [{}].
    static void Define(const std::string& name, int children = 0, const std::string& folder = "ui_window") {
        std::string list;
        for (int i = 0; i < children; ++i)
            list += i ? ", {}" : "{}";
        AddResource(
            fmt::format("prefab/ui/{}/{}_uiwindow.node.json", folder, name),
            R"({"components": [{"type": "PlainCtl"}, {"type": "WindowBaseView"}], "children": [)" + list + "]}");
        Manager::RegistPlugin(name, 0);
        Manager::PluginRegister();
    }

    // Gives the opening one step before it looks the window up. With false the lookup creates
    // nothing, so the result is empty if there is no such window.
    static Ref<Node> Open(const std::string& name, const Params& param = Params::New()) {
        MsgManager::Broadcast(name + ":action_open", param);
        Step();
        return WindowManager::GetPluginTrans(name, false);
    }

    // Keeps the stack's own order and does not sort, so the tests also check which camera is drawn
    // over which.
    static std::vector<float> StackDepths() {
        std::vector<float> depths;
        for (const Ref<Camera> camera : URPBaseCamera::GetInstance()->GetComponent<Camera>()->m_stack)
            depths.push_back(camera->m_depth);
        return depths;
    }

    // The listeners outlast a clearing of m_heard, so a test can record a second round. Each holds
    // a copy of its key, as the list is gone when the message comes.
    void Hear(std::initializer_list<std::string> keys) {
        for (const std::string& key : keys)
            MsgManager::AddListener(key, [this, key](Params) { m_heard.push_back(key); });
    }

    std::vector<std::string> m_heard;
};

TEST_F(Windows, AnActionRunsBetweenItsMessagesUnlessOneIsCut) {
    Define("A");
    Hear({"window_action_open:begin", "A_uiwindow:action_open:begin", "A_uiwindow:view_open:begin",
          "window_action_open:end", "A_uiwindow:action_open:end", "A_uiwindow:action__d_adv_item:end"});
    Open("A");
    // The bracketed index turns into _d_ in the message's name: action_[3]adv_item ends as
    // action__d_adv_item.
    MsgManager::Broadcast("A:action_[3]adv_item");
    EXPECT_THAT(m_heard, ElementsAre("window_action_open:begin", "A_uiwindow:action_open:begin",
                                     "A_uiwindow:view_open:begin", "window_action_open:end",
                                     "A_uiwindow:action_open:end", "A_uiwindow:action__d_adv_item:end"));

    m_heard.clear();
    // For window A this returns true twice and cuts the open: the view's message is not sent, but
    // both end messages still are. The listener that Hear added for this key records nothing now.
    MsgManager::AddListener("A_uiwindow:action_open:begin",
                            RunLua("return function(param) return true, param.module == 'A' end"));
    Open("A");
    EXPECT_THAT(m_heard,
                ElementsAre("window_action_open:begin", "window_action_open:end", "A_uiwindow:action_open:end"));
}

TEST_F(Windows, AnUnforcedMessageNeitherCreatesNorShowsItsWindow) {
    Define("A");
    MsgManager::AddListener("x:poke", "A:action_gem_btn", false);
    MsgManager::Broadcast("x:poke");
    EXPECT_FALSE(WindowManager::GetPluginTrans("A", false));
    // The same listener is tried again with a window that exists but is hidden: the first poke
    // must not create it, the second must not show it.
    const Ref<Node> window = Open("A");
    window->SetActive(false);
    MsgManager::Broadcast("x:poke");
    EXPECT_FALSE(window->ActiveSelf());
}

TEST_F(Windows, ShownWindowsStackOnLayersAndDepthsOfTheirOwn) {
    for (const char* name : {"A", "B", "C"})
        Define(name);
    const Ref<Node> a = Open("A");
    const Ref<Node> b = Open("B");
    Open("C")->GetComponent<WindowBaseView>()->SetWindowDepth(2092);
    // A window stands 14 above the one before it, 20 and then 34; C keeps the depth that was set
    // by hand.
    EXPECT_THAT(StackDepths(), ElementsAre(20, 34, 2092));
    EXPECT_EQ(b->Layer(), 14);

    Open("A", {{"top", true}});
    // One step above B, 34 + 14 = 48; the 2092 of C does not count for the top.
    EXPECT_EQ(UICameraManeger::GetUICameraByTrans(a)->m_depth, 48);
    b->SetActive(false);
    EXPECT_THAT(StackDepths(), ElementsAre(48, 2092));
    EXPECT_FALSE(UICameraManeger::GetUICameraByTrans(b));
}

TEST_F(Windows, ATopThatIsNoBooleanIsRefusedAndTheWindowStillOpens) {
    Define("A");
    Define("B");
    Hear({"A_uiwindow:view_open:begin"});
    const Ref<Node> a = Open("A", {{"top", "yes"}});
    Open("B");
    EXPECT_THAT(m_heard, ElementsAre("A_uiwindow:view_open:begin"));
    EXPECT_TRUE(m_log.Contains(R"(A_uiwindow:action_open takes a boolean as "top", not a text "yes")"));
    // A number is not taken for true either: with true, A would rise to 48, above B at 34.
    Open("A", {{"top", 1}});
    EXPECT_EQ(UICameraManeger::GetUICameraByTrans(a)->m_depth, 20) << "kept below B";
}

TEST_F(Windows, LayersAndScrollDepthsRunOutGently) {
    std::vector<CameraSlot> slots;
    for (int i = 0; i < 20; ++i)
        slots.push_back(UICameraManeger::GetCamera(Node::Create("W_uiwindow"), true, 0));
    // Nineteen windows use up the layers from 13 to 31. The twentieth falls back to 12 and leaves
    // a message in the log.
    EXPECT_EQ(slots[18]->m_layer, 31);
    EXPECT_EQ(slots[19]->m_layer, 12);
    EXPECT_TRUE(m_log.Contains("no free layer."));

    const Ref<Node> window = slots[0]->m_uiwindow;
    // Between a first window at 20 and a next one at 34 there is room for 21 to 33. That makes
    // thirteen scroll cameras, and the fourteenth gets 0.
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(UICameraManeger::GetCamera(Node::Create("scroll", window), false, 0)->m_camera_depth,
                  i < 14 ? 20 + i : 0);
    EXPECT_EQ(window->Child(1)->LocalPosition().x, 3000);
    // Giving the cameras back also moves the child from 3000 to 0. A second call finds nothing to
    // give back and says so with false.
    EXPECT_TRUE(UICameraManeger::ReturnWindowCamera(window, false));
    EXPECT_EQ(window->Child(1)->LocalPosition().x, 0);
    EXPECT_FALSE(UICameraManeger::ReturnWindowCamera(window, false));
}

TEST_F(Windows, AFullPoolDropsItsHiddenWindowsButNeverTheChat) {
    std::map<std::string, Ref<Node>> windows;
    // The names are strings, not literals, so that the comparison with "D" goes by text: Chat, B,
    // C and D are hidden, E to H stay shown.
    for (const std::string name : {"Chat", "B", "C", "D", "E", "F", "G", "H"}) {
        Define(name);
        windows[name] = Open(name);
        windows[name]->SetActive(name > "D");
    }
    // A reference kept from the opening reads as empty once its window is destroyed. B, C and D
    // are gone, while Chat is hidden too and survives.
    for (const auto& [name, window] : windows)
        EXPECT_EQ(!!window, name > "D" || name == "Chat") << name;
}

TEST_F(Windows, TheTemplateFollowsTheScreensShape) {
    // Height over width is 1.11, 1.78 and 2.17; only the first, squat screen takes the iPad
    // prefab, told by its one child. Each shape has a name of its own, so no window opened earlier
    // is reused.
    for (const auto& [name, height, children] : {std::tuple("A", 1200, 1), {"B", 1920, 0}, {"C", 2340, 0}}) {
        Define(name);
        Define(name, 1, "ui_window_ipad");
        engine::Screen::SetResolution(1080, height);
        EXPECT_EQ(Open(name)->ChildCount(), children) << name;
    }
}

TEST_F(Windows, AScriptWindowFitsTheScreenAndTellsTouchesApart) {
    const Ref<Node> window = Build(R"({"name": "Shop_uiwindow", "components": [
            {"type": "ViewBaseLua"}, {"type": "RenderContainer", "m_size": [750, 1000]}], "children": [
        {"template": "prefab/ui/UICamera"},
        {"name": "button", "components": [{"type": "BoxCollider", "size": [100, 100, 0]}]}]})",
                                   Node::FindInScene("UI_root"));
    Lua().SetGlobal("view", window->GetComponent<ViewBase>());
    // The pieces add up to the text checked below: "true" when the camera is set, " button" for
    // the tap on the node, " nil " for the tap that hits none, and "false" when the window is
    // hidden. The camera callback must be in place before the depth is set.
    RunLua(R"(
        heard = ""
        ViewBase.SetCameraCallback(function(_, _, shown) heard = heard .. tostring(shown) end)
        view:SetTouchSelfCallback(function(node) heard = heard .. " " .. node.name end)
        view:SetTouchOtherCallback(function(node) heard = heard .. " " .. tostring(node) .. " " end)
        view:SetCameraDepth(100))");
    // The height grows from 1000 to 750 * 16 / 9, the width staying 750.
    EXPECT_NEAR(window->GetComponent<RenderContainer>()->m_size.y, 1333.33, 0.01);
    EXPECT_THAT(StackDepths(), ElementsAre(100));

    test::Tap(window->Find("button"));
    test::Tap(Vector2(5, 5));
    window->SetActive(false);
    EXPECT_EQ(RunLua("return heard"), Value("true button nil false"));
    EXPECT_THAT(StackDepths(), testing::IsEmpty());
}

// The UI root shows the whole height of its design on every screen, so a full page of that size keeps its head at the
// top of the screen and its foot at the bottom, on screens narrower than the design, wider than it or as wide.
TEST_F(Windows, AFullPageReachesFromTheTopOfTheScreenToItsBottomAtEveryShape) {
    // Only 360x800 is narrower than the design: 750 * 800 / 360 = 1666.7 units exceed 1334, so a
    // unit is 800 / 1666.7 = 0.48 pixels. The other three keep 1334 units in height, 540x960 just
    // barely with 1333.3.
    for (const auto& [width, height] : {std::pair(720, 900), {400, 700}, {540, 960}, {360, 800}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        engine::Screen::SetResolution(width, height);
        const Ref<Node> window = Build(R"({"name": "Page_uiwindow", "components": [{"type": "ViewBaseLua"}],
            "children": [{"template": "prefab/ui/UICamera"},
                {"name": "home_page", "components": [{"type": "RenderContainer", "m_size": [750, 1334]}], "children": [
                    {"name": "head", "components": [{"type": "RenderContainer", "m_size": [750, 170], "m_id": "head"}]},
                    {"name": "body", "components": [{"type": "RenderContainer", "m_size": [750, 1034], "m_id": "body"}]},
                    {"name": "foot", "components": [{"type": "RenderContainer", "m_size": [750, 130], "m_id": "foot",
                        "m_layout_type": "Aim", "m_align": "BottomCenter"}]}]}]})",
                                       Node::FindInScene("UI_root"));
        const Ref<ViewBase> view = window->GetComponent<ViewBase>();
        view->SetCameraDepth(100);
        view->UpdateView();
        Step();
        // The root of 750 by 1334 fits the design's height, or its width where the screen is narrower.
        const float pixels_per_unit = static_cast<float>(height) / std::max(1334.0f, 750.0f * height / width);
        // Screen points count upwards from the bottom. The head is 170 high and the foot 130, so
        // their middles lie 85 and 65 units from the edges; at 360x800 that is 759.2 and 31.2
        // pixels.
        const Vector2 head = test::ScreenPointOf(window->Find("home_page/head"));
        const Vector2 foot = test::ScreenPointOf(window->Find("home_page/foot"));
        EXPECT_NEAR(head.y, static_cast<float>(height) - 85 * pixels_per_unit, 1) << "the head's middle";
        EXPECT_NEAR(foot.y, 65 * pixels_per_unit, 1) << "the foot's middle";
        EXPECT_NEAR(head.x, width / 2.0f, 1);
        DestroyNow(window);
    }
}

TEST_F(Windows, TheFirstSixScrollViewsDrawTwoAboveOneAnotherAndTheRestShareTheSixthsDepth) {
    std::string views;
    // Each entry starts with a comma because the camera template comes before it in the list.
    // Doubled braces are the format's way to write a single one.
    for (int i = 0; i < 8; ++i)
        views += fmt::format(R"(, {{"name": "scroll{}", "components": [
            {{"type": "QZScrollView", "m_camera_trans": "camera"}}],
            "children": [{{"name": "camera", "components": [{{"type": "Camera"}}]}}]}})",
                             i);
    const Ref<Node> window = Build(R"({"name": "Bag_uiwindow", "components": [
            {"type": "ViewBaseLua"}, {"type": "RenderContainer", "m_size": [750, 1000]}], "children": [
        {"template": "prefab/ui/UICamera"})" +
                                       views + "]}",
                                   Node::FindInScene("UI_root"));
    window->GetComponent<ViewBase>()->SetCameraDepth(100);
    std::vector<float> depths;
    for (int i = 0; i < 8; ++i)
        depths.push_back(window->Find(fmt::format("scroll{}/camera", i))->GetComponent<Camera>()->m_depth);
    // Depth is 100 + 2 * (i + 1) up to i = 5, which gives 112; the views after it stay there.
    EXPECT_THAT(depths, ElementsAre(102, 104, 106, 108, 110, 112, 112, 112));
}

TEST_F(Windows, AWindowWithoutItsCameraIsRefusedUnfittedEachTimeItIsSetUp) {
    const Ref<Node> window = Build(R"({"name": "Bare_uiwindow", "components": [
            {"type": "ViewBaseLua"}, {"type": "RenderContainer", "m_size": [750, 1000]}]})",
                                   Node::FindInScene("UI_root"));
    Lua().SetGlobal("view", window->GetComponent<ViewBase>());
    // The second round shows that a refused setup is not taken for a finished one: it raises
    // again, and the height is still the 1000 from the JSON.
    for (int32_t attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(LuaError("view:Init()"), testing::HasSubstr("UICamera")) << attempt;
        EXPECT_EQ(window->GetComponent<RenderContainer>()->m_size.y, 1000) << attempt;
    }
}

}  // namespace
}  // namespace kavo
