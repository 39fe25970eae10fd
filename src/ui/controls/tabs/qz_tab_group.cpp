/*
 * Shows the states whose name matches and hides the rest. Active and ActiveSelf both go through
 * Show, which also records the name, and differ in the function that switches a node. A click
 * travels from the bridge, when the node has one, to clickAction and changes no state by itself.
 */
#include "ui/controls/tabs/qz_tab_group.h"

#include "base/error.h"
#include "core/util/util_nodes.h"
#include "ui/controls/bridges/on_click_handle.h"
#include "ui/facade/rivo/layout.h"

namespace kavo {

void QZTabGroup::OnStart() {
    if (const Ref<OnClickHandle> bridge = GetComponent<OnClickHandle>())
        bridge->SetClickPreAction({this, &QZTabGroup::OnClicked});
}

void QZTabGroup::Active(std::string_view name) {
    Show(std::string(name), &Util::SetActive);
}

void QZTabGroup::ActiveSelf(std::string_view name) {
    Show(std::string(name), &Util::SetActiveSelf);
}

// Takes a copy of the name, since a caller may pass what ActiveTabName holds, which is overwritten
// before the comparison.
void QZTabGroup::Show(std::string name, void (*set_active)(Ref<Node>, bool)) {
    m_active_tab_name = "";
    for (const Ref<Node> state : m_trans_list) {
        const bool shown = state && state->Name() == name;
        set_active(state, shown);
        if (shown)
            m_active_tab_name = name;
    }
}

// Stores the name without showing it: "bag" becomes "bag_tab_status".
void QZTabGroup::SetEditorActiveName(std::string_view active_name) {
    m_editor_active_name =
        active_name.empty() ? At(m_trans_list, 0)->Name() : fmt::format("{}{}", active_name, kStateSuffix);
}

void QZTabGroup::UpdateTabGroup() {
    for (const Ref<Node> state : m_trans_list) {
        Active(state->Name());
        RIVO::UpdateView(GetNode());
    }
    // The loop leaves the last state shown, so the chosen one is put back and laid out.
    UseEditorActiveName();
    RIVO::UpdateView(GetNode());
}

}  // namespace kavo
