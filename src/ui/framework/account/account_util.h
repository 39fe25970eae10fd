#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavo {

/// One remembered account.
struct AccountInfo {
    std::string m_icon_name;
    std::string m_player_name;
    std::string m_email;
    std::string m_server_name;
    /// Enciphered in the file, not here.
    std::string m_password;
};

/// The player's e-mail account on this device, kept in the local configuration. Missing members read as empty.
namespace AccountUtil {

/// Cached until the account is changed or cleared; a restart keeps the cache. The password is the login digest.
std::string AccountEmail();
std::string AccountPassword();
std::string AccountRid();
int64_t AccointRegistTime();

/// From the configuration, past the cache.
std::string GetAccountEmail();
std::string GetAccountPassword();
std::string GetAccountRid();
int64_t GetAccountRegistTime();
bool HaveAccount();

/// Whether the login form remembers the e-mail.
bool IsSaveAccount();
void ModifyIsSaveAccount(bool value);
/// The server no longer accepts the stored account; loading waits in the login pop-up while this holds.
bool IsAccountReplace();
void ModifyAccountReplaceField(bool is_account_change);

/// Sets the cache only.
void UpdateAccount(std::string email, std::string password, std::string rid, int64_t register_time);
/// Stores a new account. With `need_enc` the password is the typed one, otherwise its stored form.
void ModifyAccountField(std::string_view email, std::string_view password, bool need_enc);
void ClearAccount();
/// Clears the account and marks it as replaced.
void ReplaceAccount();

/// The remembered accounts, most recent first, loaded on first use. Until then the three editors do nothing.
std::vector<AccountInfo>& Account_Info();
std::vector<AccountInfo> GetAccountInfo();
/// Moves the e-mail's entry to the front, without saving.
void UpdateAccountInfo(int32_t index, std::string email, std::string password, std::string player_name,
                       std::string server_name, std::string icon_name);
/// Removes the entries at these ascending positions, and saves.
void ModifyAccountInfo(const std::vector<int32_t>& index_list);
void SetAccountInfoConfig();

}  // namespace AccountUtil
}  // namespace kavo
