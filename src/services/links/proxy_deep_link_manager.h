#pragma once

#include "platform/sdk/deep_links.h"

/// Turns the links that open the game into the script message "user:action_deep_link_received".
namespace kavo::ProxyDeepLinkManager {

inline void Init() {}
void UnInit();

/// From now on links reach the scripts, beginning with those that came during the loading.
void OnGameLoadFinished();

/// A link without an "action" is logged and dropped.
void InstanceLinkActivated(const sdk::DeepLinks::LinkActivation& link);

}  // namespace kavo::ProxyDeepLinkManager
