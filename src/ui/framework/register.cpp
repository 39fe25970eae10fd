/*
 * Installs the hooks through which the resource and network code reach this framework, then
 * registers its plugin classes, windows and tutorial bindings.
 */
#include "ui/framework/register.h"

#include "net/request/net_req.h"
#include "resources/facade/interface_hooks.h"
#include "ui/framework/account/account_util.h"
#include "ui/framework/bindings.h"
#include "ui/framework/plugins/game_plugin.h"
#include "ui/framework/windows/view_base.h"

namespace kavo {

void RegisterFramework(script::Module& lua) {
    // A node that already has a ViewBaseLua keeps it and gets no second one.
    InterfaceHooks::s_make_view = [](Ref<Node> view) { view->GetOrAddComponent<ViewBaseLua>(); };
    s_header_ids.m_account_rid = AccountUtil::AccountRid;
    GamePlugin::DefineClasses();
    RegisterWindows(lua);
    RegisterAccountLoginWindow();
    RegisterPrivacyWindow();
    BTGuide::RegisterTutorial(lua);
}

}  // namespace kavo
