/*
 * Connects the game to the ads service and supplies it with the key and the ad unit from the
 * settings. `Init` stores its handler and then starts the service; once that is up, the handler
 * runs the caller's callback and starts attribution. The interstitial calls first pass
 * `CheckInitialized`, which logs an error and turns them away until then.
 */
#include "services/ads/max_sdk_util.h"

#include "base/console.h"
#include "base/settings.h"
#include "core/config/const.h"
#include "platform/sdk/ads.h"
#include "services/analytics/stat_adjust.h"

namespace kavo::MaxSDKUtil {
namespace {

std::string MaxSdkKey() {
    return settings::Text("ads.sdk_key");
}

std::string InterstitialAdUnitId() {
    return settings::Text("ads.interstitial_unit");
}

bool CheckInitialized() {
    if (!sdk::Ads::IsInitialized())
        console::LogError("MaxSdk is not initialized");
    return sdk::Ads::IsInitialized();
}

}  // namespace

void Init(Action callback) {
    console::LogError("MaxSDKUtil Init -----");
    // Assigned, not added, so a second `Init` replaces the handler. It is in place before
    // `Initialize`, so even an immediate answer finds it.
    sdk::Ads::onInitialized = [callback = std::move(callback)] {
        console::LogError("MAX SDK Initialized");
        callback();
        StatAdjust::Init();
    };
    sdk::Ads::SetSdkKey(MaxSdkKey());
    if (!Const::State().IS_RELEASE)
        sdk::Ads::SetVerboseLogging(true);
    sdk::Ads::Initialize();
}

void SetUserId(const std::string& userId) {
    console::LogError("MAX SDK SetUserId:" + userId);
    sdk::Ads::SetUserId(userId);
}

void SetInterstitialAdCallback(const Delegate<void(std::string)>& loadedCallback,
                               const Delegate<void(std::string, int32_t)>& loadFailedCallback,
                               const Delegate<void(std::string, int32_t)>& failedToDisplayCallback,
                               const Delegate<void(std::string)>& dismissCallback) {
    if (!CheckInitialized())
        return;
    sdk::Ads::onInterstitialLoaded += loadedCallback;
    sdk::Ads::onInterstitialLoadFailed += loadFailedCallback;
    sdk::Ads::onInterstitialFailedToDisplay += failedToDisplayCallback;
    sdk::Ads::onInterstitialHidden += dismissCallback;
}

void LoadInterstitial() {
    if (CheckInitialized())
        sdk::Ads::LoadInterstitial(InterstitialAdUnitId());
}

void ShowInterstitialAd(const Action& noReadyCallback) {
    // Here `noReadyCallback` is not called: it speaks only of an ad that is not ready, not of a
    // service that is not up.
    if (!CheckInitialized())
        return;
    if (sdk::Ads::IsInterstitialReady(InterstitialAdUnitId()))
        sdk::Ads::ShowInterstitial(InterstitialAdUnitId());
    else
        noReadyCallback();
}

}  // namespace kavo::MaxSDKUtil
