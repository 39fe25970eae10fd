#pragma once

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "ui/controls/tabs/qz_tab_group.h"

namespace kavo {

KAVO_ENUM(ButtonSoundType, Top, Side);

/// Buttons of which one is selected, at first the first. Each has a `QZTabGroup` with the states "selected_tab_status"
/// and "unselect_tab_status", and "x_group_btn" shows the page "x_tab_status" of the linked groups.
class QZButtonGroup final : public engine::Component {
public:
    /// Listens to the buttons and selects the first; only once.
    void Init();
    /// An unknown button is logged.
    void Click(std::string_view name);
    void Click(Ref<Node> button) { Click(button->Name()); }

    void OnEnable() override { Init(); }

    std::vector<Ref<Node>> m_trans_list;
    std::vector<Ref<QZTabGroup>> m_tab_group_list;
    /// For the scripts to interpret.
    ButtonSoundType sound_type = ButtonSoundType::Top;

private:
    OrderedMap<std::string, Ref<QZTabGroup>> m_btn_dict;
};

}  // namespace kavo
