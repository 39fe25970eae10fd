/*
 * Sends touches, and one direct message, to controls built from JSON and checks what reaches the
 * two audiences: native listeners of MsgManager and the Lua callbacks that write into `heard`. A
 * test opens a window, whose name supplies the prefix of the keys ("shop_scene" gives
 * "shop:action_..."), listens for a native key if it needs one, then touches the screen where the
 * button's collider lies. Native messages pile up in m_messages for the whole test, while reading
 * the script notes with Heard() empties them, so the first are running totals and the second cover
 * one step.
 */
#include "core/bus/msg_manager.h"
#include "core/records/reward.h"
#include "game_support/game_test.h"
#include "platform/engine/device.h"
#include "support/touches.h"
#include "ui/controls/tabs/qz_tab_group.h"

namespace kavo::test {
namespace {

// Half of the 750 by 1334 resolution that the fixture sets; change the two together, or the
// touches miss the colliders.
constexpr Vector2 kMiddle{375, 667};
// The delay and the style come back as the second and third extra arguments of the script
// callback, after the button's node.
constexpr std::string_view kClick = R"({"type": "OnClickHandle", "delay": 2, "style": "bold"})";

/// Buttons lie in the middle of the screen. In scripts, `hear` notes its first argument and `Heard` tells the notes.
class Bridges : public GameTest {
protected:
    Bridges() {
        engine::Screen::SetResolution(750, 1334);
        m_root = Build(R"({"components": [{"type": "Root"}, {"type": "Panel"}], "children": [{"components": [
            {"type": "Camera", "orthographic": true, "orthographic_size": 1, "near": -10}, {"type": "EventCamera"}]}]})");
        // One function serves clicks, presses and drags, so `heard` keeps their order relative to
        // each other. `last` holds what followed the key in the latest call and loses that of
        // earlier ones.
        RunLua(R"(
            heard = ''
            function hear(key, ...) heard, last = heard .. key .. ' ', {...} end
            OnClickHandle.SetClickCallback(hear)
            OnPressHandle.SetPressCallback(hear)
            OnDragHandle.SetDragCallback(hear))");
    }

    // `components` is pasted straight after the collider and a comma, so it can't be empty. `more`
    // lands behind the closed component list and must bring its own leading comma, as in `,
    // "children": [...]`.
    static std::string Button(std::string_view name, std::string_view components, std::string_view more = {}) {
        return fmt::format(
            R"({{"name": "{}", "components": [{{"type": "BoxCollider", "size": [100, 100, 0]}}, {}]{}}})", name,
            components, more);
    }
    /// Replaces the window before it.
    Ref<Node> Open(std::string_view name, std::string_view children, std::string_view components = {}) {
        // The old window goes at once, since its button would otherwise lie under the same touch
        // point as the new one. On a test's first call m_window is still empty.
        engine::DestroyNow(m_window);
        m_window =
            Build(fmt::format(R"({{"name": "{}", "components": [{}], "children": [{}]}})", name, components, children),
                  m_root);
        Step();
        return m_window;
    }
    // Payloads of different keys go into the same vector without their key, so a test that listens
    // to two keys can check just the total and the contents.
    void Listen(std::string_view key) {
        MsgManager::AddListener(key, [this](Params payload) { m_messages.push_back(payload); });
    }
    std::string Heard() { return RunLua("local all = heard; heard = ''; return all").AsText(); }

    Ref<Node> m_root;
    Ref<Node> m_window;
    std::vector<Params> m_messages;
};

TEST_F(Bridges, AFormsButtonSendsItsFieldsAndLogsNoneOfTheirValues) {
    // The list ends in a comma because the button is appended to it. The password field is
    // inactive, yet its value is expected in the payload too.
    const std::string fields = R"(
        {"name": "user", "components": [{"type": "FormParam"}, {"type": "Label", "text": "ann_b"}]},
        {"name": "password", "active": false, "components": [{"type": "FormParam"}, {"type": "Label", "text": "s3cret"}]},)";
    Open("login_uiwindow", fields + Button("send[1]", R"({"type": "OnClickHandle"}, {"type": "OnPressHandle"})"),
         R"({"type": "Form"})");
    Listen("login:action_send[1]");
    Listen("login:action_press_send[1]");
    Tap(kMiddle);

    // One tap makes two press messages, for finger down and finger up, and one click: 2 + 1 = 3.
    ASSERT_EQ(m_messages.size(), 3u);
    for (const Params& payload : m_messages) {
        EXPECT_EQ(payload.Get("button").AsObject(), m_window->Find("send[1]"));
        EXPECT_EQ(payload.Get("user").AsText(), "ann_b");
        EXPECT_EQ(payload.Get("password").AsText(), "s3cret");
    }
    EXPECT_TRUE(m_log.Contains("password"));
    EXPECT_FALSE(m_log.Contains("s3cret"));
    EXPECT_FALSE(m_log.Contains("ann_b"));
    // A window with a Form sends to native listeners alone; the script callbacks stay silent.
    EXPECT_EQ(Heard(), "");
}

