/*
 * Passes the scripts' changes on to the account, configuration and login models; nothing is kept
 * here.
 */
#include "app/qz_util/account.h"

#include "core/config/config_util.h"
#include "core/config/login_model.h"
#include "ui/framework/account/account_login_model.h"
#include "ui/framework/account/account_util.h"

namespace kavo::QZUtil {

void ModifyAccountField(std::string_view email, std::string_view password) {
    AccountUtil::ModifyAccountField(email, password, /*need_enc=*/true);
}

void ModifyField(std::string_view key, int32_t value) {
    ConfigUtil::ModifyField(key, JSONObject(value));
}

void ModifyField(std::string_view key, std::string_view value) {
    // `JSONObject` built straight from text parses it, so `StringJson` is needed to store the text
    // itself: "12" stays a string and does not become a number.
    ConfigUtil::ModifyField(key, JSONObject::StringJson(value));
}

void SetNewAccountInfo(bool is_new_account, int32_t server_id, int32_t province_id) {
    // The three belong together and are overwritten as a set.
    AccountLoginModel::IsNewAccount = is_new_account;
    AccountLoginModel::NewAccountSid = server_id;
    AccountLoginModel::NewAccountPid = province_id;
}

void SetAccountNewGame(bool is_new_game) {
    AccountLoginModel::AccountNewGame = is_new_game;
}

void SetAccUid(int32_t uid) {
    AccountLoginModel::AccUid = uid;
}

void UpdateIsFinishedLogin() {
    // Only ever sets the flag; nothing here clears it.
    LoginModel::IsFinishedLogin = true;
}

}  // namespace kavo::QZUtil
