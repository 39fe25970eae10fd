/*
 * Checks progress bars: how a value becomes a slider's rate, and where the markers, segments and
 * thumb end up. Most bar tests build their slider with OpenBar and read it back with Rate and
 * Markers, which gives each marker's text and place in one string. The controls are driven partly
 * from Lua and partly by direct calls, and rejected input is checked for its error and, in several
 * tests, for leaving the earlier state alone.
 */
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite_widget.h"
#include "ui/controls/control_test.h"
#include "ui/controls/progress/marked_progress.h"
#include "ui/controls/progress/progress_animation.h"
#include "ui/controls/tabs/qz_tab_group.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

class ProgressBars : public ControlTest {
protected:
    /// A slider 300 wide whose foreground has a border of 15.
    void OpenBar(const std::string& type, std::string_view fields, std::string_view first_child) {
        // The doubled braces are literal JSON braces for fmt; only the single pairs are filled in.
        // The first child is a parameter because each kind of bar looks for a different node
        // there.
        Open(type, fmt::format(R"("components": [{{"type": "{}"{}}},
            {{"type": "Slider", "value": 0, "foreground": "/fore", "background": "/back", "thumb": "/thumb"}}],
            "children": [{}, {{"name": "thumb"}}, {{"name": "back", "components": [{{"type": "Widget", "width": 300}}]}},
              {{"name": "fore", "components": [{{"type": "TextureWidget", "width": 300, "border": [15]}}]}}])",
                               type, fields, first_child));
    }

    float Rate(std::string_view path = {}) const { return Get<widgets::Slider>(path)->GetValue(); }

    /// "<text>@<x>" of each active marker, with "|" when its divider shows.
    std::vector<std::string> Markers(std::string_view parent, std::string_view label) const {
        std::vector<std::string> markers;
        std::vector<Ref<Node>> nodes = ActiveChildren(m_ui->Find(parent));
        // Sorting by x makes the result independent of the order of the children. Inactive nodes
        // and those without the label are left out, so unused markers and other parts of the bar
        // don't appear.
        std::ranges::sort(nodes, {}, [](Ref<Node> node) { return node->LocalPosition().x; });
        for (const Ref<Node> node : nodes) {
            const Ref<Node> split = node->Find("split_sp");
            if (const Ref<Node> text = node->Find(label))
                markers.push_back(fmt::format("{}@{:.0f}{}", text->GetComponent<widgets::Label>()->Text(),
                                              node->LocalPosition().x, split && split->ActiveSelf() ? "|" : ""));
        }
        return markers;
    }

    static constexpr std::string_view kStep = R"({"name": "step_item", "children": [
        {"name": "split_sp"}, {"name": "label_desc", "components": [{"type": "Label"}]}]})";
};

TEST_F(ProgressBars, TheGainShowsOnASecondSlider) {
    Open("QZProgress", R"("components": [{"type": "QZProgress"}], "children": [
        {"name": "progress_before", "components": [{"type": "Slider"}]},
        {"name": "progress_after", "components": [{"type": "Slider"}]}])");
    // The second slider shows value plus gain: (30 + 20) / 100 = 0.5, but it stays at 0 when there
    // is no gain. The sum of 2e9 and 2e9 exceeds 32 bits and must still give a full bar, and a
    // maximum of 0 gives empty sliders.
    const std::tuple<std::string, float, float> kCases[] = {
        {"30, 100, 0", 0.3f, 0}, {"30, 100, 20", 0.3f, 0.5f}, {"2e9, 2e9, 2e9", 1, 1}, {"30, 0, 20", 0, 0}};
    for (const auto& [arguments, before, after] : kCases) {
        RunLua("control:UpdateView(" + arguments + ")");
        EXPECT_FLOAT_EQ(Rate("progress_before"), before) << arguments;
        EXPECT_FLOAT_EQ(Rate("progress_after"), after) << arguments;
    }
}

TEST_F(ProgressBars, StepsAreEquallyFarApartWhateverTheirValues) {
    OpenBar("QZProgressStepBar", "", fmt::format(R"({{"name": "step_root", "children": [{}]}})", kStep));
    RunLua("control:UpdateView(0)");
    EXPECT_THAT(Markers("step_root", "label_desc"), ElementsAre("(1)@-50|", "(2)@50|", "(3)@150"));
    RunLua("control:UpdateView(0, {100, 200, 4000})");
    // Three steps share the bar equally, whatever their values. 150 is halfway from 100 to 200, so
    // the rate is 1/3 + 1/6 = 0.5; 2100 is halfway from 200 to 4000, so it is 2/3 + 1/6 = 5/6.
    // Values outside the steps stop at 0 or 1.
    for (const auto& [value, rate] : {std::pair{150, 0.5f}, {100, 1 / 3.0f}, {2100, 5 / 6.0f}, {-5, 0}, {4000, 1}}) {
        RunLua(fmt::format("control:UpdateView({})", value));
        EXPECT_FLOAT_EQ(Rate(), rate) << value;
    }
    // Markers stand at the end of their steps, 100 apart on a bar from -150 to 150, and the last
    // has no divider.
    EXPECT_THAT(Markers("step_root", "label_desc"), ElementsAre("(100)@-50|", "(200)@50|", "(4,000)@150"));
    RunLua("control:UpdateView(7, {})");
    EXPECT_EQ(Rate(), 0);
    EXPECT_THAT(Markers("step_root", "label_desc"), ElementsAre());
}

