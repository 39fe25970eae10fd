#pragma once

#include <optional>
#include <string>

/// Where the device says that it is.
namespace kavo::QZCountryCode {

/// Nothing when the platform cannot tell.
std::optional<std::string> GetCountryCode();

}  // namespace kavo::QZCountryCode
