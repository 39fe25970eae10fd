#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/value.h"

/// The scripts' calls into the analytics, attribution and ads services.
namespace kavo::QZUtil {

/// Starts those of "facebook", "firebase" and "ai_help" that are named, and allows "audience_network" and
/// "google_ad" only when they are.
void InitSdk(const std::vector<std::string>& names);

/// A `number` that is none counts as 0.
void TrackFaceBookEvent(const std::string& name, std::string_view number);
void TrackFacebookPurchase(float price, const std::string& currency, int32_t gems);
/// `table` is a script table, a parameter table or nil.
void TrackAdjustEvent(const std::string& token, const Value& table);

}  // namespace kavo::QZUtil
