#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "base/enum_names.h"
#include "core/config/export_function.h"

/// The permission to track the player. This platform never asks for it, so a request gets no answer.
namespace kavo::AppTrackingTransparency {

KAVO_ENUM(AuthorizationStatus, notDetermined, restricted, denied, authorized);

constexpr int32_t DoGetAppTrackingAuthorizationStatus() {
    return static_cast<int32_t>(AuthorizationStatus::notDetermined);
}
constexpr AuthorizationStatus status() {
    return static_cast<AuthorizationStatus>(DoGetAppTrackingAuthorizationStatus());
}

inline void RequestAppTrackingAuthorization(const Delegate<void(int32_t)>& /*requestCallback*/) {}

/// Only the system versions that know the permission and do not enforce it yet allow tracking without it.
inline bool CanAppTrack(float os_version = ExportFunction::GetOSVersion()) {
    constexpr float kIntroduced = 14.0f;
    constexpr float kEnforced = 14.5f;
    return os_version >= kIntroduced && os_version < kEnforced;
}

}  // namespace kavo::AppTrackingTransparency
