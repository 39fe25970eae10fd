#pragma once

#include "ui/controls/tabs/tab_group.h"
#include "ui/framework/windows/window_base.h"

namespace kavo {

/// The pop-up in which the player signs in, asks for a password-reset link, starts a new game or writes to support.
class AccountLoginPopCtl final : public WindowBaseCtl {
public:
    Routine action_open(Params param) override;
    Routine action_close(Params param) override;
    Routine action_can_login_btn(Params param);
    Routine action_can_submit_btn(Params param);
    void action_new_game_btn(Params param);
    void action_new_game_btn_callback();
    void action_help_btn(Params param);
    void action_help_btn_callback();
    void action_account_management_btn();
    void action_update_email(Params param);
    void action_checkbox_choose_small(Params param);

private:
    bool m_is_open = false;
};

/// Its two pages, whose buttons wake once their inputs show text.
class AccountLoginPopView final : public WindowBaseView {
public:
    void view_init(Params view_table) override;
    Routine view_open(Params view_table) override;
    Routine view_close(Params view_table) override;
    void SetLoginPage();
    void SetForgetPage();

private:
    void AddTabGroup();
    void SetViewDoc();
    void SetAccountLoginPage(const Params& view_table);
    void ShowPage(const char* name);
    bool ShowsText(const char* input) const;
    void LoginPageInputCallBack();
    void ForgetPageInputCallBack();

    TabGroup m_account_login_tab_group;
    TabGroup m_login_tab_group;
    TabGroup m_submit_tab_group;
    UITransform m_curr_page_trans;
};

}  // namespace kavo
