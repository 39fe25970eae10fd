#pragma once

#include <optional>
#include <string>

#include "base/enum_names.h"
#include "platform/engine/value.h"

namespace kavo {

/// App events that go by their member's name.
KAVO_ENUM(MATEvent, PurchaseCancelled);

/// App events for the social network, each echoed to the operation log. They are dropped until `Init` has finished.
namespace StatFacebook {

/// Reports an activation of the app, after starting the service when that is still to do.
void Init();

void LogEvent(const std::string& name, std::optional<float> valueToSum = {});
void LogPurchase(float logPurchase, const std::string& currency, const Params& param);

}  // namespace StatFacebook
}  // namespace kavo
