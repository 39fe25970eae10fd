#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"

/// The ads mediation service and its one format, the interstitial.
namespace kavo::MaxSDKUtil {

/// When the service is up, calls the latest `callback` and starts the attribution service.
void Init(Action callback = {});
inline void UnInit() {}

void SetUserId(const std::string& userId);

// Until the service is up, these only log.

/// The callbacks join earlier ones. They hear the ad unit, and failures an error code.
void SetInterstitialAdCallback(const Delegate<void(std::string)>& loadedCallback,
                               const Delegate<void(std::string, int32_t)>& loadFailedCallback,
                               const Delegate<void(std::string, int32_t)>& failedToDisplayCallback,
                               const Delegate<void(std::string)>& dismissCallback);
void LoadInterstitial();
void ShowInterstitialAd(const Action& noReadyCallback = {});

}  // namespace kavo::MaxSDKUtil
