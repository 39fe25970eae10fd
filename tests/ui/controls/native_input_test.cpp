/*
 * Checks text fields whose editing is handed to a native editor, for both kinds of input widget.
 * The fixture builds one field and has the plugin's calls recorded in a file, which Sent searches,
 * while typed text, keyboard heights and refusals are injected. The widget's callbacks append
 * words to m_events, so a single string shows which of them ran and in which order. A field takes
 * time to open, so tests run the clock between the tap and their checks.
 */
#include "platform/engine/device.h"
#include "platform/engine/input/input.h"
#include "platform/sdk/text_plugin.h"
#include "platform/widgets/label.h"
#include "platform/widgets/root.h"
#include "services/services_test.h"
#include "ui/controls/input/my_native_edit_box.h"
#include "ui/controls/input/native_edit_box.h"

namespace kavo::test {
namespace {

class NativeInput : public GameTest {
protected:
    NativeInput() {
        settings::Set("sdk.record_file", (m_data / "calls.jsonl").string());
        // Positions are sent to the plugin as fractions of the screen, so the expected numbers
        // depend on this size.
        engine::Screen::SetResolution(1500, 2000);
        Node::Create("ManagerHelper")->AddComponent<sdk::TextPlugin::PluginMsgHandler>();

        const Ref<Node> root = Node::Create("root");
        root->AddComponent<widgets::Root>();
        const Ref<Node> node = Node::Create("field", root);
        m_label = node->AddComponent<widgets::Label>();
        m_label->SetMaxLineCount(1);
        m_input = node->AddComponent<widgets::InputField>();
        m_input->m_native_editor = m_box = node->AddComponent<NativeEditBox>();
        m_input->m_on_touch = [this] { m_events += "touch "; };
        m_input->m_on_submit = [this] { m_events += "submit "; };
        m_box->SetClickDoneEvent([this] { m_events += "done "; });
    }

    void Tap() {
        m_input->SimulateClick();
        RunFor(0.4);
    }
    static void Type(const std::string& text) {
        engine::Inject::Text(text);
        Step(2);
    }

    /// The first message of that name.
    Params Sent(const std::string& name) const {
        // A recorded call is its name followed directly by a JSON list, whose first entry is the
        // table of parameters. Without a match the result is null, so tests also use Sent as a yes
        // or no answer.
        for (const std::string& call : RecordedCalls(m_data / "calls.jsonl", "text_plugin"))
            if (call.starts_with(name))
                return engine::ParseJson(call.substr(name.size())).AsList().at(0).AsTable();
        return nullptr;
    }

