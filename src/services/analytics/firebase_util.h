#pragma once

#include <string>

/// The analytics service.
namespace kavo::FirebaseUtil {

/// The installation's id; empty until the service has reported it.
inline std::string FirebaseId;
inline std::string GetFirebaseId() {
    return FirebaseId;
}

}  // namespace kavo::FirebaseUtil