TEST_F(Bridges, ScriptWindowsAndScenesHearStrippedKeys) {
    const std::string button = Button("buy[12]", fmt::format(R"({}, {{"type": "OnPressHandle"}})", kClick));
    Listen("shop:action_press_buy[12]");
    Open("shop_scene", button);
    Tap(kMiddle);
    // The script key loses the index, so "buy[12]" is heard as "action_buy", while the native key
    // above keeps it. The presses are missing here because a scene sends them to listeners
    // instead.
    EXPECT_EQ(Heard(), "shop:action_buy ");
    EXPECT_EQ(m_messages.size(), 2u) << "a scene's presses are broadcast";
    RunLua("assert(last[1].name == 'buy[12]' and last[2] == 2 and last[3] == 'bold')");

    // ViewBaseLua marks the window as a script window even while it is disabled: the presses now
    // go to the scripts, and the native total stays at 2.
    Open("shop_uiwindow", button)->AddComponent("ViewBaseLua")->SetEnabled(false);
    Tap(kMiddle);
    EXPECT_EQ(Heard(), "shop:action_press_buy shop:action_press_buy shop:action_buy ");
    EXPECT_EQ(m_messages.size(), 2u);

    // A name that ends in neither "_scene" nor "_uiwindow" yields no key, so the click is logged
    // and dropped.
    Open("nowhere", button);
    Tap(kMiddle);
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(m_log.Contains("uiwindow not exist!"));
}

TEST_F(Bridges, TheTriggerChoosesTheEvent) {
    // A single tap is tried with each trigger; for OnDoubleClick nothing may be heard at either
    // end of it.
    for (const auto& [trigger, at_press, at_release] :
         {std::tuple("OnPress", "a:action_b ", ""), std::tuple("OnRelease", "", "a:action_b "),
          std::tuple("OnDoubleClick", "", "")}) {
        Open("a_scene", Button("b", fmt::format(R"({{"type": "OnClickHandle", "trigger": "{}"}})", trigger)));
        TouchDown(kMiddle);
        // Reading the notes here empties them, so the check after TouchUp sees just what the
        // release added.
        EXPECT_EQ(Heard(), at_press) << trigger;
        TouchUp();
        EXPECT_EQ(Heard(), at_release) << trigger;
    }
}

TEST_F(Bridges, ARewardIconOpensTheDialogInstead) {
    // A RewardForm on the button's own node is enough to divert the click: one message carries the
    // node as "trans", and the scripts hear nothing, although the window is a scene.
    Open("bag_scene", Button("icon", kClick))->Find("icon")->AddComponent<RewardForm>();
    Listen("RewardDialog:action_open");
    Tap(kMiddle);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].Get("trans").AsObject(), m_window->Find("icon"));
    EXPECT_EQ(Heard(), "");
}

TEST_F(Bridges, ADragIsBroadcastAndThenToldToScripts) {
    Open("map_uiwindow", Button("pad[1]", R"({"type": "OnDragHandle"})"));
    Listen("map:action_drag_pad[1]");
    TouchDown(kMiddle);
    TouchMoveTo(kMiddle + Vector2(30, -4));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].Get("delta").To<Vector2>(), Vector2(30, -4));
    // The window has no ViewBaseLua, and the scripts still hear the drag, under the key without
    // its index.
    EXPECT_EQ(Heard(), "map:action_drag_pad ");
}

TEST_F(Bridges, ASwipeMustBeLongEnoughAndMostlySideways) {
    Open("a_scene", Button("pad", R"({"type": "QZDrag"})"));
    Lua().SetGlobal("pad", m_window->Find("pad"));
    RunLua("pad:GetComponent('QZDrag'):SetCallback(function() hear('left') end, function() hear('right') end, 10)");
    // With a threshold of 10, a move of exactly 10 is refused and 10.5 accepted. (15, 15) is long
    // enough but no more sideways than vertical, so it is refused as well.
    for (const auto& [way, expected] : {std::pair(Vector2(-11, 5), "left "), std::pair(Vector2(-10, 0), ""),
                                        std::pair(Vector2(15, 15), ""), std::pair(Vector2(10.5, -3), "right ")}) {
        Drag(kMiddle, kMiddle + way, 1);
        EXPECT_EQ(Heard(), expected) << way.x;
    }
}

TEST_F(Bridges, AnimationEventsNameTheirController) {
    AddResource("Hero.controller.json", R"({"states": [{"name": "idle"}]})");
    Open("a_uiwindow", R"({"name": "hero", "components": [{"type": "Animator", "controller": "Hero"},
        {"type": "QZAnimatorEvent"}, {"type": "QZCSharpAnimatorEvent"}]})");
    Listen("a:action_anim_event");
    RunLua("QZAnimatorEvent.SetAnimCallback(hear)");
    // A single SendMessage leads to both a script call, which gets the node's name and the event,
    // and a native message with the event under "event_id".
    m_window->Find("hero")->SendMessage("TriggerEvent", "hit");
    EXPECT_EQ(Heard(), "a:action_anim_event ");
    RunLua("assert(last[1] == 'hero' and last[2] == 'hit')");
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].Get("event_id").AsText(), "hit");
}

