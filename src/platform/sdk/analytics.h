#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/enum_names.h"
#include "platform/engine/value.h"

/// The analytics and cloud-messaging service. The stand-in records each call and answers from the settings
/// "sdk.analytics_status", "sdk.analytics_id" and "sdk.push_token".
namespace kavo::sdk::Analytics {

KAVO_ENUM(DependencyStatus, Available, Disabled, Missing, NeedsUpdate);

inline constexpr std::string_view kLoginEvent = "login";

/// These three answer on a worker thread.
void CheckDependencies(std::function<void(DependencyStatus)> answer);
void RequestInstanceId(std::function<void(std::string)> answer);
void RequestPushToken(std::function<void(std::string)> answer);

/// Raised for each push that arrives while the application runs.
inline Action onMessageReceived;

/// Parameter values are texts and numbers.
void LogEvent(std::string_view name);
void LogEvent(std::string_view name, std::string_view parameter, const Value& value);
void LogEvent(std::string_view name, const Params& parameters);

}  // namespace kavo::sdk::Analytics
