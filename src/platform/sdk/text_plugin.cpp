/*
 * Keeps text fields on behalf of registered receivers, draws them, and feeds them from the
 * keyboard. A receiver sends requests through Send and gets its answer at once; news such as
 * changed text goes the other way, through g_outbox, which OnUpdate empties. At most one field has
 * the focus, and typing goes to that one. Register has to come first, as its number identifies the
 * sender and its field.
 */
#include "platform/sdk/text_plugin.h"

#include <map>

#include "base/console.h"
#include "base/utf16.h"
#include "platform/engine/device.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/input/input.h"
#include "platform/sdk/call_record.h"

namespace kavo::sdk::TextPlugin {
namespace {

namespace Input = engine::Input;

struct Field {
    std::string Shown() const {
        // One star per UTF-16 unit, so a character outside the basic plane shows as two.
        return m_is_secret ? std::string(static_cast<size_t>(Utf16Length(m_text)), '*') : m_text;
    }

    std::string m_text;
    /// In pixels from the top left.
    Rect m_rect;
    engine::Gui::Style m_style;
    bool m_is_secret = false;
    bool m_multiline = false;
    bool m_visible = true;
};

// Register counts up before it assigns, so real receivers start at 1.
constexpr int32_t kNobody = 0;

std::map<int32_t, Delegate<void(Params)>> g_receivers;
std::map<int32_t, Field> g_fields;
std::vector<std::pair<int32_t, Params>> g_outbox;
int32_t g_last_receiver = kNobody;
int32_t g_focused = kNobody;
int32_t g_keyboard_height = 0;
std::string g_refused;

void Tell(int32_t receiver, const Params& message) {
    g_outbox.emplace_back(receiver, message);
}

// Tells the field that loses the focus its final text. Moving to the field that already has it
// sends nothing, and neither does leaving kNobody, which has no field.
void MoveFocus(int32_t receiver) {
    const auto previous = g_fields.find(std::exchange(g_focused, receiver));
    if (previous != g_fields.end() && previous->first != receiver)
        Tell(previous->first, {{"msg", "TextEndEdit"}, {"text", previous->second.m_text}});
}

// Positions and sizes arrive as fractions of the screen: an x of 0.25 on a width of 1920 is 480
// pixels.
Rect ReadRect(const Params& message) {
    const auto pixels = [&](const char* name, int32_t whole) {
        return message.Get(name).To<float>() * static_cast<float>(whole);
    };
    const auto [width, height] = engine::Screen::CurrentResolution();
    return {pixels("x", width), pixels("y", height), pixels("width", width), pixels("height", height)};
}

Field ReadField(const Params& message) {
    const auto color = [&](char channel) { return message.Get(std::string("textColor_") + channel).To<float>(); };
    const std::string content_type = message.Get("contentType").AsText();
    return {.m_rect = ReadRect(message),
            .m_style = {Truncate(message.Get("fontSize").AsNumber()), {color('r'), color('g'), color('b'), color('a')}},
            .m_is_secret = content_type == "Password" || content_type == "Pin",
            .m_multiline = message.Get("multiline").AsBool()};
}

Field& FieldOf(int32_t receiver) {
    const auto found = g_fields.find(receiver);
    if (found == g_fields.end())
        throw MissingObjectError("the receiver has no text field");
    return found->second;
}

void RemoveField(int32_t receiver) {
    g_fields.erase(receiver);
    // A focus left on a removed field would make FieldOf raise at the next update.
    if (g_focused == receiver)
        g_focused = kNobody;
}

/// Keys that a receiver forwards need no action, since the fields read the keyboard themselves.
void Serve(int32_t sender, const std::string& request, const Params& message, const Params& answer) {
    if (request == g_refused)
        throw Error(request + " is refused");
    if (request == "CreateEdit")
        g_fields[sender] = ReadField(message);
    else if (request == "RemoveEdit")
        RemoveField(sender);
    else if (request == "SetText")
        FieldOf(sender).m_text = message.Get("text").AsText();
    else if (request == "GetText")
        answer.Set("text", FieldOf(sender).m_text);
    else if (request == "SetRect")
        FieldOf(sender).m_rect = ReadRect(message);
    else if (request == "SetVisible")
        FieldOf(sender).m_visible = message.Get("isVisible").AsBool();
    else if (request == "GetKeyBoardHeight")
        answer.Set("height", g_keyboard_height);
    else if (request == "SetFocus" && message.Get("isFocus").AsBool() && FieldOf(sender).m_visible)
        MoveFocus(sender);
    else if (request == "SetFocus" && g_focused == sender)
        MoveFocus(kNobody);
}

void Record(int32_t sender, const Params& message) {
    // Setters work on a const Params, so the changes below go to a copy and leave the sender's
    // message as it was.
    const Params recorded = message.Copy();
    recorded.Set("senderId", sender);
    // What the player types may be a password.
    recorded.Remove("text");
    RecordCall("text_plugin", message.Get("msg").AsText(), {recorded});
}

// The pointer counts up from the bottom and the fields down from the top: on a height of 1080, a
// pointer at 1000 is at 80. Where fields overlap, the lowest receiver number wins.
int32_t FieldUnderPointer() {
    const Vector2 pointer = Input::MousePosition();
    for (const auto& [receiver, field] : g_fields)
        if (field.m_visible &&
            field.m_rect.Contains({pointer.x, static_cast<float>(engine::Screen::Height()) - pointer.y}))
            return receiver;
    return kNobody;
}

// Finds where the last code point starts by walking from the front: for "aé", three bytes, `last`
// goes from 0 to 1 and one byte remains. Empty text stays empty.
void EraseLast(std::string& text) {
    size_t last = 0;
    for (std::string_view rest = text; !rest.empty(); TakeCodePoint(rest))
        last = text.size() - rest.size();
    text.resize(last);
}

// A line break ends the input of a single-line field, and what was typed after it is dropped. The
// text is compared as a whole, so a letter that is erased in the same frame causes no TextChange.
void TakeTyping(Field& field) {
    const std::string before = field.m_text;
    bool done = false;
    for (std::string_view typed = Input::TypedText(); !typed.empty() && !done;) {
        const char32_t character = TakeCodePoint(typed);
        if (character == '\b')
            EraseLast(field.m_text);
        else if (character == '\n' && !field.m_multiline)
            done = true;
        else
            AppendCodePoint(field.m_text, character);
    }
    if (field.m_text != before)
        Tell(g_focused, {{"msg", "TextChange"}, {"text", field.m_text}});
    if (done)
        Tell(g_focused, {{"msg", "KeyBoardClickDone"}});
    if (done || Input::GetKeyDown(engine::Key::Escape))
        MoveFocus(kNobody);
}

}  // namespace

void PluginMsgHandler::OnUpdate() {
    if (Input::GetMouseButtonDown(0))
        MoveFocus(FieldUnderPointer());
    if (g_focused != kNobody)
        TakeTyping(FieldOf(g_focused));

    // Swapping the outbox out first lets a receiver send requests meanwhile; messages they cause
    // wait for the next update. One for a receiver that has since unregistered is dropped.
    for (const auto& [receiver, message] : std::exchange(g_outbox, {}))
        if (const auto found = g_receivers.find(receiver); found != g_receivers.end())
            console::Guarded([&] { found->second(message); });
}

void PluginMsgHandler::OnGui() {
    for (const auto& [receiver, field] : g_fields)
        if (field.m_visible)
            engine::Gui::Label(field.m_rect, field.Shown() + (receiver == g_focused ? "|" : ""), field.m_style);
}

int32_t Register(Delegate<void(Params)> receiver) {
    g_receivers[++g_last_receiver] = std::move(receiver);
    return g_last_receiver;
}

void Unregister(int32_t receiver) {
    RemoveField(receiver);
    g_receivers.erase(receiver);
}

Params Send(int32_t sender, const Params& message) {
    // Recorded before it is served, so refused and failing requests appear too.
    Record(sender, message);
    const Params answer{{"bError", false}, {"strError", ""}};
    try {
        Serve(sender, message.Get("msg").AsText(), message, answer);
    } catch (const Error& error) {
        answer.Set("bError", true);
        answer.Set("strError", error.Message());
    }
    return answer;
}

void LogError(const std::string& text) {
    console::LogError(text);
}

void SetKeyboardShown(bool shown) {
    onShowKeyboard(shown, g_keyboard_height);
}

int32_t KeyboardHeight() {
    return g_keyboard_height;
}

void HideKeyboard() {
    MoveFocus(kNobody);
}

void Inject::KeyboardHeightChange(int32_t height) {
    g_keyboard_height = height;
    // The message carries no height; the receiver asks with GetKeyBoardHeight. Without a focused
    // field it goes to kNobody and is dropped on delivery.
    Tell(g_focused, {{"msg", "KeyBoardHeightChange"}});
}

void Inject::Refuse(std::string request) {
    g_refused = std::move(request);
}

}  // namespace kavo::sdk::TextPlugin
