/*
 * Connects the controls to the rest of the program at start-up: it fills the icon hooks of the
 * resource layer, runs each group's registration, and sets the default emoji provider.
 */
#include "ui/controls/register.h"

#include "resources/facade/interface_hooks.h"
#include "ui/controls/bindings.h"
#include "ui/controls/emoji/default_emoji_provider.h"
#include "ui/controls/icons/icon_ctrl.h"

namespace kavo {

void RegisterControls(script::Module& lua) {
    // The result tells whether the node has a QZIcon at all; if it has none, `wanted` keeps what
    // the caller put there.
    InterfaceHooks::s_wanted_icon = [](Ref<Node> node, std::string& wanted) {
        const Ref<QZIcon> icon = node->GetComponent<QZIcon>();
        if (icon)
            wanted = icon->m_icon_name;
        return static_cast<bool>(icon);
    };
    InterfaceHooks::s_icons_init = IconCtrl::Init;
    InterfaceHooks::s_icons_uninit = IconCtrl::UnInit;
    InterfaceHooks::s_load_icon = IconCtrl::LoadIcon;
    RegisterBridges(lua);
    RegisterTabs(lua);
    RegisterIcons(lua);
    RegisterItemPools(lua);
    RegisterScrollViews(lua);
    RegisterListViews(lua);
    RegisterComposites(lua);
    RegisterProgressBars(lua);
    RegisterTweenComponents(lua);
    RegisterAnimations(lua);
    RegisterPreviews(lua);
    RegisterTextInput();
    widgets::SetDefaultEmojiProvider(DefaultEmojiProvider::instance);
}

}  // namespace kavo
