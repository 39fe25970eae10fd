#pragma once

#include <cstdint>
#include <string_view>

/// What the scripts change of the stored account, the local configuration and the login state.
namespace kavo::QZUtil {

/// Takes the password as it was typed.
void ModifyAccountField(std::string_view email, std::string_view password);

/// The local configuration is saved at once.
void ModifyField(std::string_view key, int32_t value);
void ModifyField(std::string_view key, std::string_view value);

/// The next "init" request carries these.
void SetNewAccountInfo(bool is_new_account, int32_t server_id, int32_t province_id);
void SetAccountNewGame(bool is_new_game);
void SetAccUid(int32_t uid);

/// Lets the loading sequence go on.
void UpdateIsFinishedLogin();

}  // namespace kavo::QZUtil
