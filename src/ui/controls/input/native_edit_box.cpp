/*
 * Puts a native text field over a widget input field for the length of one edit. StartNative reads
 * the look of the widget into mConfig and starts Open, which asks for the keyboard, creates the
 * native field, disables the widget and hands over its text. From then on the plugin's messages
 * drive the edit: each text change passes through the widget, and the end of the edit leads to
 * Close, which removes the native field and restores the widget. The static isHandling is shared
 * by all instances, so a start during another field's opening is ignored.
 */
#include "ui/controls/input/native_edit_box.h"

#include <fmt/format.h>

#include "base/console.h"
#include "platform/engine/device.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "platform/sdk/text_plugin.h"
#include "platform/widgets/label.h"
#include "platform/widgets/root.h"
#include "ui/facade/layout/render_container.h"
#include "ui/framework/windows/ui_camera_maneger.h"

namespace kavo {
namespace {

using widgets::KeyboardType;

constexpr float kStepSeconds = 0.1f;
constexpr float kFontScale = 1.1f;
constexpr const char* kDefaultFont = "HelveticaNeueLTPro-Md";
/// The field lies lower than its widget by this fraction of the screen for each design width of pixels.
constexpr float kDropPerDesignWidth = 0.003f;
constexpr float kDesignWidth = 750;

// The password check comes first, so a password field with a number pad still yields "Password".
// GetTextNative compares with that very string to keep the text out of the log.
const char* ContentTypeOf(const widgets::InputField& input) {
    if (input.m_input_type == widgets::InputType::Password)
        return "Password";
    switch (input.m_keyboard_type) {
        case KeyboardType::NumbersAndPunctuation:
        case KeyboardType::NumberPad:
            return "IntegerNumber";
        case KeyboardType::PhonePad:
            return "Phone";
        case KeyboardType::EmailAddress:
            return "EmailAddress";
        default:
            return "default";
    }
}

const char* AlignOf(const widgets::Label& label) {
    if (label.GetAlignment() == widgets::Alignment::Center)
        return "MiddleCenter";
    return label.GetAlignment() == widgets::Alignment::Right ? "MiddleRight" : "UpperLeft";
}

// The widgets' limits use 0 or less for "no limit": 0 becomes 2147483647, while 1 stays 1.
int32_t OrUnlimited(int32_t limit) {
    return limit < 1 ? std::numeric_limits<int32_t>::max() : limit;
}

// Expects an area already in fractions of the screen, so InFractions must come first. On a screen
// 1500 pixels wide, y grows by 1500 / 750 * 0.003 = 0.006.
Rect Dropped(Rect area) {
    area.y += static_cast<float>(engine::Screen::Width()) / kDesignWidth * kDropPerDesignWidth;
    return area;
}

}  // namespace

Rect NativeEditBox::GetScreenRectFromRectTransform(Ref<Node> transform) {
    Ref<widgets::Widget> widget = transform->GetComponent<widgets::Widget>();
    if (!widget) {
        const Ref<RenderContainer> container = transform->GetComponent<RenderContainer>();
        if (!container) {
            console::LogError("GetScreenRectFromRectTransform no widget no RenderContainer");
            return {};
        }
        // The new widget stays on the node, so the next call finds it and skips this branch.
        widget = transform->AddComponent<widgets::Widget>();
        widget->SetRawPivot(container->m_pivot);
        widget->SetSize(Truncate(container->m_size.x), Truncate(container->m_size.y));
    }
    return ScreenRect(widget->WorldCorners(), UICameraManeger::GetUICameraByTrans(transform));
}

void NativeEditBox::SetRectNative(Ref<Node> rectTrans) const {
    SetRect(Dropped(InFractions(GetScreenRectFromRectTransform(rectTrans))));
}

void NativeEditBox::PrepareNativeEdit() {
    m_input = GetComponent<widgets::InputField>();
    if (!m_input)
        RaiseNoInputField(Name());
    m_label = m_input->GetLabel();

    // The label may have no font; that and a font without a name both end in kDefaultFont.
    const std::string font = m_label->GetFont() ? m_label->GetFont()->Name() : "";
    const auto design_width = static_cast<float>(widgets::Root::Of(GetNode())->m_manual_width);
    // The whole config is replaced, so backColor, which is not named here, returns to its
    // transparent default. For the font size, a screen of 1500 pixels, a root width of 750 and a
    // label size of 20 give 1500 / 750 * 20 * 1.1 = 44.
    mConfig = {
        .multiline = m_label->IsMultiLine(),
        .textColor = m_label->GetColor(),
        .contentType = ContentTypeOf(*m_input),
        .font = font.empty() ? kDefaultFont : font,
        .fontSize = static_cast<float>(engine::Screen::Width()) / design_width *
                    static_cast<float>(m_label->FontSize()) * kFontScale,
        .align = AlignOf(*m_label),
        .placeHolder = " ",
        .maxChar = OrUnlimited(m_input->m_character_limit),
        .maxLine = OrUnlimited(m_label->MaxLineCount()),
    };
}

void NativeEditBox::CreateNativeEdit() {
    // The rectangle stays in pixels for the log and turns into fractions only for CreateEdit.
    const Rect rect = GetScreenRectFromRectTransform(widget_trans ? widget_trans : m_label->GetNode());
    console::Log(
        fmt::format("NativeEditBox at x:{}, y:{}, width:{}, height:{}", rect.x, rect.y, rect.width, rect.height));
    CreateEdit(Dropped(InFractions(rect)), {{"maxChar", mConfig.maxChar},
                                            {"maxLine", mConfig.maxLine},
                                            {"fontSize", mConfig.fontSize},
                                            {"contentType", mConfig.contentType},
                                            {"align", mConfig.align},
                                            {"withDoneButton", withDoneButton},
                                            {"withClearButton", withClearButton},
                                            {"returnKeyType", EnumName(returnKeyType)},
                                            {"placeHolder", mConfig.placeHolder},
                                            {"multiline", mConfig.multiline},
                                            {"canTapDone", true}});
}

void NativeEditBox::StartNative() {
    if (isHandling)
        return;
    Register({this, &NativeEditBox::OnPluginMessage});
    bNativeEditCreated = false;
    // May raise. isHandling is set only later, in Open, so a failure here does not block other
    // fields.
    PrepareNativeEdit();
    StartRoutine(Open());
}

Routine NativeEditBox::Open() {
    isHandling = true;
    SetColliderEnabled(false);
    // The answer is judged at once but acted on after the wait, so a refusal also holds isHandling
    // for a tenth of a second.
    const bool refused = CheckErrorJsonRet(Send("OpenKeyBoard", {{"contentType", mConfig.contentType}}));
    co_await Seconds(kStepSeconds);
    if (refused) {
        RestoreInputField();
        isHandling = false;
        co_return;
    }
    sdk::TextPlugin::SetKeyboardShown(true);
    CreateNativeEdit();
    m_label->SetEnabled(false);
    m_input->SetEnabled(false);

    co_await EndOfFrame();
    SendText(m_input->GetValue());
    co_await Seconds(kStepSeconds);
    SetFocusNative(true);
    // Released before the touch callback, so that the callback can start another field without
    // being turned away.
    isHandling = false;
    m_input->m_on_touch();
}

void NativeEditBox::OnPluginMessage(const Params& message) {
    const std::string name = message.Get("msg").ToString();
    if (name == "TextChange")
        StartRoutine(onTextChange(message.Get("text").AsText()));
    else if (name == "TextEndEdit")
        onTextEditEnd(message.Get("text").AsText());
    else if (name == "KeyBoardHeightChange")
        bKeyBoardChanged = true;
    else if (name == "KeyBoardClickDone")
        eventDelegate();
}

// Takes the text by value, because the routine may go on a frame later, when the message is gone.
Routine NativeEditBox::onTextChange(std::string newText) {
    m_input->SetValue(newText);
    m_input->m_on_change();
    // The change handler has run by now, so this also catches its edits. If the player typed
    // "abcdef" and the widget kept "abcd", then "abcd" goes back to the native field; equal texts
    // need no answer.
    if (m_input->GetValue() == newText)
        co_return;
    co_await EndOfFrame();
    SendText(m_input->GetValue());
}

// When the node is hidden, the widget stays disabled here, and OnEnable restores it later.
void NativeEditBox::onTextEditEnd(const std::string& newText) {
    m_input->SetValue(newText);
    sdk::TextPlugin::SetKeyboardShown(false);
    // A hidden node runs no routines, and its native field must not stay over the game.
    if (GetNode()->ActiveInHierarchy())
        StartRoutine(Close());
    else
        RemoveNative();
}

Routine NativeEditBox::Close() {
    co_await EndOfFrame();
    RemoveNative();
    // The submit handler runs after the native field is gone and before the widget is enabled
    // again.
    console::Guarded(m_input->m_on_submit);
    RestoreInputField();
}

void NativeEditBox::SetColliderEnabled(bool enabled) const {
    // m_input is null until the first StartNative, and the node may have no collider; both cases
    // do nothing.
    if (const Ref<engine::BoxCollider> collider = m_input ? m_input->GetComponent<engine::BoxCollider>() : nullptr)
        collider->SetEnabled(enabled);
}

void NativeEditBox::RestoreInputField() const {
    if (m_label)
        m_label->SetEnabled(true);
    if (m_input)
        m_input->SetEnabled(true);
    SetColliderEnabled(true);
}

float NativeEditBox::GetKeyBoardHeight() const {
    const Params answer = Send("GetKeyBoardHeight");
    return CheckErrorJsonRet(answer) ? 0 : answer.Get("height").To<float>();
}

void NativeEditBox::SetKeyBoardShowDelegate(Delegate<void(bool, int32_t)> showKeyBoard) const {
    sdk::TextPlugin::onShowKeyboard = std::move(showKeyBoard);
}

void NativeEditBox::OnEnable() {
    // Hiding the node can cut Open or Close short, so the flag and the widget are reset here.
    isHandling = false;
    RestoreInputField();
    if (bNativeEditCreated)
        SetVisible(true);
}

void NativeEditBox::OnPause(bool paused) {
    if (paused)
        SetFocusNative(false);
}

void NativeEditBox::OnDestroy() {
    SetFocusNative(false);
    // Must come before Unregister, which clears the receiver that Send puts on each request.
    RemoveNative();
    Unregister();
}

}  // namespace kavo
