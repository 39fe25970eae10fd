#pragma once

#include <optional>

#include "platform/engine/component.h"

namespace kavo {

/// The visual states or pages of a node, of which one is shown, by name.
class QZTabGroup final : public engine::Component {
public:
    static constexpr std::string_view kStateSuffix = "_tab_status";

    /// Shows the state with all below it. A name that no state has hides them all.
    void Active(std::string_view name);
    /// The same, leaving the nodes below the states as they are.
    void ActiveSelf(std::string_view name);
    /// None before the first choice, and empty when no state had the name.
    const std::optional<std::string>& ActiveTabName() const { return m_active_tab_name; }

    void OnClicked() { clickAction(GetNode()); }

    /// Takes the name without its suffix; an empty one picks the first state.
    void SetEditorActiveName(std::string_view active_name);
    void UseEditorActiveName() { Active(m_editor_active_name); }
    /// Lays out each page while it is shown, and ends on the editor's state.
    void UpdateTabGroup();

    void OnStart() override;

    std::vector<Ref<Node>> m_trans_list;
    /// Hears of a click on this node before the window does.
    Delegate<void(Ref<Node>)> clickAction;
    std::string m_editor_active_name;
    /// A controller chooses the state.
    bool m_under_controller = false;

private:
    void Show(std::string name, void (*set_active)(Ref<Node>, bool));

    std::optional<std::string> m_active_tab_name;
};

}  // namespace kavo
