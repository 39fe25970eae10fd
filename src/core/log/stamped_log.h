#pragma once

#include <string>

#include "platform/engine/value.h"

/// The scripts' console lines, stamped with the seconds since the start.
namespace kavo::QZUtil {

/// The seconds since the start, and ">".
std::string LogPre();
/// Straight to the console, past the switches of `Debuger`.
void Log(const Value& value);
void LogWarning(const Value& value);
void LogError(const Value& value);

}  // namespace kavo::QZUtil
