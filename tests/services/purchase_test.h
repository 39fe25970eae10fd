#pragma once

#include "platform/engine/clock.h"
#include "services/iap/iap_manager.h"
#include "services/services_test.h"

namespace kavo::test {

inline constexpr const char* kShop = R"({"products": {
    "100gems99": {"price_text": "$0.99", "price": 0.99},
    "200gems99": {"price_text": "$1.99", "price": 1.99},
    "300gems99": {"failure": "PaymentDeclined"},
    "500gems99": {"failure": "SignatureInvalid"}
}})";

/// Lets the game's time run, but not so far into a crediting that a slow machine could make it time out.
[[nodiscard]] inline bool PlayUntil(const std::function<bool()>& done) {
    constexpr double kTick = 0.1;
    constexpr double kLongestWait = 2;
    double waited = 0;
    const auto tick = [&] {
        waited = IapManager::IsPurchaseProcessing() ? waited + kTick : 0;
        engine::Time::Advance(waited < kLongestWait ? kTick : 0);
        return done();
    };
    return EngineTest::RunUntil(tick, 0);
}

inline JSONObject RechargeParam(const devserver::Request& request) {
    return JSONObject(request.m_json)["request"]["param"];
}

}  // namespace kavo::test
