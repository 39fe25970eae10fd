#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/delegate.h"

/// Identifiers, the system version and quitting, as the platform offers them. Android has no answer for most.
namespace kavo::ExportFunction {

inline std::string GetUniqDeviceId() {
    return {};
}
inline void SetUniqDeviceId(std::string_view /*device_id*/) {}
inline std::string GetIdfa() {
    return {};
}
inline void CleanCacheIdfa() {}
inline float GetOSVersion() {
    return 0;
}
/// There is no attribution network to tell, so the callback is never called.
inline void SkAdUpdateConversionValue(int32_t /*value*/, const Delegate<void(bool, std::string)>& /*callback*/) {}

std::string AdvertiseId();
void SafeExit();

}  // namespace kavo::ExportFunction
