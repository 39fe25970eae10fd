#include "platform/sdk/ads.h"

#include <set>

#include "base/settings.h"
#include "platform/engine/dispatcher.h"
#include "platform/sdk/call_record.h"

namespace kavo::sdk::Ads {
namespace {

constexpr std::string_view kService = "ads";
constexpr int32_t kNoAdError = 1;

bool g_initialized = false;
std::set<std::string> g_loaded_units;

}  // namespace

void SetSdkKey(const std::string& key) {
    RecordCall(kService, "SetSdkKey", {key});
}

void SetVerboseLogging(bool verbose) {
    RecordCall(kService, "SetVerboseLogging", {verbose});
}

void SetUserId(const std::string& user_id) {
    RecordCall(kService, "SetUserId", {user_id});
}

void Initialize() {
    RecordCall(kService, "Initialize");
    engine::Dispatcher::Post([] {
        g_initialized = true;
        onInitialized();
    });
}

bool IsInitialized() {
    return g_initialized;
}

void ShowMediationDebugger() {
    RecordCall(kService, "ShowMediationDebugger");
}

void LoadInterstitial(const std::string& ad_unit) {
    RecordCall(kService, "LoadInterstitial", {ad_unit});
    engine::Dispatcher::Post([ad_unit] {
        if (!settings::Flag("sdk.ads_available"))
            return onInterstitialLoadFailed(ad_unit, kNoAdError);
        g_loaded_units.insert(ad_unit);
        onInterstitialLoaded(ad_unit);
    });
}

bool IsInterstitialReady(const std::string& ad_unit) {
    return g_loaded_units.contains(ad_unit);
}

void ShowInterstitial(const std::string& ad_unit) {
    RecordCall(kService, "ShowInterstitial", {ad_unit});
    engine::Dispatcher::Post([ad_unit, shown = g_loaded_units.erase(ad_unit) > 0] {
        shown ? onInterstitialHidden(ad_unit) : onInterstitialFailedToDisplay(ad_unit, kNoAdError);
    });
}

}  // namespace kavo::sdk::Ads