TEST_F(ProgressBars, AStepBarWithoutItsStepRootIsRefusedAsItWasAndLaysOutOnceItHasOne) {
    OpenBar("QZProgressStepBar", "", R"({"name": "other"})");
    EXPECT_NE(LuaError("control:UpdateView(5, {10, 20, 30})").find("step_root is missing"), std::string::npos);
    EXPECT_NE(LuaError("control:UpdateView(15)").find("step_root is missing"), std::string::npos);
    EXPECT_EQ(Rate(), 0) << "the first call left the slider alone";

    Build(fmt::format(R"({{"name": "step_root", "children": [{}]}})", kStep), m_ui);
    // No steps are passed here on purpose: the markers show the defaults, so the refused call must
    // not have stored its 10, 20 and 30.
    RunLua("control:UpdateView(15)");
    EXPECT_THAT(Markers("step_root", "label_desc"), ElementsAre("(1)@-50|", "(2)@50|", "(3)@150"))
        << "the default steps of a fresh bar";
    RunLua("control:UpdateView(15, {10, 20, 30})");
    EXPECT_FLOAT_EQ(Rate(), 0.5f);
    EXPECT_THAT(Markers("step_root", "label_desc"), ElementsAre("(10)@-50|", "(20)@50|", "(30)@150"));
}

TEST_F(ProgressBars, SegmentsWidenWithTheirChances) {
    AddResource("segment.node.json", R"({"active": false, "components": [{"type": "SpriteWidget"},
        {"type": "QZTabGroup", "m_trans_list": ["selected_tab_status", "unselect_tab_status"]}],
        "children": [{"name": "selected_tab_status", "components": [{"type": "SpriteWidget"}]},
          {"name": "unselect_tab_status"}, {"name": "desc", "components": [{"type": "Label"}]}]})");
    Open("QZPercent", R"("components": [{"type": "QZPercent"}, {"type": "RenderContainer", "m_size": [500, 50]}],
        "children": [{"name": "grid_root", "children": [{"template": "segment", "name": "[0]equip_quality_btn"},
          {"template": "segment", "name": "[1]equip_quality_btn"}]}])");
    const std::string first = "grid_root/[0]equip_quality_btn", second = "grid_root/[1]equip_quality_btn";
    // Updating before SetData has supplied any chances is reported as an error.
    RunLua("control:UpdateView()");
    ExpectError("param error");

    RunLua("control:SetData(2, {25, '75'}, 1); control:UpdateView()");
    // The centres tell the widths: the first segment spans -250 to -50 and the second -50 to 250,
    // which together fill the container's 500. The selected sprite is 6 wider than its segment of
    // 300. Chances may be numbers or numeric strings.
    EXPECT_EQ(PlaceOf(first).x, -150);
    EXPECT_EQ(PlaceOf(second).x, 100);
    EXPECT_EQ(Get<widgets::Widget>(second + "/selected_tab_status")->Width(), 306);
    EXPECT_EQ(Text(second + "/desc"), "75%");
    EXPECT_EQ(Get<QZTabGroup>(first)->ActiveTabName(), "unselect_tab_status");
    EXPECT_EQ(Get<QZTabGroup>(second)->ActiveTabName(), "selected_tab_status");

    // With all chances at 0 there is no proportion to follow, so the width is halved, 250 each.
    RunLua("control:SetData(2, {0, 0}, 1); control:UpdateView()");
    EXPECT_EQ(Get<widgets::Widget>(first)->Width(), 250);
    // The third value can't be read as a number, so the whole call must fail before anything is
    // stored; the next line finds the count and list of the previous call.
    EXPECT_NE(LuaError("control:SetData(3, {25, 'x', 50}, 0)"), "") << "a chance that is no number";
    RunLua("assert(control.m_chance_list.Count == 2 and control.m_chance_list[0] == 0 and control.m_count == 2)");
    // A count of 2 with a single chance must end in an error and not in a missing segment.
    EXPECT_NE(LuaError("control:SetData(2, {5}, 1); control:UpdateView()"), "");
}

