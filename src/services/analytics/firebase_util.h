#pragma once

#include <string>

/// The analytics service.
namespace kavo::FirebaseUtil {

/// The installation's id; empty until the service has reported it.
std::string GetFirebaseId();

}  // namespace kavo::FirebaseUtil
