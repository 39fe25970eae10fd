/*
 * Starts the analytics service, keeps the push token and passes events on. `Init` asks for a
 * dependency check, and a good answer leads to the requests for the installation id and the push
 * token. These three answers are posted to the main thread, where the state below is read and
 * written without a lock. Events go through `AdmitEvent` before they reach the service.
 */
#include "services/analytics/firebase_util.h"

#include "base/console.h"
#include "core/log/debuger.h"
#include "net/log/log_util.h"
#include "platform/engine/dispatcher.h"
#include "platform/sdk/analytics.h"

namespace kavo::FirebaseUtil {
namespace {

namespace service = sdk::Analytics;

bool sIsAvailable = false;
bool sIsInited = false;
bool sIsInitCallbacked = false;
std::string sToken;
Delegate<void(std::string)> sTokenCallback;

// The answer is captured by value, since the service's own call may have returned by the time the
// dispatcher runs the continuation.
template <class Answer>
std::function<void(Answer)> OnMainThread(void (*continuation)(Answer)) {
    return [continuation](Answer answer) { engine::Dispatcher::Post([=] { continuation(answer); }); };
}

void OnInstanceId(std::string id) {
    FirebaseId = std::move(id);
    Debuger::LogError("FirebaseUtil FirebaseId: " + FirebaseId);
}

void OnToken(std::string token) {
    // An empty token leaves the requester waiting for a later answer.
    if (token.empty())
        return;
    sToken = std::move(token);
    // Taking the callback out before the call means that a requester hears one token, even if the
    // service reports another later.
    std::exchange(sTokenCallback, {})(sToken);
}

void OnDependenciesChecked(service::DependencyStatus status) {
    sIsInitCallbacked = true;
    sIsAvailable = status == service::DependencyStatus::Available;
    if (!sIsAvailable) {
        console::LogError("FirebaseUtil messaging:Could not resolve all Firebase dependencies: " + EnumName(status));
        return;
    }
    service::RequestInstanceId(OnMainThread(&OnInstanceId));
    service::RequestPushToken(OnMainThread(&OnToken));
    service::onMessageReceived += [] { console::LogError("FirebaseUtil messaging:OnMessageReceived: "); };
}

bool AdmitEvent() {
    // Until the check has answered, events are dropped without a log line; after a failed check,
    // each one is logged as not available.
    if (!CanLogEvent || !sIsInitCallbacked)
        return false;
    if (!sIsAvailable)
        LogNotAvailableState();
    return sIsAvailable;
}

}  // namespace

void Init() {
    if (!std::exchange(sIsInited, true))
        service::CheckDependencies(OnMainThread(&OnDependenciesChecked));
}

bool IsAvailable() {
    return sIsAvailable;
}

void GetTokenId(Delegate<void(std::string)> callback) {
    if (sToken.empty())
        sTokenCallback = std::move(callback);
    else
        callback(sToken);
}

void LogLogin() {
    if (AdmitEvent())
        service::LogEvent(service::kLoginEvent);
}

void LogEvent(const std::string& eventName, const Params& parameters) {
    if (!AdmitEvent())
        return;
    if (!parameters)
        return service::LogEvent(eventName);

    const Params supported = Params::New();
    for (const auto& [key, value] : parameters.Entries())
        if (value.IsText() || value.IsNumber())
            supported.Set(key, value);
    // This counts the given table, not the filtered one. A number and a nested table make two
    // entries, so the event goes out with the number alone.
    if (parameters.Entries().size() != 1)
        return service::LogEvent(eventName, supported);
    for (const auto& [key, value] : supported.Entries())
        service::LogEvent(eventName, key, value);
}

void LogNotAvailableState() {
    console::LogError("FirebaseUtil LogEvent:not Available: ");
    LogUtil::OperateLog("[Firebase]:LogEvent not Available");
}

}  // namespace kavo::FirebaseUtil
