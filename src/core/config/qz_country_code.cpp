/*
 * Reads the country code from the device settings and turns an empty entry into no value.
 */
#include "core/config/qz_country_code.h"

#include "base/settings.h"

namespace kavo::QZCountryCode {

std::optional<std::string> GetCountryCode() {
    std::string code = settings::Text("device.country_code");
    return code.empty() ? std::nullopt : std::optional(std::move(code));
}

}  // namespace kavo::QZCountryCode
