#pragma once

#include <string>

/// The player's e-mail account on this device.
namespace kavo::AccountUtil {

/// The role id of the stored account; empty when there is none.
std::string AccountRid();

}  // namespace kavo::AccountUtil
