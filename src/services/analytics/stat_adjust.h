#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "platform/engine/value.h"

namespace kavo {
struct IapPurchaseInfo;
}

/// Events for the attribution service, each echoed to the operation log. While the service is disabled nothing is
/// sent or logged.
namespace kavo::StatAdjust {

using EventParams = OrderedMap<std::string, std::string>;

inline constexpr const char* CustomEvent = "CustomEvent";

/// Runs when the ads service reports that it is up.
void Init();
inline void UnInit() {}

/// The service's id of this installation; empty until it has one.
std::string GetAdjustDid();

/// These carry the user and the game time ahead of the given pairs. The actions are "Purchase" and "CustomEvent".
void TrackActionName(const std::string& actionName, const std::optional<EventParams>& dictParam);
void TrackTokenName(const std::string& token, const std::optional<EventParams>& dictParam);
void TrackCustomEvent(const Params& param);

void TrackRevenueAction(int32_t gemNum, double amount, const std::string& currency,
                        const IapPurchaseInfo& purchase_info);
/// `certificate` is the store's transaction id.
void TrackRevenueToken(const std::string& token, double amount, const std::string& currency,
                       const std::string& certificate, const std::string& productID);

}  // namespace kavo::StatAdjust
