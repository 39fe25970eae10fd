/*
 * Keeps the current account and a list of remembered accounts in the local configuration, each
 * with a copy in memory. Single fields of the current account are read through a cache that fills
 * on first use. Storing a new account empties that cache, so the next read fetches the new values.
 * Passwords are enciphered on the way into the configuration and deciphered on the way out. The
 * remembered list is edited in memory and written back as a whole, in reverse order.
 */
#include "ui/framework/account/account_util.h"

#include "core/config/config_util.h"
#include "core/config/external_lib.h"
#include "core/time/timer_manager.h"
#include "ui/framework/account/account_login_model.h"

namespace kavo::AccountUtil {
namespace {

// No value means "not read yet", which differs from an empty string, the result of reading a
// missing member.
std::optional<std::string> m_email;
std::optional<std::string> m_password;
std::optional<std::string> m_rid;
// Negative means "not read yet". GetAccountRegistTime returns 0 or more, so a value read from the
// configuration cannot be taken for this mark.
int64_t m_regist_time = -1;
std::optional<std::vector<AccountInfo>> m_info;

// A member of another type counts as missing: a "rid" stored as a number reads as "".
std::string TextOf(const JSONObject& object, std::string_view member) {
    return object[member].IsString() ? object[member].str() : "";
}

JSONObject StoredAccount() {
    return ConfigUtil::GetField(ConfigType::Account);
}

void StoreAccount(std::string email, std::string password, std::string rid, const JSONObject& register_time) {
    JSONObject account(OrderedMap<std::string, std::string>{{"email", email}, {"password", password}, {"rid", rid}});
    // Set apart from the map, which holds only strings. The time must stay a JSON number, because
    // GetAccountRegistTime reads other types as 0.
    account.SetField("register_time", register_time);
    ConfigUtil::ModifyField(ConfigType::Account, account);
}

// An empty result is cached too, so `read` is not called again until the cache is reset.
std::string Cached(std::optional<std::string>& cache, std::string (*read)()) {
    if (!cache)
        cache = read();
    return *cache;
}

}  // namespace

std::string AccountEmail() {
    return Cached(m_email, GetAccountEmail);
}

std::string AccountPassword() {
    return Cached(m_password, GetAccountPassword);
}

std::string AccountRid() {
    return Cached(m_rid, GetAccountRid);
}

int64_t AccointRegistTime() {
    if (m_regist_time < 0)
        m_regist_time = GetAccountRegistTime();
    return m_regist_time;
}

std::string GetAccountEmail() {
    return TextOf(StoredAccount(), "email");
}

std::string GetAccountPassword() {
    return ExternalLib::DecryptString(TextOf(StoredAccount(), "password"));
}

std::string GetAccountRid() {
    return TextOf(StoredAccount(), "rid");
}

int64_t GetAccountRegistTime() {
    const JSONObject time = StoredAccount()["register_time"];
    // A stored -5 gives 0, which keeps the result clear of the cache's "not read" mark.
    return time.type() == JSONObject::Type::NUMBER ? std::max<int64_t>(time.l(), 0) : 0;
}

bool HaveAccount() {
    // Asks the configuration, so an account set only by UpdateAccount does not count.
    return !GetAccountEmail().empty();
}

bool IsSaveAccount() {
    return ConfigUtil::GetBoolField(ConfigType::IsSaveAccount);
}

void ModifyIsSaveAccount(bool value) {
    ConfigUtil::ModifyField(ConfigType::IsSaveAccount, JSONObject(value));
}

bool IsAccountReplace() {
    return ConfigUtil::GetBoolField(ConfigType::IsAccountReplaced);
}

void ModifyAccountReplaceField(bool is_account_change) {
    ConfigUtil::ModifyField(ConfigType::IsAccountReplaced, JSONObject(is_account_change));
}

void UpdateAccount(std::string email, std::string password, std::string rid, int64_t register_time) {
    m_email = std::move(email);
    m_password = std::move(password);
    m_rid = std::move(rid);
    // A negative time counts as not cached: the next AccointRegistTime takes the stored one
    // instead.
    m_regist_time = register_time;
}

void ModifyAccountField(std::string_view email, std::string_view password, bool need_enc) {
    // Everything stored is computed first, so that a raise (a wrong "rid" from the server) keeps the old account.
    std::string stored_password =
        need_enc ? ExternalLib::EncryptString(AccountLoginModel::LoginDigest(password)) : std::string(password);
    std::string rid = AccountLoginModel::ParseAccountRid();
    const JSONObject time(static_cast<double>(TimerManager::GameTime()));
    // Must precede StoreAccount, since it writes a blank record that would wipe the new account.
    // It also drops the old cached values and the replaced mark.
    ClearAccount();
    StoreAccount(std::string(email), std::move(stored_password), std::move(rid), time);
}

void ClearAccount() {
    m_email = m_password = m_rid = std::nullopt;
    m_regist_time = -1;
    StoreAccount("", "", "", JSONObject(0));
    ModifyAccountReplaceField(false);
}

void ReplaceAccount() {
    ClearAccount();
    // Comes second because ClearAccount sets this mark to false.
    ModifyAccountReplaceField(true);
}

std::vector<AccountInfo>& Account_Info() {
    if (!m_info)
        m_info = GetAccountInfo();
    // This is the cached list itself, so changes made through the reference are saved by the next
    // SetAccountInfoConfig.
    return *m_info;
}

// The file holds the most recent account last.
std::vector<AccountInfo> GetAccountInfo() {
    const JSONObject stored = ConfigUtil::GetField(ConfigType::PlayerLoginInfo);
    std::vector<AccountInfo> accounts;
    // A configuration value that is not an array gives an empty list.
    for (const JSONObject& entry : stored.IsArray() ? stored.AsArray() : std::vector<JSONObject>())
        accounts.push_back({TextOf(entry, "m_icon_name"), TextOf(entry, "m_player_name"), TextOf(entry, "m_email"),
                            TextOf(entry, "m_server_name"), ExternalLib::DecryptString(TextOf(entry, "m_password"))});
    // Stored as A, B, C, the accounts come out as C, B, A.
    std::ranges::reverse(accounts);
    return accounts;
}

void UpdateAccountInfo(int32_t, std::string email, std::string password, std::string player_name,
                       std::string server_name, std::string icon_name) {
    if (!m_info)
        return;
    // The old entry goes before the new one is inserted, so updating B in A, B, C gives B, A, C
    // and no second B.
    if (const auto old = std::ranges::find(*m_info, email, &AccountInfo::m_email); old != m_info->end())
        m_info->erase(old);
    m_info->insert(m_info->begin(), {icon_name, player_name, email, server_name, password});
}

void ModifyAccountInfo(const std::vector<int32_t>& index_list) {
    if (!m_info)
        return;
    // Goes from the highest position down, because erasing shifts the later entries. For positions
    // 0 and 2, entry 2 goes first and 0 is still right; the other way round, 2 would then hit the
    // former entry 3.
    for (auto index = index_list.rbegin(); index != index_list.rend(); ++index) {
        if (*index < 0 || *index >= CountOf(*m_info))
            RaiseIndexOutOfRange(*index, m_info->size());
        m_info->erase(m_info->begin() + *index);
    }
    SetAccountInfoConfig();
}

void SetAccountInfoConfig() {
    if (!m_info)
        return;
    JSONObject stored = JSONObject::Array();
    // Walks from the back so that the most recent account is written last, the order
    // GetAccountInfo expects.
    for (auto account = m_info->rbegin(); account != m_info->rend(); ++account)
        stored.Add(JSONObject(
            OrderedMap<std::string, std::string>{{"m_icon_name", account->m_icon_name},
                                                 {"m_player_name", account->m_player_name},
                                                 {"m_email", account->m_email},
                                                 {"m_server_name", account->m_server_name},
                                                 {"m_password", ExternalLib::EncryptString(account->m_password)}}));
    ConfigUtil::ModifyField(ConfigType::PlayerLoginInfo, stored);
}

}  // namespace kavo::AccountUtil
