/*
 * Drives the animation controls from templates and Lua and checks what shows after known amounts
 * of time. Open builds the control under test, scripts reach it as `control` and its node as `ui`,
 * and `count` serves as the callback whose calls are tallied. Some tests set the time scale to
 * zero to tell controls that follow game time from those that follow real time.
 */
#include "platform/engine/clock.h"
#include "platform/engine/render/renderer.h"
#include "ui/controls/animations/qz_marquee.h"
#include "ui/controls/control_test.h"
#include "ui/controls/tweens/qz_tween_label.h"
#include "ui/facade/layout/render_container.h"

namespace kavo::test {
namespace {

using Animations = ControlTest;

TEST_F(Animations, ATemplateTweenLoopsAndStartsOverWhenEnabled) {
    Open("QZTweenPosition", R"("components": [
        {"type": "QZTweenPosition", "style": "Loop", "startValue": [10], "endValue": [110], "duration": 1},
        {"type": "TweenRotate", "endValue": [0, 0, 40], "duration": 1}])");
    Step(5, 0.25);
    // After 1.25 s the looping move is a quarter into its second round: 10 + 0.25 * 100 = 35. The
    // rotation has no style set and is on its way back, at 0.75 * 40 = 30.
    EXPECT_NEAR(PlaceOf().x, 35, 0.01);
    EXPECT_NEAR(m_ui->LocalEulerAngles().z, 30, 0.01);
    m_ui->SetActive(false);
    m_ui->SetActive(true);
    // Read before a frame runs, so enabling alone must have put the node back at its start.
    EXPECT_EQ(PlaceOf().x, 10);
    Step(2, 0.25);
    EXPECT_NEAR(PlaceOf().x, 60, 0.01);
}

TEST_F(Animations, ALabelShowsItsSeriesInGameTime) {
    Open("QZTweenLabel", R"("components": [{"type": "Label"}, {"type": "QZTweenLabel",
        "tweenParams": [{"text": "3", "scale": 2, "showTime": 0.5}, {"text": "2", "scale": 1, "showTime": 0.5}]}])");
    RunLua("control:SetOnFinished(count)");
    engine::Time::SetTimeScale(0);
    // A whole second of real time passes, twice what the first text is shown for, but no game time
    // does.
    Step(4, 0.25);
    EXPECT_EQ(Text(), "3");
    engine::Time::SetTimeScale(1);
    RunFor(0.75);
    EXPECT_EQ(Text(), "2");
    // Begins while "2" still has a quarter second left, so the old series does not reach its end.
    // The count of 0 and then 1 belongs to this text alone.
    RunLua("QZTweenLabel.Begin(ui, 'Go', 3, 0.5)");
    RunFor(0.4);
    EXPECT_EQ(Calls(), 0);
    RunFor(0.2);
    EXPECT_EQ(Calls(), 1);
    EXPECT_EQ(Text(), "Go");
    EXPECT_EQ(m_ui->LocalScale(), Vector3(3));
}

TEST_F(Animations, ALabelCountsUpInRealTimeAndDropsItsComponent) {
    Open("Label", R"("components": [{"type": "Label"}])");
    engine::Time::SetTimeScale(0);
    const auto count = [&](int32_t from, int32_t to, float seconds) {
        RunLua(fmt::format("RIVO.TweenLabel(ui, {}, {}, 2, {})", from, to, seconds));
    };
    count(0, 10, 0.25f);
    // Replaces the count that has just begun. The distance of 3,999,999,999 does not fit in 32
    // signed bits, so the steps between need a wider type.
    count(-2'000'000'000, 1'999'999'999, 1);
    EXPECT_EQ(Text(), "-2000000000");
    Step(3, 0.25);
    // Three quarters of the way: -2e9 + 0.75 * 4e9 = 1e9, with some room for rounding.
    EXPECT_NEAR(std::stod(Text()), 1e9, 1e4);
    EXPECT_EQ(m_ui->LocalScale(), Vector3(2));
    Step(4, 0.25);
    EXPECT_EQ(Text(), "1999999999");
    EXPECT_EQ(m_ui->LocalScale(), Vector3(1));
    EXPECT_FALSE(Get<QZTweenLabel>());

    count(1, 5, 0);
    // A count downwards starts nothing: the text stays at the 5 that the zero-second count set at
    // once.
    count(9, 8, 1);
    EXPECT_EQ(Text(), "5");
    EXPECT_FALSE(Get<QZTweenLabel>());
}

// Flies a node along a three-point path. The pacing comes from a template that Fly supplies as a
// resource, so it has to be added before the flight starts.
class CurveMove : public ControlTest {
protected:
    void Fly(std::string_view pacing, float seconds) {
        AddResource("3dui/high/effects/ui_effect/curve_move_cuver.node.json",
                    fmt::format(R"({{"components": [{}]}})", pacing));
        Open("QZCurveMove", R"("components": [{"type": "QZCurveMove"}])");
        RunLua("path = {Vector3(0, 0, 0), Vector3(50, 100, 0), Vector3(100, 0, 0)}");
        RunLua(fmt::format("RIVO.StartCurveMove(ui, path, {}, count)", seconds));
    }
};

