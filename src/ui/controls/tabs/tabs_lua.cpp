/*
 * Registers the tab components with the class registry, and QZButtonGroup and its sound enum with
 * the script module too.
 */
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "ui/controls/bindings.h"
#include "ui/controls/tabs/button_animator.h"
#include "ui/controls/tabs/qz_button_group.h"
#include "ui/controls/tabs/tab_group.h"

namespace kavo {

void RegisterTabs(script::Module& lua) {
    // clickAction and the shown name are not registered; listeners and Show fill them at run time.
    engine::RegisterClass<QZTabGroup>("QZTabGroup")
        .Field("m_trans_list", &QZTabGroup::m_trans_list)
        .Field("m_editor_active_name", &QZTabGroup::m_editor_active_name)
        .Field("m_under_controller", &QZTabGroup::m_under_controller);
    engine::RegisterClass<QZButtonGroup>("QZButtonGroup")
        .Field("m_trans_list", &QZButtonGroup::m_trans_list)
        .Field("m_tab_group_list", &QZButtonGroup::m_tab_group_list)
        .Field("sound_type", &QZButtonGroup::sound_type);
    engine::RegisterClass<TabGroupComponent>("TabGroupComponent").Field("m_tab", &TabGroupComponent::m_tab);
    // No fields: the template path and the state name are constants of the class.
    engine::RegisterClass<ButtonAnimator>("ButtonAnimator");

    lua.Enum<ButtonSoundType>("ButtonSoundType");
    // Click is overloaded, and Pick selects the form that takes a button's name.
    lua.Class<QZButtonGroup, engine::Component>("QZButtonGroup")
        .Field("sound_type", &QZButtonGroup::sound_type)
        .Method("Click", script::Pick<std::string_view>(&QZButtonGroup::Click));
}

}  // namespace kavo
