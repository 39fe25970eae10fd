/*
 * Operates input fields, toggles, sliders and scroll bars through injected touches, keys and text,
 * then checks values, drawn geometry and the order of callbacks. Callbacks append one letter each
 * to a string, so a single comparison covers both number and order. The last test builds a slider
 * from a JSON template and reaches it from Lua.
 */
#include "platform/engine/input/input.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/toggle.h"
#include "widgets_test.h"

namespace kavo::widgets {
namespace {

class InputFields : public WidgetsTest {
protected:
    InputFields() {
        const Ref<Node> node = AddBox(m_root)->GetNode();
        m_label = Add<Label>(node);
        // Set before the field exists: the field keeps this text as its placeholder and shows it
        // again whenever its value is empty.
        m_label->SetText("name?");
        m_field = node->AddComponent<InputField>();
        m_field->m_on_change = [this] { m_events += 'c'; };
        m_field->m_on_select = [this] { m_events += 's'; };
        m_field->m_on_submit = [this] { m_events += '!'; };
        m_field->m_on_cancel = [this] { m_events += 'x'; };
    }

    void Type(std::string text) {
        // The whole text arrives in a single frame, so the field has to work through it character
        // by character.
        engine::Inject::Text(std::move(text));
        Step();
    }

    Ref<Label> m_label;
    Ref<InputField> m_field;
    std::string m_events;
};

TEST_F(InputFields, TypingIsValidatedAndLimitedWhileSelected) {
    m_field->m_validation = Validation::Integer;
    m_field->m_character_limit = 3;
    // The field is not selected yet, so the 9 must be lost.
    Type("9");
    test::Tap(Pixel(0, 0));
    // The letter and the second minus are refused, and the limit of 3 drops the 3 and the 4. Three
    // accepted characters make three changes.
    Type("-a1-234");
    EXPECT_EQ(m_label->Text(), "-12");
    // The backspace and the 7 are one change each, then the line break submits and deselects, so
    // the 8 goes nowhere.
    Type("\b7\n8");
    EXPECT_EQ(m_field->GetValue(), "-17");
    EXPECT_EQ(m_events, "sccccc!");
    EXPECT_FALSE(m_field->IsSelected());
}

TEST_F(InputFields, TheSetterAnnouncesOnlyRealChangesAndNeverSplitsACharacter) {
    m_field->m_character_limit = 3;
    // The limit counts UTF-16 units: the first two characters take one each and the emoji two,
    // which makes 4. The emoji is dropped whole instead of being cut in half, so the next call
    // sets an equal value and announces nothing.
    m_field->SetValue("中a😀");
    m_field->SetValue("中a");
    EXPECT_EQ(m_field->GetValue(), "中a");
    EXPECT_EQ(m_events, "c");

    m_field->m_input_type = InputType::Password;
    m_field->SetValue("abc");
    EXPECT_EQ(m_label->Text(), "***");
    m_field->SetValue("");
    EXPECT_EQ(m_label->Text(), "name?");
}

TEST_F(InputFields, SelectAllReplacesTheValueAndEscapeCancels) {
    m_field->SetValue("old");
    m_field->m_select_all_on_focus = true;
    m_field->SetSelected(true);
    Type("[b]");
    EXPECT_EQ(m_field->GetValue(), "[b]");
    // Three characters of 10 each: typed brackets are shown as they are and not read as a bold
    // tag.
    EXPECT_EQ(m_label->Width(), 30);
    engine::Inject::KeyDown(engine::Key::Escape);
    Step();
    EXPECT_TRUE(m_events.ends_with('x'));
}

// Stands in for the platform's editor and only counts how often it was started.
struct FakeEditor final : NativeEditor {
    void StartNative() override { ++m_starts; }
    void SetTextNative(std::string) override {}

