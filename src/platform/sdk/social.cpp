/*
 * Plays the social network from a file of prepared answers. A request is recorded, its answer is
 * looked up by key at once, and a posted task later hands it to the handler through Deliver. The
 * login also keeps an access token, which stays until LogOut drops it or a later login replaces
 * it.
 */
#include "platform/sdk/social.h"

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/dispatcher.h"
#include "platform/engine/record.h"
#include "platform/engine/render/texture.h"
#include "platform/sdk/call_record.h"

namespace kavo::sdk::Social {
namespace {

constexpr std::string_view kService = "social";

/// One member of the answers file.
struct Answer {
    void Fields(auto&& field) {
        field("error", m_error);
        field("cancelled", m_cancelled);
        field("body", m_body);
        field("picture", m_picture);
    }

    std::string m_error;
    bool m_cancelled = false;
    Value m_body;
    std::string m_picture;
};

bool g_initialized = false;
std::optional<AccessToken> g_token;
ShareDialogMode g_dialog_mode = ShareDialogMode::Automatic;

// The file is read anew for each request, so edits to it take effect while the application runs.
// No file, or a file without the key, gives the same unreachable error.
Answer FindAnswer(const std::string& key) {
    const Answer unreachable{.m_error = "the social network cannot be reached"};
    const std::string file = settings::Text("sdk.social_file");
    if (file.empty())
        return unreachable;
    return engine::FromJson<OrderedMap<std::string, Answer>>(files::Read(file)).Get(key, unreachable);
}

// A missing body leaves m_raw unset. A text body is handed on as it stands, while anything else is
// printed as JSON, so a handler sees text either way.
void Deliver(const Answer& answer, const Handler& handler) {
    Result result{answer.m_error, answer.m_cancelled};
    if (!answer.m_body.IsNil())
        result.m_raw = answer.m_body.IsText() ? answer.m_body.AsText() : engine::PrintJson(answer.m_body);
    if (!answer.m_picture.empty())
        result.m_texture = engine::Resources::Load<engine::Texture>(answer.m_picture);
    handler(result);
}

// The capture looks the answer up during the call; only the delivery waits.
void AnswerLater(const std::string& key, Handler handler) {
    engine::Dispatcher::Post([answer = FindAnswer(key), handler = std::move(handler)] { Deliver(answer, handler); });
}

}  // namespace

void Initialize(Action done) {
    RecordCall(kService, "Initialize");
    engine::Dispatcher::Post([done = std::move(done)] {
        // Set before the callback, which may ask IsInitialized.
        g_initialized = true;
        done();
    });
}

bool IsInitialized() {
    return g_initialized;
}

void ActivateApp() {
    RecordCall(kService, "ActivateApp");
}

void LogAppEvent(std::string_view name, std::optional<float> value_to_sum) {
    RecordCall(kService, "LogAppEvent", {name, Value::From(value_to_sum)});
}

void LogPurchase(float amount, std::string_view currency, const Params& parameters) {
    RecordCall(kService, "LogPurchase", {amount, currency, parameters});
}

void LogInWithReadPermissions(const Texts& permissions, Handler handler) {
    RecordCall(kService, "LogIn", {Value::From(permissions)});
    engine::Dispatcher::Post([permissions, answer = FindAnswer("LogIn"), handler = std::move(handler)] {
        // Only a login that neither failed nor was cancelled touches the token, and it does so
        // before the handler runs, so the handler can already read CurrentAccessToken. The
        // permissions are those asked for, not any named in the answer.
        if (answer.m_error.empty() && !answer.m_cancelled) {
            const Params body = answer.m_body.AsTable();
            g_token = AccessToken{body.Get("access_token").ToString(), body.Get("user_id").ToString(), permissions};
        }
        Deliver(answer, handler);
    });
}

void LogOut() {
    RecordCall(kService, "LogOut");
    g_token.reset();
}

const std::optional<AccessToken>& CurrentAccessToken() {
    return g_token;
}

void Query(const std::string& path, HttpMethod method, Handler handler) {
    RecordCall(kService, EnumName(method), {path});
    // The query string does not take part in the key: a Get of "me/picture?width=50" looks for
    // "Get me/picture".
    AnswerLater(EnumName(method) + " " + std::string(Before(path, "?")), std::move(handler));
}

void ShareLink(const std::string& link, Handler handler) {
    RecordCall(kService, "ShareLink", {link});
    AnswerLater("ShareLink", std::move(handler));
}

void SetShareDialogMode(ShareDialogMode mode) {
    RecordCall(kService, "SetShareDialogMode", {EnumName(mode)});
    g_dialog_mode = mode;
}

ShareDialogMode GetShareDialogMode() {
    return g_dialog_mode;
}

void SendAppRequest(const AppRequest& request, Handler handler) {
    RecordCall(kService, "SendAppRequest",
               {request.m_message, Value::From(request.m_to), Value::From(request.m_filters), request.m_data,
                request.m_title});
    AnswerLater("SendAppRequest", std::move(handler));
}

}  // namespace kavo::sdk::Social
