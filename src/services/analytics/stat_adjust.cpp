/*
 * Builds attribution events and hands them to the service, with a line for the operation log.
 * `FindToken` turns a named action into an event token, and `PlayerEvent` starts the event with
 * the user and the time. Revenue events are put together in `TrackRevenueToken` instead and carry
 * no time. Both kinds leave through `Send`, which checks that the service is enabled.
 */
#include "services/analytics/stat_adjust.h"

#include "base/console.h"
#include "base/number_format.h"
#include "base/settings.h"
#include "core/config/const.h"
#include "core/config/util_user_data.h"
#include "core/json/json_object.h"
#include "core/time/timer_manager.h"
#include "net/log/log_util.h"
#include "platform/sdk/attribution.h"
#include "services/iap/iap_purchase_info.h"

namespace kavo::StatAdjust {
namespace {

namespace service = sdk::Attribution;

std::optional<std::string> FindToken(const std::string& action) {
    // Built on the first call and then kept, so later changes to these settings have no effect
    // until the next run.
    static const OrderedMap<std::string, std::string> tokenDict{
        {"Purchase", settings::Text("attribution.purchase_token")},
        {CustomEvent, settings::Text("attribution.custom_event_token")}};
    if (const std::string* token = tokenDict.Find(action))
        return *token;
    console::LogError("Not Found Token, actionName = " + action);
    return std::nullopt;
}

std::string UserId() {
    return std::to_string(UtilUserData::GetUserId());
}

service::Event PlayerEvent(const std::string& token) {
    return {token, {{"kavo_uid", UserId()}, {"uid", UserId()}, {"time", std::to_string(TimerManager::GameTime())}}};
}

void Send(const service::Event& event, const std::string& echo) {
    // Asked anew for each event, so an event that comes while the service is disabled is dropped,
    // not held back.
    if (!service::IsEnabled())
        return;
    service::Track(event);
    LogUtil::OperateLog("TrackMATAction[Adjust]" + echo);
}

}  // namespace

void Init() {
    // Builds other than release ones report to the sandbox, which keeps test events apart from
    // those of real players.
    service::Start({
        .m_app_token = settings::Text("attribution.app_token"),
        .m_environment = Const::State().IS_RELEASE ? service::Environment::Production : service::Environment::Sandbox,
        .m_log_level = service::LogLevel::Verbose,
        .m_send_in_background = true,
        .m_buffer_events = false,
        .m_launch_deferred_links = true,
    });
}

std::string GetAdjustDid() {
    return service::InstallationId();
}

void TrackActionName(const std::string& actionName, const std::optional<EventParams>& dictParam) {
    if (const std::optional<std::string> token = FindToken(actionName))
        TrackTokenName(*token, dictParam);
}

void TrackTokenName(const std::string& token, const std::optional<EventParams>& dictParam) {
    service::Event event = PlayerEvent(token);
    JSONObject pairs = JSONObject::Object();
    for (const auto& [key, value] : dictParam.value_or(EventParams())) {
        pairs.AddField(key, value);
        // Appended, not merged: a given pair with the key `uid` or `time` stands in the list
        // beside the one from `PlayerEvent`.
        event.m_callback_parameters.emplace_back(key, value);
    }
    Send(event, "token:" + token + ", param:" + (dictParam ? pairs.ToString() : ""));
}

void TrackCustomEvent(const Params& param) {
    // `CustomEvent` is a key of the table in `FindToken`, so the fallback only unwraps the
    // optional.
    service::Event event = PlayerEvent(FindToken(CustomEvent).value_or(""));
    std::string values;
    for (const auto& [key, value] : param.Entries()) {
        // The echo has the values without their keys: two values that print as x and y give
        // "CustomEvent:x,y,".
        values += value.ToString() + ",";
        event.m_callback_parameters.emplace_back(key, value.ToString());
    }
    Send(event, "CustomEvent:" + values);
}

void TrackRevenueAction(int32_t /*gemNum*/, double amount, const std::string& currency,
                        const IapPurchaseInfo& purchase_info) {
    if (const std::optional<std::string> token = FindToken("Purchase"))
        TrackRevenueToken(*token, amount, currency, purchase_info.m_transaction_id, purchase_info.m_product_id);
}

void TrackRevenueToken(const std::string& token, double amount, const std::string& currency,
                       const std::string& certificate, const std::string& productID) {
    // The transaction id goes out twice, as a callback parameter and within the revenue. The echo
    // holds only the amount.
    Send({token,
          {{"productID", productID}, {"transactionID", certificate}, {"kavo_uid", UserId()}},
          service::Revenue{amount, currency, certificate}},
         "iap:" + FormatDouble(amount));
}

}  // namespace kavo::StatAdjust
