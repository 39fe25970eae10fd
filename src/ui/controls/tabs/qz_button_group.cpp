/*
 * Turns a click into a selection: Init maps button names to their QZTabGroup and subscribes to
 * their clicks, and Click switches the buttons' looks and then the linked pages. The two call each
 * other, which ends because the map is filled before Init clicks the first button.
 */
#include "ui/controls/tabs/qz_button_group.h"

#include "base/console.h"
#include "base/error.h"
#include "base/text.h"

namespace kavo {

void QZButtonGroup::Init() {
    // A filled map means that the listeners are in place; a second pass would add them again.
    if (m_btn_dict.begin() != m_btn_dict.end() || m_trans_list.empty())
        return;
    for (const Ref<Node> button : m_trans_list) {
        QZTabGroup& states = Require(button->GetComponent<QZTabGroup>(), "the button's QZTabGroup");
        states.clickAction += {this, static_cast<void (QZButtonGroup::*)(Ref<Node>)>(&QZButtonGroup::Click)};
        m_btn_dict.Set(button->Name(), &states);
    }
    Click(m_trans_list.front());
}

void QZButtonGroup::Click(std::string_view name) {
    Init();
    if (!m_btn_dict.Contains(name))
        return console::LogError(fmt::format("[Error! not exist button group]{}>{}", Name(), name));
    // Scripts may have removed a button or a page; the rest still switch.
    for (const auto& [button, states] : m_btn_dict)
        if (states)
            states->Active(button == name ? "selected_tab_status" : "unselect_tab_status");
    // For "bag_group_btn" the pages are asked for "bag_tab_status".
    for (const Ref<QZTabGroup> pages : m_tab_group_list)
        if (pages)
            pages->Active(ReplaceAll(name, "_group_btn", QZTabGroup::kStateSuffix));
}

}  // namespace kavo
