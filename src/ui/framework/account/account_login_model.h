#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kavo {

class NetReq;

/// The "page_state" of "AccountLoginPop:action_open".
enum class ACCOUNT_PAGE_TYPE : int32_t { LOGIN_PAGE_TYPE, FORGET_PAGE_TYPE };

/// The requests of the e-mail login, and the choices that the next "init" request carries.
namespace AccountLoginModel {

/// These outlive a restart, so that they reach its "init" request; `Init` then clears them.
inline bool AccountNewGame = false;
inline bool IsNewAccount = false;
inline int32_t AccUid = 0;
inline int32_t NewAccountSid = -1;
inline int32_t NewAccountPid = -1;

void Init();

/// The role id in the server's table "account_user_node"; empty until that has arrived.
std::string ParseAccountRid();

/// The only form of a password that is sent or stored: the salted MD5 that the server checks, in upper case.
std::string LoginDigest(std::string_view password);

/// Neither is queued yet. The login also remembers the e-mail, if the player allows that.
std::shared_ptr<NetReq> RequestLogin(std::string_view email, std::string_view password);
std::shared_ptr<NetReq> RequestForgetPassword(std::string_view email);

}  // namespace AccountLoginModel
}  // namespace kavo