TEST_F(ProgressBars, TheOffsetBarAllowsForItsBorderAndShowsASliver) {
    OpenBar("MyOffsetProgress", R"(, "offset": 0.1)", kStep);
    // Every child of the bar becomes a marker.
    const Ref<Node> parts = Node::Create("parts");
    for (const char* part : {"thumb", "back", "fore"})
        m_ui->Find(part)->SetParent(parts);
    MyOffsetProgress& bar = *Get<MyOffsetProgress>();
    bar.SetSliderValue(1);
    ExpectError("You must InitProgress before using!");
    bar.InitProgress({}, 1);
    ExpectError("MyOffsetProgress Values error!");

    bar.InitProgress({10, 20}, 1);
    // InitProgress leaves a sliver of 0.01 for the value 1, whereas SetSliderValue gives 0 for the
    // same value below.
    EXPECT_FLOAT_EQ(Rate(), 0.01f);
    // The last marker stands at 120 and not at the bar's end at 150: the offset of 0.1 takes 30
    // off the width of 300.
    EXPECT_THAT(Markers("", "label_desc"), ElementsAre("(10)@0|", "(20)@120"));
    // 15 is halfway through the second half of the bar, hence 0.75, and 25 is past the last value,
    // so the bar is full.
    for (const auto& [value, rate] : {std::pair{5, 0.2f}, {15, 0.75f}, {25, 1}, {1, 0}}) {
        bar.SetSliderValue(value);
        EXPECT_NEAR(Rate(), rate, 1e-6) << value;
        // The foreground moves right by up to 30, a tenth of the bar, as it empties: 7.5 at a rate
        // of 0.75 and 0 when full.
        EXPECT_NEAR(parts->Find("fore")->LocalPosition().x, 30 * (1 - rate), 1e-4);
    }
}

TEST_F(ProgressBars, TheMarkedBarStartsAtZeroAndMovesTheThumbItself) {
    OpenBar("MyProgress", "", R"({"name": "exp_value", "components": [{"type": "Label"}]})");
    std::vector<int32_t> values{10, 2000};
    // InitProgress puts a 0 at the front of the caller's own vector, so the calls to
    // CalculateProgressValueRate below work with three values. 5 is halfway through the first of
    // two equal parts, which gives a rate of 0.25 and puts the thumb at 75 of 300.
    Get<MyProgress>()->InitProgress(values, 5);
    EXPECT_THAT(values, ElementsAre(0, 10, 2000));
    EXPECT_THAT(Markers("", "label"), ElementsAre("0@0", "10@150", "2000@300"));
    EXPECT_EQ(Text("exp_value"), "5");
    EXPECT_EQ(Rate(), 0.25f);
    EXPECT_EQ(PlaceOf("thumb").x, 75);
    EXPECT_EQ(MyProgress::CalculateProgressValueRate(values, -1), 0);
    EXPECT_EQ(MyProgress::CalculateProgressValueRate(values, 2500), 1);

    // An empty list gets no markers, not even one for zero, and the rate goes back from 0.25 to 0.
    values.clear();
    Get<MyProgress>()->InitProgress(values, 5);
    EXPECT_EQ(Rate(), 0);
    EXPECT_THAT(Markers("", "label"), ElementsAre());
}

TEST_F(ProgressBars, TheAnimationRunsItsLapsBeforeItFinishes) {
    OpenBar("ProgressAnimation", R"(, "m_slider": ".")", "{}");
    // The growth per call is speed times frame time, 4 * 0.125 = 0.5, so the frame time must be
    // set before the calls below.
    Step(1, 0.125);
    ProgressAnimation& animation = *Get<ProgressAnimation>();
    std::string story;
    animation.onProgressAnimationChange = [&] { story += fmt::format("{} ", Rate()); };
    animation.onProgressAnimationFinish = [&] { story += "finished "; };
    animation.SetSpeed(4);
    animation.AddProgressAnimation(1, 2);
    for (int i = 0; i < 6; ++i)
        animation.ProgressGrowUp();
    // Two extra laps each fall back to 0 after 0.5, and the sixth call reaches the target of 1.
    // The finish is reported before that last change.
    EXPECT_EQ(story, "0.5 0 0.5 0 0.5 finished 1 ");
}

TEST_F(ProgressBars, AClipDrivesTheFill) {
    AddResource("fill.clip.json", R"({"tracks": [{"property": "Field", "component": "AnimatedFillAmount",
        "field": "fillAmount", "x": {"keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0.25}]}}]})");
    AddResource("filling.controller.json", R"({"states": [{"name": "fill", "clip": "fill"}]})");
    Open("AnimatedFillAmount", R"("components": [{"type": "SpriteWidget"},
        {"type": "AnimatedFillAmount", "fillAmount": 0.75}, {"type": "Animator", "controller": "filling"}])");
    // The component's own 0.75 reaches the sprite first. The clip then takes the field from 1 to
    // 0.25 in half a second, and after 0.7 s the sprite shows the clip's last value.
    EXPECT_EQ(Get<widgets::BasicSprite>()->FillAmount(), 0.75f);
    RunFor(0.7);
    EXPECT_EQ(Get<widgets::BasicSprite>()->FillAmount(), 0.25f);
}

}  // namespace
}  // namespace kavo::test
