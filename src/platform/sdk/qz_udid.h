#pragma once

#include <string>

#include "base/settings.h"
#include "base/uuid.h"
#include "platform/sdk/google_play_service_proxy.h"

/// Stands in for the Java class "com.kavo.qzdeviceid.QZUDID". An id that the device lacks is empty.
namespace kavo::sdk::QZUDID {

inline std::string GetIDFA() {
    return GooglePlayServiceProxy::GetIdfa();
}

inline std::string GetAndroidID() {
    return settings::Text("sdk.android_id");
}

inline std::string GetAndroidIDToUUID() {
    const std::string id = GetAndroidID();
    return id.empty() ? id : UuidFromName(id);
}

inline std::string GenerateRandomUUID() {
    return RandomUuid();
}

}  // namespace kavo::sdk::QZUDID
