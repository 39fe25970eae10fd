#pragma once

#include <string>

/// The advertising id, which requests and reports carry as the device's id.
namespace kavo::AndroidSetting {

/// The device's unique id stands in where there is no advertising id. The first answer is kept in the local
/// configuration and holds for all later runs. Empty when the service fails; the next call asks again.
std::string GetIdfa();

bool IsGooglePlayServiceEnabled();

}  // namespace kavo::AndroidSetting
