#pragma once

#include <string>

#include "base/settings.h"

/// Stands in for the Java class "kavo.android.notification.GooglePlayServiceProxy". The device has Play services
/// when the setting "sdk.advertising_id" gives it an id.
namespace kavo::sdk::GooglePlayServiceProxy {

inline std::string GetIdfa() {
    return settings::Text("sdk.advertising_id");
}

inline bool IsGooglePlayServicescEnable() {
    return !GetIdfa().empty();
}

}  // namespace kavo::sdk::GooglePlayServiceProxy