    int32_t m_starts = 0;
};

TEST_F(InputFields, ANativeEditorTakesOverAClickUnlessOneIsOpening) {
    const auto editor = m_field->GetNode()->AddComponent<FakeEditor>();
    m_field->m_native_editor = editor;
    test::Tap(Pixel(0, 0));
    EXPECT_FALSE(m_field->IsSelected());
    // Reports that an editor is already opening, so the second tap neither starts one nor
    // announces a selection.
    NativeEditor::s_is_handling = [] { return true; };
    test::Tap(Pixel(0, 0));
    EXPECT_EQ(editor->m_starts, 1);
    EXPECT_EQ(m_events, "s");
}

using Controls = WidgetsTest;

TEST_F(Controls, TogglesOfAGroupExcludeOneAnother) {
    std::vector<Ref<Toggle>> toggles;
    for (const int32_t group : {1, 1, 0}) {
        // Boxes go 100 apart, each at the number of toggles made so far, so that a tap hits just
        // one of them.
        const auto toggle = AddBox(m_root, {100 * CountOf(toggles), 0})->GetNode()->AddComponent<Toggle>();
        toggle->m_group = group;
        toggle->m_active_sprite = Add<Widget>(toggle->GetNode());
        toggles.push_back(toggle);
    }
    // The second toggle switches off the first, its partner in group 1, and a repeated tap leaves
    // it on. The third is in group 0, which ties it to nobody.
    for (const size_t tapped : {0u, 2u, 1u, 1u})
        test::Tap(toggles[tapped]->GetNode());
    // Gives the active sprites time to fade.
    RunFor(0.5);
    EXPECT_FALSE(toggles[0]->GetValue());
    EXPECT_EQ(toggles[0]->m_active_sprite->Alpha(), 0);
    EXPECT_TRUE(toggles[1]->GetValue());
    EXPECT_TRUE(toggles[2]->GetValue());

    // An instant toggle must show the change without any time passing. The tap also proves that a
    // toggle without a group can be switched off again.
    toggles[2]->m_instant = true;
    test::Tap(toggles[2]->GetNode());
    EXPECT_EQ(toggles[2]->m_active_sprite->Alpha(), 0);
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsStepsAndRange) {
    const auto slider = Add<Slider>(m_root);
    slider->m_foreground = AddBox(slider->GetNode());
    slider->m_thumb = Node::Create("thumb", slider->GetNode());
    std::string events;
    slider->m_on_change = [&] { events += 'c'; };
    slider->m_on_submit = [&] { events += '!'; };
    Slider::OnAllChange = [&](Ref<Node> node) { events += node == slider->GetNode() ? 'a' : '?'; };
    // Five steps are the values 0, 0.25, 0.5, 0.75 and 1. The range is applied after snapping, so
    // its limits 0.1 and 0.9 can be reached although they are no steps.
    slider->SetNumberOfSteps(5);
    slider->SetValueRange(0.1f, 0.9f);
    Step();

    // On a bar from -50 to 50 this is 0.3, which snaps to 0.25. The thumb and the right edge of
    // the fill then stand at -25, while the width of the fill widget stays 100 since only its
    // drawn part shrinks.
    test::TouchDown(Pixel(-20, 0));
    EXPECT_EQ(slider->GetValue(), 0.25f);
    EXPECT_NEAR(slider->m_thumb->LocalPosition().x, -25, 0.01);
    EXPECT_EQ(slider->m_foreground->GetGeometry().Quads()[0][2].m_position.x, -25);
    EXPECT_EQ(slider->m_foreground->Width(), 100);
    // Far outside the bar on both axes; the slider keeps the finger it was pressed with.
    test::TouchMoveTo(Pixel(300, 300));
    test::TouchUp();
    EXPECT_EQ(slider->GetValue(), 0.9f);
    // Not a number must end as the lower limit instead of being stored. Unlike the finger's
    // changes, this one does not reach OnAllChange.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->GetValue(), 0.1f);
    EXPECT_EQ(events, "caca!c");
}

TEST_F(Controls, AScrollBarDrawsItsShareAtItsValue) {
    const auto bar = Add<ScrollBar>(m_root);
    bar->m_foreground = AddBox(bar->GetNode());
    bar->m_direction = SliderDirection::TopToBottom;
    bar->SetBarSize(0.25f);
    bar->SetValue(0);
    // Regions count from the bottom, so a quarter at the start of a top-down bar begins at 0.75.
    EXPECT_EQ(bar->m_foreground->DrawRegion(), (Rect{0, 0.75f, 1, 0.25f}));
}

TEST_F(Controls, ATemplateWiresItsPartsAndScriptsReachThem) {
    // The slider names its foreground "bar", a child that comes later in the template, so the name
    // has to be resolved once the children exist.
    const Ref<Node> row = Build(R"({"name": "row", "components": [
            {"type": "BoxCollider", "size": [200, 40, 0]},
            {"type": "Slider", "value": 0.5, "foreground": "bar"}],
        "children": [
            {"name": "bar", "components": [{"type": "Widget", "width": 200, "height": 40}]},
            {"name": "text", "components": [{"type": "Label", "text": "0", "font_size": 30, "pivot": "Left"}]}]})",
                                m_root);
    Lua().SetGlobal("slider", row->GetComponent<Slider>());
    Lua().SetGlobal("label", row->Find("text")->GetComponent<Label>());
    RunLua("slider.onChange:Add(function() label.text = string.format('%.2f', slider.value) end)");
    // The collider is 200 wide, so 50 right of the middle is 150 / 200 = 0.75. The script's "0.75"
    // has four characters, each 15 wide at size 30, hence the width of 60.
    test::Tap(Pixel(50, 0));
    RunLua("assert(label.text == '0.75' and label.width == 60 and label.pivot == Widget.Pivot.Left)");
    EXPECT_NEAR(row->Find("bar")->GetComponent<Widget>()->DrawRegion().width, 0.75, 0.001);
}

}  // namespace
}  // namespace kavo::widgets
