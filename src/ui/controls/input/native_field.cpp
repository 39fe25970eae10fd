/*
 * Turns calls into messages for the text plugin and reads its answers. Register obtains the
 * receiver number that Send passes with each request, so it comes before any other request and
 * Unregister comes last. CreateEdit and RemoveNative keep bNativeEditCreated in step with the
 * field's life. The geometry helpers work in a chain: ScreenRect turns world corners into pixels,
 * and InFractions turns those into the shares of the screen that CreateEdit and SetRect send.
 */
#include "ui/controls/input/native_field.h"

#include <fmt/format.h>

#include "base/console.h"
#include "platform/engine/device.h"
#include "platform/engine/render/camera.h"
#include "platform/sdk/text_plugin.h"

namespace kavo {
namespace {

// Set works on a const Params, so `message` is changed although it is passed as const.
void Append(const Params& message, const Params& members) {
    for (const auto& [name, value] : members.Entries())
        message.Set(name, value);
}

Params AreaMembers(const Rect& area) {
    return {{"x", area.x}, {"y", area.y}, {"width", area.width}, {"height", area.height}};
}

// The name "textColor" gives the four members textColor_r, textColor_g, textColor_b and
// textColor_a.
Params ColorMembers(const std::string& name, const Color& color) {
    return {{name + "_r", color.r}, {name + "_g", color.g}, {name + "_b", color.b}, {name + "_a", color.a}};
}

}  // namespace

void NativeField::Register(Delegate<void(Params)> handler) {
    if (m_receiver == 0)
        m_receiver = sdk::TextPlugin::Register(std::move(handler));
}

void NativeField::Unregister() {
    // The number is zeroed in the same step, so a later Register takes effect again.
    sdk::TextPlugin::Unregister(std::exchange(m_receiver, 0));
}

Params NativeField::Send(const char* request, const Params& members) const {
    const Params message{{"msg", request}};
    Append(message, members);
    return sdk::TextPlugin::Send(m_receiver, message);
}

bool NativeField::CheckErrorJsonRet(const Params& jsonRet) {
    const bool failed = jsonRet.Get("bError").AsBool();
    if (failed)
        sdk::TextPlugin::LogError("NativeEditbox error " + jsonRet.Get("strError").ToString());
    return failed;
}

void NativeField::CreateEdit(const Rect& area, const Params& members) {
    const Params all = AreaMembers(area);
    Append(all, ColorMembers("textColor", mConfig.textColor));
    Append(all, ColorMembers("backColor", mConfig.backColor));
    all.Set("font", mConfig.font);
    Append(all, members);
    // An error answer leaves the flag false, so owners that check it will not try to show a field
    // that was not created.
    bNativeEditCreated = !CheckErrorJsonRet(Send("CreateEdit", all));
}

void NativeField::RemoveNative() {
    // Sent even if no field was created, and the answer is not checked.
    Send("RemoveEdit");
    bNativeEditCreated = false;
}

void NativeField::SendText(const std::string& text) const {
    Send("SetText", {{"text", text}});
}

std::string NativeField::GetTextNative() const {
    const Params answer = Send("GetText");
    if (CheckErrorJsonRet(answer))
        return "";
    std::string text = answer.Get("text").AsText();
    // The text of secret fields is left out of the log but still returned to the caller.
    const bool is_secret = mConfig.contentType == "Password" || mConfig.contentType == "Pin";
    console::Log("GetTextNative " + (is_secret ? "" : text));
    return text;
}

void NativeField::SetRect(const Rect& area) const {
    Send("SetRect", AreaMembers(area));
}

void NativeField::SetFocusNative(bool bFocus) const {
    Send("SetFocus", {{"isFocus", bFocus}});
}

void NativeField::SetVisible(bool bVisible) const {
    Send("SetVisible", {{"isVisible", bVisible}});
}

void NativeField::ForceSendKeydown_Android(const std::string& key) const {
    Send("AndroidKeyDown", {{"key", key}});
}

void NativeField::RaiseNoInputField(const std::string& node_name) {
    console::LogError(fmt::format("No InputField found {} NativeEditBox Error", node_name));
    throw MissingObjectError(fmt::format("\"{}\" has no input field", node_name));
}

Rect NativeField::ScreenRect(const std::array<Vector3, 4>& corners, Ref<engine::Camera> camera) {
    // Starting from infinity, the first corner sets both bounds. The result is the upright box
    // around the corners, even for a rotated widget.
    Vector2 min(std::numeric_limits<float>::infinity());
    Vector2 max = -min;
    for (const Vector3& corner : corners) {
        const Vector2 point(camera ? camera->WorldToScreenPoint(corner) : corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Rect rect = Rect::FromMinMax(min, max);
    // Screen points count y from the bottom, so the top edge is max.y. With a height of 1000 and
    // max.y of 900, the rectangle starts at 100.
    rect.y = static_cast<float>(engine::Screen::Height()) - max.y;
    return rect;
}

Rect NativeField::InFractions(const Rect& screen_rect) {
    const Vector2 screen(engine::Screen::Width(), engine::Screen::Height());
    return {screen_rect.x / screen.x, screen_rect.y / screen.y, screen_rect.width / screen.x,
            screen_rect.height / screen.y};
}

}  // namespace kavo
