/*
 * Runs the actions of the sign-in pop-up: it checks what was typed, sends account requests and
 * reports the outcome through bus messages. Login and password reset pass through the validators,
 * which show their own errors, then build a request in AccountLoginModel and wait for it in Send.
 * The error code then chooses between ReportFailure and the steps for success. Dialogs are opened
 * by broadcasting "Error:action_open", with callbacks named by bus keys. The one piece of state,
 * m_is_open, tells action_open whether a refused call should hide the window.
 */
#include <fmt/format.h>

#include "base/console.h"
#include "base/parse.h"
#include "base/uri.h"
#include "core/bus/msg_manager.h"
#include "core/config/const.h"
#include "core/config/login_model.h"
#include "core/util/qz_text.h"
#include "net/socket/net_socket_protocol.h"
#include "net/tables/bin_database.h"
#include "platform/engine/device.h"
#include "services/analytics/firebase_util.h"
#include "ui/facade/rivo/inputs.h"
#include "ui/framework/account/account_login_model.h"
#include "ui/framework/account/account_login_pop.h"
#include "ui/framework/account/account_util.h"

namespace kavo {
namespace {

// The name starts with a letter or digit. After the at sign come one or more host parts, each
// closed by a dot and with hyphens only inside it, and then an ending of letters alone. A host
// without a dot therefore fails.
constexpr const char* kEmailRule = R"(^([a-zA-Z0-9][\w\.\-]*)@(((([\w]+[\-]*[\w]+)|([\w]))\.)+)([a-zA-Z]+)$)";
// From 6 to 15 characters, each a letter, a digit or an underscore.
constexpr const char* kPasswordRule = "^[0-9a-zA-Z_]{6,15}$";
constexpr int32_t kBadEmailError = 40015;
constexpr int32_t kBadPasswordError = 40018;
constexpr float kPollSeconds = 0.1f;

/// Ids in the account document.
enum class Text : int32_t {
    ErrorTitle = 124,
    HelpTitle = 62001,
    HelpContent = 62002,
    HelpButton = 62003,
    LinkSentContent = 62030,
    NewGameTitle = 62032,
    NewGameContent = 62033,
    NewGameConfirm = 62034,
    NewGameCancel = 62035,
    MailBody = 62074,
    LinkSentTitle = 62075,
    MailSubject = 63007,
};

std::string Label(Text id) {
    return LoginModel::GetLoginAccountLabel(static_cast<int32_t>(id));
}

void ShowError(int32_t code) {
    MsgManager::Broadcast("Error:action_open",
                          {{"err_title", Label(Text::ErrorTitle)}, {"content", LoginModel::GetAccountErrLabel(code)}});
}

// Shows the error itself when the text does not match, so callers just stop and must not report it
// again.
bool Validate(const std::string& text, const char* rule, int32_t error) {
    const bool valid = QZUtil::RegexIsMatch(text, rule);
    if (!valid)
        ShowError(error);
    return valid;
}

bool ValidateEmail(const std::string& email) {
    return Validate(email, kEmailRule, kBadEmailError);
}

bool ValidatePassword(const std::string& password) {
    return Validate(password, kPasswordRule, kBadPasswordError);
}

// The connection comes first, since reconnecting fails every request that is already open.
Routine Send(NetReqPtr request) {
    if (!NetSocketProtocol::IsConnected())
        NetSocketProtocol::Reconnect();
    NetSocketProtocol::AddRequest(request);
    // Looks ten times a second and sets no time limit of its own. Being done does not mean
    // success, so callers have to read m_err_code afterwards. The request is held by value, which
    // keeps it alive while this routine is suspended.
    while (!request->isDone())
        co_await Seconds(kPollSeconds);
}

// Once BinDatabase reports the login as over, the failure goes to the log alone and no dialog
// opens.
void ReportFailure(int32_t code) {
    console::LogError("Login failed");
    if (!BinDatabase::LoginOver())
        ShowError(code);
}

/// One of the two pages, as a number or as a text that holds one; none for any other value.
std::optional<int32_t> PageOf(const Value& value) {
    // The number 1 and the text "1" both give page 1, the forget page. The number 2 is neither
    // page and gives none, as does a value of another kind.
    const std::optional<int32_t> page = value.IsNumber() ? std::optional(value.To<int32_t>())
                                        : value.IsText() ? TryParseInt(value.AsText())
                                                         : std::nullopt;
    const auto known = [](int32_t number) {
        return number == static_cast<int32_t>(ACCOUNT_PAGE_TYPE::LOGIN_PAGE_TYPE) ||
               number == static_cast<int32_t>(ACCOUNT_PAGE_TYPE::FORGET_PAGE_TYPE);
    };
    return page && known(*page) ? page : std::nullopt;
}

}  // namespace

Routine AccountLoginPopCtl::action_open(Params param) {
    const Value given = param.Get("page_state");
    // Together with the raw value this separates two cases: a missing "page_state" is allowed, but
    // one that names no page is refused.
    const std::optional<int32_t> page = PageOf(given);
    if (!given.IsNil() && !page) {
        // Refused before anything is rendered: the bus's forced route has already made a closed window visible, with
        // both pages of its template on show.
        if (!m_is_open)
            GetNode()->SetActive(false);
        throw TypeError(fmt::format(R"("AccountLoginPop:action_open" takes a page number as "page_state", not {} {:?})",
                                    given.KindName(), given.ToString()));
    }
    co_await WindowBaseCtl::action_open(param);
    // Without a page just the base class's opening takes place; nothing is rendered here and
    // m_is_open keeps its value.
    if (!page)
        co_return;
    // Replaces what the caller gave with the parsed number, so the view need not deal with a page
    // passed as text.
    AddParam(param, "page_state", *page);
    RenderView(param);
    m_is_open = true;
}

Routine AccountLoginPopCtl::action_close(Params param) {
    // Cleared before rendering, so that a later action_open with a bad page knows the window is
    // closed and hides it.
    m_is_open = false;
    RenderView(param);
    co_return;
}

Routine AccountLoginPopCtl::action_can_login_btn(Params param) {
    const std::string email = param.Get("email_input").ToString();
    const std::string password = param.Get("password_input").ToString();
    // The password is checked only after the e-mail has passed, so at most one error dialog opens
    // for each press.
    if (ValidateEmail(email) && ValidatePassword(password)) {
        const NetReqPtr request = AccountLoginModel::RequestLogin(email, password);
        co_await Send(request);
        if (request->m_err_code != 0) {
            ReportFailure(request->m_err_code);
        } else {
            FirebaseUtil::LogLogin();
            // The account is stored only after the server has accepted it, so a mistyped password
            // does not replace the saved one.
            AccountUtil::ModifyAccountField(email, password, /*need_enc=*/true);
            MsgManager::Broadcast(OwnKey("action_close"), Params::New());
        }
    }
    // Reached on each path: after rejected input, after a failed request and after a login.
    RenderView(param);
}

Routine AccountLoginPopCtl::action_can_submit_btn(Params param) {
    const std::string email = param.Get("email_input").ToString();
    if (!ValidateEmail(email))
        co_return;
    // Only the address is sent. A refused request ends in ReportFailure, and the dialog below
    // opens only when the error code is 0.
    const NetReqPtr request = AccountLoginModel::RequestForgetPassword(email);
    co_await Send(request);
    console::LogError(fmt::format("error code: {}", request->m_err_code));
    if (request->m_err_code != 0)
        co_return ReportFailure(request->m_err_code);

    console::LogError("A reset password link has been sent to your email");
    MsgManager::Broadcast("Error:action_open", {{"has_close_btn", true},
                                                {"err_title", Label(Text::LinkSentTitle)},
                                                {"content", Label(Text::LinkSentContent)},
                                                {"ok_callback", OwnKey("action_can_submit_callback")}});
}

// Changes nothing by itself: the stored account is cleared only when the left button confirms and
// calls action_new_game_btn_callback.
void AccountLoginPopCtl::action_new_game_btn(Params param) {
    MsgManager::Broadcast("Error:action_open", {{"button_num", 2},
                                                {"has_close_btn", true},
                                                {"err_title", Label(Text::NewGameTitle)},
                                                {"content", Label(Text::NewGameContent)},
                                                {"left_btn_lb", Label(Text::NewGameConfirm)},
                                                {"right_btn_lb", Label(Text::NewGameCancel)},
                                                {"left_callback", OwnKey("action_new_game_btn_callback")}});
    RenderView(param);
}

void AccountLoginPopCtl::action_new_game_btn_callback() {
    AccountUtil::ClearAccount();
    MsgManager::Broadcast(OwnKey("action_close"));
    // Only records the choice; the new game itself is not started here.
    AccountLoginModel::AccountNewGame = true;
}

void AccountLoginPopCtl::action_help_btn(Params param) {
    MsgManager::Broadcast("Error:action_open", {{"has_close_btn", true},
                                                {"err_title", Label(Text::HelpTitle)},
                                                {"content", Label(Text::HelpContent)},
                                                {"center_btn_lb", Label(Text::HelpButton)},
                                                {"ok_callback", OwnKey("action_help_btn_callback")}});
    RenderView(param);
}

void AccountLoginPopCtl::action_help_btn_callback() {
    const std::string link = fmt::format("mailto:{}?&subject={}&body={}", Const::State().SUPPORT_EMAIL_ADDRESS,
                                         Label(Text::MailSubject), Label(Text::MailBody));
    console::Log("val = " + link);
    // The subject and body are label texts that can hold spaces and other characters not allowed
    // in a link, so the link is escaped before the device opens it.
    engine::Device::OpenUrl(EscapeUri(link));
}

void AccountLoginPopCtl::action_account_management_btn() {
    MsgManager::Broadcast("AccountManagementPop:action_open", Params::New());
}

void AccountLoginPopCtl::action_update_email(Params param) {
    const Ref<Node> form = GetNode()->Find("login_page/pop_window_frame/login_info_root");
    RIVO::SetInputText(param.Get("email").ToString(), form, "email_input_root/email_input");
    // The password is emptied along with the change of address, so that one typed for the former
    // account is not sent with the new e-mail.
    RIVO::SetInputText("", form, "password_input_root/password_input");
}

void AccountLoginPopCtl::action_checkbox_choose_small(Params param) {
    // Flips the stored setting and does not read the checkbox state from param, so two presses
    // restore the first value.
    AccountUtil::ModifyIsSaveAccount(!AccountUtil::IsSaveAccount());
    RenderView(param);
}

}  // namespace kavo
