/*
 * Puts a native text field in the place of a canvas input field. OnStart reads the field's
 * settings, creates the native one over its text and switches the canvas parts off. From then on
 * plugin messages carry the typed text back into the input field and fire its events, while
 * OnUpdate passes key presses on.
 */
#include "ui/controls/input/my_native_edit_box.h"

#include "platform/canvas/rect_transform.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"

namespace kavo {

Rect MyNativeEditBox::GetScreenRectFromRectTransform(Ref<canvas::RectTransform> rectTrans) {
    const Vector2 min = rectTrans->GetRect().Min();
    const Vector2 max = rectTrans->GetRect().Max();
    // The rectangle is in the node's own space, so each corner goes through the node's transform
    // and scale before it is projected to the screen.
    const auto corner = [&](float x, float y) { return rectTrans->GetNode()->TransformPoint({x, y, 0}); };
    return ScreenRect({corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)}, {});
}

void MyNativeEditBox::SetRectNative(Ref<canvas::RectTransform> rectTrans) const {
    SetRect(InFractions(GetScreenRectFromRectTransform(rectTrans)));
}

void MyNativeEditBox::PrepareNativeEdit() {
    // The other steps of OnStart and the message handler use m_input unchecked, so this has to run
    // before them.
    m_input = GetComponent<canvas::InputField>();
    if (!m_input)
        RaiseNoInputField(Name());

    const Ref<canvas::Text> text = m_input->m_text_component;
    const Ref<canvas::RectTransform> rect = text->GetRectTransform();
    const std::string font = text->GetFont() ? text->GetFont()->Name() : "";
    // The font size is scaled from canvas units to the screen: a rectangle 100 units high that
    // covers 200 on screen turns size 20 into 40. Its height must not be 0. A missing or unnamed
    // font becomes Arial.
    mConfig = {
        .multiline = m_input->m_line_type != canvas::LineType::SingleLine,
        .textColor = text->GetColor(),
        .contentType = EnumName(m_input->m_content_type),
        .font = font.empty() ? "Arial" : font,
        .fontSize = GetScreenRectFromRectTransform(rect).height / rect->Size().y * static_cast<float>(text->FontSize()),
        .align = EnumName(text->GetAlignment()),
        .placeHolder = m_input->m_placeholder ? m_input->m_placeholder->GetText() : "",
    };
}

void MyNativeEditBox::OnStart() {
    Register({this, &MyNativeEditBox::OnPluginMessage});
    PrepareNativeEdit();
    const Ref<canvas::Text> text = m_input->m_text_component;
    CreateEdit(InFractions(GetScreenRectFromRectTransform(text->GetRectTransform())),
               {{"fontSize", mConfig.fontSize},
                {"contentType", mConfig.contentType},
                {"align", mConfig.align},
                {"withDoneButton", withDoneButton},
                {"placeHolder", mConfig.placeHolder},
                {"multiline", mConfig.multiline}});
    // The value, since the text component of a password field holds only stars.
    SendText(m_input->GetText());

    // Switched off only after their values were read, so that the canvas text does not show
    // beneath the native one. The input field still stores the text and passes on events.
    if (m_input->m_placeholder)
        m_input->m_placeholder->SetEnabled(false);
    text->SetEnabled(false);
    m_input->SetEnabled(false);
}

void MyNativeEditBox::OnPluginMessage(const Params& message) {
    const std::string name = message.Get("msg").ToString();
    if (name != "TextChange" && name != "TextEndEdit")
        return;
    const std::string text = message.Get("text").AsText();
    // The text is stored before the event fires, so a listener that reads the field finds the new
    // value.
    m_input->SetText(text);
    name == "TextChange" ? m_input->m_on_value_changed(text) : m_input->m_on_end_edit(text);
}

void MyNativeEditBox::OnUpdate() {
    // A frame with Backspace sends that key alone; text typed in the same frame is not looked at.
    if (engine::Input::GetKeyDown(engine::Key::Backspace))
        return ForceSendKeydown_Android("backspace");
    for (const char typed : engine::Input::TypedText())
        if (typed == '\n')
            ForceSendKeydown_Android("enter");
}

void MyNativeEditBox::ShowIfCreated(bool visible) const {
    if (bNativeEditCreated)
        SetVisible(visible);
}

}  // namespace kavo
