#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/delegate.h"

/// Push notifications. This platform has neither a badge on the icon nor local notifications.
namespace kavo::NotificationUtil {

inline int32_t m_badge_num = 0;

/// Gives the push token, now or when it arrives.
void ServerNotification(Delegate<void(std::string)> TokenCallback);

inline void ResetBadgeNumber() {}
inline void ResetBadgeCount() {
    m_badge_num = 0;
}
inline void Notification(int64_t /*time*/, std::string_view /*str_notify*/, std::string_view /*alertAction*/) {}

}  // namespace kavo::NotificationUtil
