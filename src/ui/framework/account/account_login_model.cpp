/*
 * Builds the requests for signing in and for a forgotten password, and reads the role id from the
 * account table. Both requests pass through AccountRequest, which fixes the package and request
 * type; the caller has to queue the result and wait for it.
 */
#include "ui/framework/account/account_login_model.h"

#include "base/digest.h"
#include "base/settings.h"
#include "base/text.h"
#include "core/config/config_util.h"
#include "core/config/util_device.h"
#include "net/request/net_req.h"
#include "net/tables/database.h"

namespace kavo::AccountLoginModel {
namespace {

NetReqPtr AccountRequest(std::string command, const JSONObject& body) {
    const auto request =
        std::make_shared<NetReq>(std::move(command), PackageType::CLIENT__ACCOUNT_REQ, REQUEST_TYPE::ACCOUNT);
    // The body is turned into text here, so later changes to it do not reach the request.
    request->AddJsonParam(body.ToString());
    return request;
}

}  // namespace

// Puts back the same values that the variables start with.
void Init() {
    AccountNewGame = IsNewAccount = false;
    AccUid = 0;
    NewAccountSid = NewAccountPid = -1;
}

// Parses the table's bytes on each call, so the result follows the table; data without a "rid"
// also gives an empty text.
std::string ParseAccountRid() {
    const auto table = Database::GetTable("account_user_node", true);
    const JSONObject rid = table->m_data ? JSONObject::FromBytes(*table->m_data)["rid"] : JSONObject();
    return rid ? ReadMember("account_user_node", "rid", [&] { return rid.str(); }) : "";
}

std::string LoginDigest(std::string_view password) {
    return ToUpper(Md5Hex(std::string(password) + settings::Text("account.login_salt")));
}

NetReqPtr RequestLogin(std::string_view email, std::string_view password) {
    // The e-mail is stored while the request is being built, so it is remembered even if the
    // server then refuses the login.
    if (ConfigUtil::GetBoolField(ConfigType::IsSaveAccount))
        ConfigUtil::ModifyField(ConfigType::AccountUsername, JSONObject(email));
    JSONObject body = JSONObject::Object();
    body.AddField("key0", email);
    // A digest may happen to read as a number.
    body.SetField("key1", JSONObject::StringJson(LoginDigest(password)));
    body.SetField("key2", JSONObject::StringJson(""));
    body.AddField("key3", Util::GetPlatform());
    return AccountRequest("login", body);
}

NetReqPtr RequestForgetPassword(std::string_view email) {
    JSONObject body = JSONObject::Object();
    body.AddField("key0", email);
    return AccountRequest("forget_passwd", body);
}

}  // namespace kavo::AccountLoginModel
