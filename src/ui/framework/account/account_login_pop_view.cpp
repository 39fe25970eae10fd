/*
 * Runs a pop-up with two pages, a login form and a form that asks only for an e-mail, and shows
 * one of them at a time through a tab group. Initialisation comes first: it prepares the nodes and
 * fills the tab groups that everything later selects from by name. Each opening then writes the
 * captions and picks a page from "page_state". While the player types, the input callbacks swap
 * the page's button between its usable and its unusable form. Registration at the end ties button
 * names to the controller's actions and to this view's page changes.
 */
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/config/login_model.h"
#include "platform/engine/class_registry.h"
#include "platform/widgets/input_field.h"
#include "ui/facade/rivo/inputs.h"
#include "ui/framework/account/account_login_model.h"
#include "ui/framework/account/account_login_pop.h"
#include "ui/framework/bindings.h"
#include "ui/framework/plugins/plugin_manager.h"

namespace kavo {
namespace {

// Added to LAYER_BASIC for the login page only. The privacy window adds 500 to the same base and
// so gets the greater depth.
constexpr int32_t kDepthAboveBasic = 100;

/// A text of the account document, and its label below the page's "pop_window_frame".
using Caption = std::pair<int32_t, const char*>;

// The login button exists twice, once for each tab of "login_tab_group", so 62015 is written to
// both labels. Otherwise the caption would change as the button switches form.
constexpr Caption kLoginCaptions[] = {
    {62017, "title_lb"},
    {62006, "login_info_root/email_input_root/email_desc_lb"},
    {62008, "login_info_root/password_input_root/password_desc_lb"},
    {62016, "login_info_root/forget_btn/forget_lb"},
    {62015, "login_info_root/login_tab_group/can_login_tab_status/can_login_btn/login_lb"},
    {62015, "login_info_root/login_tab_group/cant_login_tab_status/login_lb"},
    {62017, "new_game_btn/new_game_lb"},
    {62018, "help_btn/help_lb"},
};

constexpr Caption kForgetCaptions[] = {
    {62016, "window_title_desc"},
    {62053, "forget_info_root/submit_tab_group/can_submit_tab_status/can_submit_btn/submit_lb"},
    {62053, "forget_info_root/submit_tab_group/cant_submit_tab_status/submit_lb"},
    {62051, "forget_info_root/forget_desc_lb"},
};

}  // namespace

void AccountLoginPopView::view_init(Params) {
    m_ui_container.Prepare(
        {"login_page", "forget_page", "login_info_root", "forget_info_root", "login_tab_group", "submit_tab_group"});
    // Needs the prepared container, because the tabs are looked up in it.
    AddTabGroup();
}

void AccountLoginPopView::AddTabGroup() {
    // SetTab is later called with these same node names, so renaming a node means changing both
    // places.
    const auto fill = [this](TabGroup& group, std::initializer_list<const char*> tabs) {
        for (const char* tab : tabs)
            group.AddTab(m_ui_container[tab].transform());
    };
    fill(m_account_login_tab_group, {"login_page", "forget_page"});
    fill(m_login_tab_group, {"can_login_tab_status", "cant_login_tab_status"});
    fill(m_submit_tab_group, {"can_submit_tab_status", "cant_submit_tab_status"});

    // Both inputs share one callback because the login button depends on both. They are reached
    // through their page, since "email_input" exists on each page.
    for (const char* input : {"email_input", "password_input"})
        m_ui_container["login_page"][input].AddInputChange({this, &AccountLoginPopView::LoginPageInputCallBack});
    m_ui_container["forget_page"]["email_input"].AddInputChange({this, &AccountLoginPopView::ForgetPageInputCallBack});
}

Routine AccountLoginPopView::view_open(Params view_table) {
    // Undoes the last closing, whose tween would otherwise leave the window shrunk or hide it again.
    PlayWindowTween(true);
    SetViewDoc();
    SetAccountLoginPage(view_table);
    co_return;
}

void AccountLoginPopView::SetViewDoc() {
    for (const auto& [id, path] : kLoginCaptions)
        SetSelfText(LoginModel::GetLoginAccountLabel(id), std::string("login_page/pop_window_frame/") + path);
    for (const auto& [id, path] : kForgetCaptions)
        SetSelfText(LoginModel::GetLoginAccountLabel(id), std::string("forget_page/pop_window_frame/") + path);
}

void AccountLoginPopView::SetAccountLoginPage(const Params& view_table) {
    const auto page = view_table.Get("page_state").To<ACCOUNT_PAGE_TYPE>();
    // With a LAYER_BASIC of 200, the login page would open at depth 300, and another page state at
    // 0. The page buttons call SetLoginPage and SetForgetPage directly, so switching pages keeps
    // the depth chosen at the opening.
    SetWindowDepth(page == ACCOUNT_PAGE_TYPE::LOGIN_PAGE_TYPE ? Const::State().LAYER_BASIC + kDepthAboveBasic : 0);
    // A state that is neither of the two leaves the page and its inputs as they were.
    if (page == ACCOUNT_PAGE_TYPE::LOGIN_PAGE_TYPE)
        SetLoginPage();
    else if (page == ACCOUNT_PAGE_TYPE::FORGET_PAGE_TYPE)
        SetForgetPage();
}

void AccountLoginPopView::ShowPage(const char* name) {
    m_account_login_tab_group.SetTab(name);
    // ShowsText reads the inputs below this node, so it has to follow each page change.
    m_curr_page_trans = m_ui_container[name];
}

void AccountLoginPopView::SetLoginPage() {
    ShowPage("login_page");
    RIVO::SetInputText(ConfigUtil::GetStringField(ConfigType::AccountUsername),
                       m_curr_page_trans["email_input"].transform());
    // The e-mail is filled in from the configuration, but the password has to be typed at each
    // showing.
    m_curr_page_trans["password_input"].input()->SetValue("");
    // An empty password means the form cannot be complete, whatever the e-mail holds. Set after
    // both values, so that this choice stands even if changing them runs the input callback.
    m_login_tab_group.SetTab("cant_login_tab_status");
}

void AccountLoginPopView::SetForgetPage() {
    ShowPage("forget_page");
    m_curr_page_trans["email_input"].input()->SetValue("");
    m_submit_tab_group.SetTab("cant_submit_tab_status");
}

// Looks at the label inside the input, on the current page only. The same name "email_input"
// therefore means a different field after ShowPage.
bool AccountLoginPopView::ShowsText(const char* input) const {
    return !m_curr_page_trans[input]["input_lb"].text().empty();
}

void AccountLoginPopView::LoginPageInputCallBack() {
    // An e-mail with an empty password, or the reverse, keeps the unusable button.
    const bool complete = ShowsText("email_input") && ShowsText("password_input");
    m_login_tab_group.SetTab(complete ? "can_login_tab_status" : "cant_login_tab_status");
}

void AccountLoginPopView::ForgetPageInputCallBack() {
    m_submit_tab_group.SetTab(ShowsText("email_input") ? "can_submit_tab_status" : "cant_submit_tab_status");
}

Routine AccountLoginPopView::view_close(Params) {
    // A closing tween hides the window itself; a false result leaves that to this method.
    if (!PlayWindowTween(false))
        GetNode()->SetActive(false);
    co_return;
}

void RegisterAccountLoginWindow() {
    using Ctl = AccountLoginPopCtl;
    // The plugin "AccountLoginPop" looks for its class under this name when it is registered, and
    // logs an error if it is not defined.
    PluginManager::DefineClass("AccountLoginPopCtl");
    // Actions bound to JustRender need no work from the controller; the page change happens in the
    // view method of the matching name, as with "view_forget_btn".
    engine::RegisterClass<Ctl, WindowBaseCtl>("AccountLoginPopCtl")
        .Method("action_can_login_btn", &Ctl::action_can_login_btn)
        .Method("action_forget_btn", &Ctl::JustRender)
        .Method("action_new_game_btn", &Ctl::action_new_game_btn)
        .Method("action_new_game_btn_callback", &Ctl::action_new_game_btn_callback)
        .Method("action_help_btn", &Ctl::action_help_btn)
        .Method("action_help_btn_callback", &Ctl::action_help_btn_callback)
        .Method("action_can_submit_btn", &Ctl::action_can_submit_btn)
        .Method("action_can_submit_callback", &Ctl::JustRender)
        .Method("action_close_btn", &Ctl::JustRender)
        .Method("action_account_management_btn", &Ctl::action_account_management_btn)
        .Method("action_update_email", &Ctl::action_update_email)
        .Method("action_checkbox_choose_small", &Ctl::action_checkbox_choose_small);
    // The close button returns to the login page and does not close the window.
    engine::RegisterClass<AccountLoginPopView, WindowBaseView>("AccountLoginPopView")
        .Method("view_forget_btn", &AccountLoginPopView::SetForgetPage)
        .Method("view_close_btn", &AccountLoginPopView::SetLoginPage)
        .Method("view_can_submit_callback", &AccountLoginPopView::SetLoginPage);
}

}  // namespace kavo
