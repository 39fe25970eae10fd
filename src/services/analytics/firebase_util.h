#pragma once

#include <string>

#include "base/delegate.h"
#include "platform/engine/value.h"

/// Analytics events and the push token. Main thread only: the service's answers are brought over to it.
namespace kavo::FirebaseUtil {

/// The scripts' switch. Events are dropped while it is off, and until the service has answered `Init`.
inline bool CanLogEvent = false;

/// The installation's id; empty until the service has reported it.
inline std::string FirebaseId;
inline std::string GetFirebaseId() {
    return FirebaseId;
}

/// Only the first call counts.
void Init();
bool IsAvailable();

/// Gives the push token now or when it arrives. Only the latest requester waits.
void GetTokenId(Delegate<void(std::string)> callback);

void LogLogin();
/// Values other than texts and numbers are left out; when the table holds just one such value, so is the event.
void LogEvent(const std::string& eventName, const Params& parameters = nullptr);
void LogNotAvailableState();

}  // namespace kavo::FirebaseUtil
