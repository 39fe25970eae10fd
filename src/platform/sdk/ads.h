#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"

/// The ads mediation service. Its events come in a later frame, on the main thread. The stand-in records each call,
/// and has an ad to load when the setting "sdk.ads_available" is on.
namespace kavo::sdk::Ads {

inline Action onInitialized;

/// The interstitial's events give the ad unit, and failures an error code.
inline Delegate<void(std::string)> onInterstitialLoaded;
inline Delegate<void(std::string, int32_t)> onInterstitialLoadFailed;
inline Delegate<void(std::string, int32_t)> onInterstitialFailedToDisplay;
inline Delegate<void(std::string)> onInterstitialHidden;

void SetSdkKey(const std::string& key);
void SetVerboseLogging(bool verbose);
void SetUserId(const std::string& user_id);
void Initialize();
bool IsInitialized();
void ShowMediationDebugger();

void LoadInterstitial(const std::string& ad_unit);
bool IsInterstitialReady(const std::string& ad_unit);
void ShowInterstitial(const std::string& ad_unit);

}  // namespace kavo::sdk::Ads
