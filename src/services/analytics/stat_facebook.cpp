/*
 * Starts the social SDK, reports activations of the app and passes events on. The activation is
 * reported at once when the SDK is already up, and otherwise from `OnInitialized`. Events that
 * come before that are not queued for later.
 */
#include "services/analytics/stat_facebook.h"

#include "base/console.h"
#include "base/number_format.h"
#include "net/log/log_util.h"
#include "platform/engine/device.h"
#include "platform/sdk/social.h"

namespace kavo::StatFacebook {
namespace {

void OnInitialized() {
    console::Log("init facebook suc");
    sdk::Social::ActivateApp();
    console::Log("ActivateApp facebook suc");
}

void Echo(const std::string& text) {
    LogUtil::OperateLog("TrackMATAction[Facebook]:" + text);
}

}  // namespace

void Init() {
    // The editor has no social SDK to start.
    if (engine::Device::IsEditor())
        return;
    // A repeated call finds the SDK running, so only the activation is left to report.
    if (sdk::Social::IsInitialized()) {
        console::Log("send facebook activate app");
        sdk::Social::ActivateApp();
        return;
    }
    console::Log("start init facebook");
    sdk::Social::Initialize(&OnInitialized);
}

void LogEvent(const std::string& name, std::optional<float> valueToSum) {
    if (!sdk::Social::IsInitialized())
        return;
    sdk::Social::LogAppEvent(name, valueToSum);
    // The echo has just the name; `valueToSum` goes to the service alone.
    Echo(name);
}

void LogPurchase(float logPurchase, const std::string& currency, const Params& param) {
    if (!sdk::Social::IsInitialized())
        return;
    sdk::Social::LogPurchase(logPurchase, currency, param);
    Echo("Purchase:" + FormatFloat(logPurchase));
}

}  // namespace kavo::StatFacebook
