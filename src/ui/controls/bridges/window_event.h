#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/fwd.h"

namespace kavo {

/// An event on a widget, on its way to the window that owns it: the nearest node at or above the widget whose name
/// ends with "_uiwindow" or "_scene".
class WindowEvent {
public:
    enum class RepeatedKey { Replace, Report };

    /// Logs and gives nothing for a widget outside every window.
    static std::optional<WindowEvent> From(Ref<Node> widget);

    bool HasScriptView() const;
    bool IsScene() const;

    /// "<plugin>:<action>".
    std::string Key(std::string_view action) const;
    /// The same without anything in square brackets.
    std::string StrippedKey(std::string_view action) const;

    /// Adds the fields of each form from the widget up to the window, so that outer ones win.
    void AddFormFields(const Params& payload, RepeatedKey repeated) const;
    /// Tells the analytics and the crash reports of the tap, once the player is known.
    void ReportTap() const;

private:
    WindowEvent(Ref<Node> widget, Ref<Node> window) : m_widget(widget), m_window(window) {}

    Ref<Node> m_widget;
    Ref<Node> m_window;
};

}  // namespace kavo
