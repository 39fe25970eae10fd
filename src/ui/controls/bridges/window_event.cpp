/*
 * Finds the window that a touched widget belongs to, and derives the event's key, form data and
 * log text from that pair. The constructor is private, so the pair comes from From, and the other
 * methods rely on what it ensures: the widget lies at or below the window.
 */
#include "ui/controls/bridges/window_event.h"

#include "base/regex.h"
#include "base/text.h"
#include "core/bus/msg_manager.h"
#include "core/config/const.h"
#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "net/log/log_manager.h"
#include "platform/sdk/crash_reports.h"
#include "ui/framework/windows/form.h"
#include "ui/framework/windows/view_base.h"

namespace kavo {
namespace {

constexpr std::string_view kWindowSuffix = "_uiwindow";
constexpr std::string_view kSceneSuffix = "_scene";

}  // namespace

std::optional<WindowEvent> WindowEvent::From(Ref<Node> widget) {
    for (Ref<Node> node = widget; node; node = node->Parent())
        if (node->Name().ends_with(kWindowSuffix) || node->Name().ends_with(kSceneSuffix))
            return WindowEvent(widget, node);
    Debuger::LogError("uiwindow not exist!");
    return std::nullopt;
}

bool WindowEvent::HasScriptView() const {
    return static_cast<bool>(m_window->GetComponent<ViewBaseLua>());
}

bool WindowEvent::IsScene() const {
    return m_window->Name().ends_with(kSceneSuffix);
}

std::string WindowEvent::Key(std::string_view action) const {
    // A window "shop_uiwindow" and the action "action_press_buy" give "shop:action_press_buy".
    return MsgHelper::Action(ReplaceAll(m_window->Name(), IsScene() ? kSceneSuffix : kWindowSuffix, ""), action);
}

std::string WindowEvent::StrippedKey(std::string_view action) const {
    // Matches from a "[" to the next "]", so "action_press_item[3]" becomes "action_press_item".
    static const Regex kBracketed(R"(\[[^\]]*\])");
    return kBracketed.Replace(Key(action), "");
}

void WindowEvent::AddFormFields(const Params& payload, RepeatedKey repeated) const {
    // The bound is the window's parent, so the window's own form is read too, and last. For a
    // window at the root the parent is null, and the loop still ends there.
    for (Ref<Node> node = m_widget; node != m_window->Parent(); node = node->Parent()) {
        if (!node->GetComponent<Form>())
            continue;
        for (const Ref<FormParam> field : Util::GetAllWidget<FormParam>(node)) {
            const std::string key = field->ParamKey();
            if (repeated == RepeatedKey::Report && payload.Contains(key))
                Debuger::LogError("[FormParam exist].");
            payload.Set(key, field->ParamValue());
            // Never the value, which may be a password.
            Debuger::LogWarning(key);
        }
    }
}

void WindowEvent::ReportTap() const {
    if (!Const::State().INIT_REQUEST_OVER)
        return;
    // The widget's path begins with the window's, so the cut leaves only the part below the
    // window, which is then put after the window's name.
    const std::string path = m_window->Name() + m_widget->Path().substr(m_window->Path().size());
    const std::string text = "click_button:" + path;
    LogManager::CBLog(CB_LOG_TYPE::OTHER, text);
    sdk::CrashReports::LogWarning(text);
}

}  // namespace kavo