    Ref<widgets::Label> m_label;
    Ref<widgets::InputField> m_input;
    Ref<NativeEditBox> m_box;
    std::string m_events;
};

TEST_F(NativeInput, ATapOpensAFieldWithTheWidgetsLookAndItsTextFlowsBackWithinTheLimit) {
    // Outside a window there is no camera, so world units are pixels.
    m_box->widget_trans = Node::Create("area");
    m_box->widget_trans->SetLocalPosition({200, 1450, 0});
    m_box->widget_trans->AddComponent<widgets::Widget>();
    m_input->m_character_limit = 4;
    m_input->m_keyboard_type = widgets::KeyboardType::NumberPad;
    m_input->SetValue("12");
    Tap();

    const Params created = Sent("CreateEdit");
    // 0.1 of a width of 1500 is pixel 150, which is 50 to the left of the area's position at 200.
    EXPECT_NEAR(created.Get("x").AsNumber(), 0.1, 1e-6);
    EXPECT_NEAR(created.Get("y").AsNumber(), 0.256, 1e-6);
    EXPECT_NEAR(created.Get("fontSize").AsNumber(), 44, 1e-4);
    EXPECT_EQ(created.Get("contentType").AsText(), "IntegerNumber");
    // The label is hidden while the native field shows the text, and must come back when the
    // editing ends.
    EXPECT_FALSE(m_label->IsEnabled());

    // "12" followed by "345" would be five characters; the limit of 4 drops the last, in the
    // widget and in the native field alike.
    Type("345");
    EXPECT_EQ(m_input->GetValue(), "1234");
    EXPECT_EQ(m_box->GetTextNative(), "1234");
    sdk::TextPlugin::Inject::KeyboardHeightChange(300);
    Step();
    EXPECT_TRUE(m_box->IsKeyBoardChanged() && m_box->GetKeyBoardHeight() == 300);

    // The backspace removes the 4 and the newline ends the editing. The done event has to come
    // before the submit.
    Type("\b\n");
    EXPECT_EQ(m_input->GetValue(), "123");
    EXPECT_EQ(m_events, "touch done submit ");
    EXPECT_TRUE(m_label->IsEnabled() && m_input->IsEnabled() && Sent("RemoveEdit"));
}

TEST_F(NativeInput, APasswordReachesTheFieldAndNoLog) {
    m_input->m_input_type = widgets::InputType::Password;
    m_input->SetValue("hunter");
    Tap();
    Type("2");

    EXPECT_EQ(m_box->GetTextNative(), "hunter2");
    // The shorter text also matches "hunter2", so one search covers both the initial value and the
    // edited one.
    EXPECT_FALSE(m_log.Contains("hunter"));
    EXPECT_FALSE(Contains(files::Read(m_data / "calls.jsonl"), "hunter"));
}

TEST_F(NativeInput, ARefusedKeyboardLeavesTheWidgetAsItWasAndOnlyOneFieldOpensAtATime) {
    sdk::TextPlugin::Inject::Refuse("OpenKeyBoard");
    // The second call comes while the first is still opening and must have no effect, hence the
    // single error below. IsHandling is shared by all fields, so it has to be cleared after the
    // refusal or it would go on reporting an open field.
    m_box->StartNative();
    m_box->StartNative();
    EXPECT_TRUE(NativeEditBox::IsHandling());
    RunFor(0.4);

    EXPECT_EQ(m_log.Count("NativeEditbox error"), 1);
    EXPECT_FALSE(NativeEditBox::IsHandling() || Sent("CreateEdit"));
    EXPECT_TRUE(m_label->IsEnabled());
    EXPECT_THROW(Node::Create("bare")->AddComponent<NativeEditBox>()->StartNative(), MissingObjectError);
}

TEST_F(NativeInput, ACanvasFieldIsReplacedFromItsStartAndStaysAfterTheEditing) {
    const Ref<Node> node = Build(R"({"components": [
        {"type": "Text", "alignment": "MiddleLeft"},
        {"type": "CanvasInputField", "text": "ab", "content_type": "Name"},
        {"type": "MyNativeEditBox"}]})");
    node->SetLocalPosition({200, 1450, 0});
    const auto input = node->GetComponent<canvas::InputField>();
    // The text component is linked by hand, after both components exist on the node.
    input->m_text_component = node->GetComponent<canvas::Text>();
    input->m_on_end_edit = [&](const std::string& text) { m_events += text; };
    Step();
    // The fraction counts from the top of the screen: 0.25 of 2000 is 500 down, at height 1500,
    // which is 50 above the node. No tap is needed before this, as the field is created in the
    // first frame.
    EXPECT_EQ(Sent("CreateEdit").Get("y").AsNumber(), 0.25);
    EXPECT_EQ(Sent("CreateEdit").Get("align").AsText(), "MiddleLeft");

    engine::Inject::TouchDown({200, 1450});
    Step();
    Type("c\n");
    EXPECT_EQ(m_events, "abc");
    EXPECT_EQ(Sent("AndroidKeyDown").Get("key").AsText(), "enter");
    // Unlike the field in the first test, this one is not removed when the editing ends, and the
    // widget it replaced stays disabled.
    EXPECT_FALSE(input->IsEnabled() || Sent("RemoveEdit"));
}

}  // namespace
}  // namespace kavo::test