TEST_F(CurveMove, KeepsAnEvenPaceWithoutACurve) {
    Fly("", 1);
    Step(2, 0.25);
    // Halfway, the node is at half the middle point's height, as on a quadratic Bezier curve: 0.5
    // * 100 = 50. The middle point bends the path without being touched.
    EXPECT_NEAR(glm::distance(PlaceOf(), Vector2(50, 50)), 0, 0.5);
    // A path of one point is refused with an error, and the flight under way has to carry on to
    // its end undisturbed.
    RunLua("control:Begin({Vector3(0, 0, 0)}, 1)");
    ExpectError("point not enough, can't start!!!!!!!!");
    Step(4, 0.25);
    EXPECT_EQ(PlaceOf(), Vector2(100, 0));
    EXPECT_EQ(Calls(), 1);
    EXPECT_EQ(m_ui->ChildCount(), 0);
}

TEST_F(CurveMove, WaitsAtTheStartWhileTheCurveIsBelowZero) {
    Fly(R"({"type": "TweenPosition", "curve": {"keys": [{"value": -1}, {"time": 1, "value": 1}]}})", 1);
    // At 0.25 s the curve, which rises from -1 to 1 over a second, is still negative, so the node
    // is held at the first point.
    Step(1, 0.25);
    EXPECT_EQ(PlaceOf(), Vector2(0));
    RunLua("control:Stop()");
    Step(4, 0.25);
    EXPECT_EQ(Calls(), 0);
}

TEST_F(CurveMove, ArrivesAtOnceWithoutADuration) {
    Fly("", 0);
    Step();
    EXPECT_EQ(PlaceOf(), Vector2(100, 0));
    EXPECT_EQ(Calls(), 1);
}

TEST_F(Animations, SpriteClipsLoopEndAndResumeAfterARest) {
    for (const char* name : {"a", "b", "c"})
        AddResource(std::string(name) + ".sprite.json", R"({"texture": "texture/dot"})");
    Open("QZSpriteAnimation", R"("components": [{"type": "SpriteRenderer"}, {"type": "QZSpriteAnimation",
        "clipNames": ["walk"], "defaultClipName": "walk",
        "allSprites": [{"sprites": ["a", "b", "c"], "loop": true, "fps": 10}]}])");
    const auto watch = [&](int frames) {
        std::string seen;
        // Looks before it steps, so the first letter is the sprite shown before time moves, and
        // the last step's change is seen by the next call.
        for (int i = 0; i < frames; ++i, Step(1, 0.125))
            seen += Get<engine::SpriteRenderer>()->m_sprite->Name();
        return seen;
    };
    // A sprite lasts 0.1 s at 10 a second, so each step of 0.125 s moves on by one.
    EXPECT_EQ(watch(5), "abcab");
    RunLua("control:Play('walk', 0.5, count); assert(near(control:GetLength('walk'), 0.3))");
    // This run begins on the second sprite, stops on the last instead of looping, and calls back
    // once.
    EXPECT_EQ(watch(4), "bccc");
    RunLua("assert(calls == 1 and control:GetPlayingAnimation() == nil); control.speed = 0.05; control:Play('walk')");
    EXPECT_EQ(watch(3), "aaa");
    RunLua("control.speed = 0.5");
    // At half speed a sprite lasts 0.2 s, so two steps pass before it changes.
    EXPECT_EQ(watch(4), "aabb");
    // An unknown clip name ends the current animation and leaves its last sprite, c, standing.
    RunLua("control:Play('fly', 0, count); assert(control:GetPlayingAnimation() == nil)");
    EXPECT_EQ(watch(3), "ccc");
}

TEST_F(Animations, TheFontEffectLeavesTheLabelAsItWas) {
    Open("MyFontAnimation", R"("position": [5, 6], "scale": [2, 2, 2], "components": [{"type": "MyFontAnimation"},
        {"type": "Label", "text": "0", "overflow": "Clamp", "pivot": "Left", "width": 80, "height": 30}])");
    const widgets::Label& label = *Get<widgets::Label>();
    RunLua(R"(control:Init(ui:GetComponent("Label"), 12, 48, 1, {"1", "2", "3"}, 1)
              control.animationOver = count; control:Play())");
    EXPECT_EQ(label.FontSize(), 48);
    // The font is set to the large size at once and the node is scaled down to look like the small
    // one: 12 / 48 = 0.25.
    EXPECT_EQ(m_ui->LocalScale(), Vector3(0.25f));
    RunFor(1.5);
    EXPECT_EQ(Text(), "2");
    EXPECT_EQ(m_ui->LocalScale(), Vector3(1));
    // 3.2 s in all, just past the three texts of one second each.
    RunFor(1.7);
    RunLua("assert(calls == 1 and not ui:GetComponent('MyFontAnimation') and at(ui, 5, 6))");
    EXPECT_EQ(Text(), "3");
    // The template names no font size, so 20 is what the label had before the effect.
    EXPECT_EQ(label.FontSize(), 20);
    EXPECT_EQ(label.LocalRect(), (Rect{0, -15, 80, 30}));
    EXPECT_EQ(m_ui->LocalScale(), Vector3(2));
}

