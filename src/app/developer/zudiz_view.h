#pragma once

#include "core/config/url_replace_model.h"
#include "ui/framework/windows/window_base.h"

namespace kavo {

/// The developer menu's view. It also applies the debug switches, which every opening turns off.
class ZUdizView final : public WindowBaseView {
public:
    static void Register();

    void view_init(Params view_table) override;
    Routine view_open(Params view_table) override;
    Routine view_close(Params view_table) override;

private:
    void view_check_version();
    /// Reveals the menu once "set_uid_btn" has been held for three seconds.
    Routine view_check_force_enter();
    void view_dev_platform_btn(Params view_table);
    void set_dev_type(Params view_table);
    void view_clear_uid_btn();
    void view_new_account_btn();

    template <BACKSTAGE_SELECT_TYPE Chosen>
    void Remember() {
        _select_type = Chosen;
    }
    template <size_t Index>
    void ApplySwitch();

    void ShowAccountMode();
    void SetProfileInfo();
    void HideOtherEnvironments();

    /// The environment that was chosen last in this process; a later opening offers only that one.
    static inline BACKSTAGE_SELECT_TYPE _select_type = BACKSTAGE_SELECT_TYPE::online;
};

}  // namespace kavo