TEST_F(Bridges, APolygonPassesTheClickToItsParent) {
    Open("a_scene", Button("board", R"({"type": "OnClickPolyHandle", "pc2ds": ["slot/area"]})", R"(, "children": [
        {"name": "slot", "components": [{"type": "OnClickHandle"}], "children": [
          {"name": "area", "components": [{"type": "Collider2D", "points": [[0, 0], [40, 0], [0, 40]]}]}]}])"));
    // The area is a triangle with corners (0, 0), (40, 0) and (0, 40), so a point is inside while
    // x + y stays below 40. 30 + 30 = 60 hits the board's box but misses the triangle; 10 + 10 =
    // 20 hits it, and the key names "slot", the parent of the area.
    Tap(kMiddle + Vector2(30, 30));
    EXPECT_EQ(Heard(), "");
    Tap(kMiddle + Vector2(10, 10));
    EXPECT_EQ(Heard(), "a:action_slot ");
}

TEST_F(Bridges, AButtonGroupSwitchesItsPagesBeforeTheClickLeaves) {
    // Each button carries a QZTabGroup of its own that shows its selected or its unselected child.
    // The first button lies 200 units to the left, so a tap on kMiddle hits the second.
    const auto tab = [](std::string_view name, int x) {
        return Button(name,
                      R"({"type": "OnClickHandle"},
                         {"type": "QZTabGroup", "m_trans_list": ["selected_tab_status", "unselect_tab_status"]})",
                      fmt::format(R"(, "position": [{}, 0], "children": [{{"name": "selected_tab_status"}},
                                     {{"name": "unselect_tab_status"}}])",
                                  x));
    };
    const std::string pages = R"({"name": "pages", "children": [{"name": "a_tab_status"}, {"name": "b_tab_status"}],
        "components": [{"type": "QZTabGroup", "m_trans_list": ["a_tab_status", "b_tab_status"]}]})";
    Open("shop_scene", tab("a_group_btn", -200) + "," + tab("b_group_btn", 0) + "," + pages,
         R"({"type": "QZButtonGroup", "m_trans_list": ["a_group_btn", "b_group_btn"], "m_tab_group_list": ["pages"]})");
    const auto state = [&](std::string_view path) {
        return m_window->Find(path)->GetComponent<QZTabGroup>()->ActiveTabName();
    };
    EXPECT_EQ(state("pages"), "a_tab_status");

    Lua().SetGlobal("window", m_window);
    // This replaces `hear` as the click callback and notes whether page b is already active at the
    // moment the click reaches the scripts. "true" proves that the switch comes first.
    RunLua(
        "OnClickHandle.SetClickCallback(function() hear(tostring(window:Find('pages/b_tab_status').activeSelf)) end)");
    Tap(kMiddle);
    EXPECT_EQ(Heard(), "true ");
    // Hiding and showing the window must keep the chosen button and not fall back to the first.
    m_window->SetActive(false);
    m_window->SetActive(true);
    EXPECT_EQ(state("a_group_btn"), "unselect_tab_status");
    EXPECT_EQ(state("b_group_btn"), "selected_tab_status");

    // The unknown name "c" is logged with the window's name and leaves the page that "a_group_btn"
    // has just chosen.
    RunLua("local group = window:GetComponent('QZButtonGroup'); group:Click('a_group_btn'); group:Click('c')");
    EXPECT_EQ(state("pages"), "a_tab_status");
    EXPECT_TRUE(m_log.Contains("[Error! not exist button group]shop_scene>c"));

    // A button that a script removed leaves the others working.
    m_log.Clear();
    RunLua("Object.DestroyNow(window:Find('a_group_btn')); window:GetComponent('QZButtonGroup'):Click('b_group_btn')");
    EXPECT_EQ(state("b_group_btn"), "selected_tab_status");
    EXPECT_EQ(state("pages"), "b_tab_status");
    // The log was cleared after the click on "c", so this covers the removal and the click that
    // follows it.
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Bridges, AnAnimatedButtonSqueezesWhenPressed) {
    const Ref<Node> button =
        Open("a_scene", Button("b", R"({"type": "OnClickHandle"}, {"type": "ButtonAnimator"})"))->Find("b");
    TouchDown(kMiddle);
    Step(4);
    EXPECT_LT(button->LocalScale().x, 0.95f);
    // The finger is still down: the squeeze runs back to full size by itself, without waiting for
    // a release.
    RunFor(0.3);
    EXPECT_EQ(button->LocalScale(), Vector3(1));

    // Without an OnClickHandle beside it, the animator does not stay on the node.
    Open("a_scene", Button("b", R"({"type": "ButtonAnimator"})"));
    EXPECT_FALSE(m_window->Find("b")->GetComponent("ButtonAnimator"));
}

}  // namespace
}  // namespace kavo::test