// A marquee with a 500 by 60 view and two item templates, 200 by 40, in its panel. The `line`
// resource has to exist before Open, because the children are made from it.
class Marquee : public ControlTest {
protected:
    Marquee() {
        AddResource("line.node.json", R"({
            "components": [{"type": "RenderContainer", "m_size": [200, 40], "m_is_child_ignore": true}],
            "children": [{"name": "text", "components": [{"type": "Label"}, {"type": "RenderContainer"}]}]})");
        Open("QZMarquee", R"("components": [{"type": "RenderContainer", "m_size": [500, 60]},
            {"type": "QZMarquee", "m_objects_panel_trans": "panel", "m_editor_item_param": "h:1,v:1"}],
            "children": [{"name": "panel",
              "children": [{"template": "line", "name": "across"}, {"template": "line", "name": "down"}]}])");
        RunLua("function fill(node, text) node:Find('text'):GetComponent('Label').text = text end");
    }

    /// "<text>@<x>,<y>" of each item that shows.
    std::string Shown() const {
        std::string shown;
        for (const Ref<Node> node : ActiveChildren(m_ui->Child(0)))
            shown += fmt::format("{}@{},{}", node->GetComponentInChildren<widgets::Label>()->Text(),
                                 RoundToInt(node->LocalPosition().x), RoundToInt(node->LocalPosition().y));
        return shown;
    }
};

TEST_F(Marquee, SlidesEachItemAfterAPauseAndStopsOnTheLast) {
    RunLua(
        "control:AddItems('across', {'a'}, fill); control:AddItems('down', {'b'}, fill); control:UpdateView(0.5, 1)");
    // One look every half second. An item starts just outside the view, at half of both sizes
    // together: (500 + 200) / 2 = 350 across and (60 + 40) / 2 = 50 down. It rests there for the
    // pause, then slides to 0.
    std::vector<std::string> story;
    for (int i = 0; i < 8; ++i, Step(2, 0.25))
        story.push_back(Shown());
    EXPECT_THAT(story,
                testing::ElementsAre("a@350,0", "a@350,0", "a@0,0", "b@0,50", "b@0,50", "b@0,0", "b@0,0", "b@0,0"));
}

TEST_F(Marquee, SlidesThatFailToReadAreReadAgainWhole) {
    Get<QZMarquee>()->m_editor_item_param = "h:1,v:x";
    // The first part of the setting is readable and the second is not. Nothing half-read may
    // remain for the next call.
    EXPECT_NE(LuaError("control:AddItems('down', {'b'}, fill)"), "");
    Get<QZMarquee>()->m_editor_item_param = "h:1,v:1";
    RunLua("control:AddItems('down', {'b'}, fill); control:UpdateView(0.5, 1)");
    EXPECT_EQ(Shown(), "b@0,50") << "down, from below";
}

TEST_F(Marquee, AnUpdateReplacesAllItems) {
    RunLua("control:AddItems('across', {'a', 'b'}, fill); control:UpdateView(0, -1)");
    Step(2, 0.25);
    RunLua("control:AddItems('down', {'c'}, fill, false); control:UpdateView(0, -1)");
    Step(8, 0.25);
    EXPECT_EQ(Shown(), "c@0,50");
    // No items were added since the last update, so this one leaves none and index 0 is already
    // out of range.
    RunLua("control:UpdateView(0, -1); control:SetActiveIndex(0)");
    ExpectError("select index error");
    Step(8, 0.25);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Marquee, AFillThatRaisesHidesTheTemplatesAndTheNextUpdateIsWhole) {
    // The fill accepts 'a' and raises on 'b', which breaks the update off halfway through its
    // items.
    EXPECT_NE(LuaError("control:AddItems('across', {'a', 'b'}, function(node, text) assert(text == 'a') end); "
                       "control:UpdateView(0, -1)"),
              "");
    EXPECT_EQ(ActiveChildren(m_ui->Child(0)).size(), 1u) << "the first of the two slides, and no template";
    RunLua("control:AddItems('down', {'c'}, fill); control:UpdateView(0, -1)");
    Step(8, 0.25);
    EXPECT_EQ(Shown(), "c@0,50");
}

TEST_F(Marquee, ALongTextTakesLongerAndStartsFurtherOut) {
    Get<RenderContainer>("panel/across/text")->m_size = {600, 40};
    RunLua("control:AddItems('across', {'a'}, fill); control:UpdateView(0, -1)");
    // The text, 600 wide, now counts instead of the item's 200: (500 + 600) / 2 = 550.
    EXPECT_EQ(Shown(), "a@550,0");
    Step(60, 0.25);
    EXPECT_EQ(Shown(), "a@0,0");
}

}  // namespace
}  // namespace kavo::test
