#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "platform/engine/fwd.h"

namespace kavo {

struct HttpPackage;

/// Carries packages to the HTTP API, one starting in each frame, and asks for the client's public address every five
/// minutes. Main thread only.
namespace NetHttp {

/// Hears each package when it is done, with its sequence number.
inline Delegate<void(int32_t, const HttpPackage&)> m_receive_call_back;

void Init();
void AddPackage(HttpPackage package);
/// Drops a package whose transfer has not started.
void RemovePackage(int32_t seq);

/// Sends the oldest waiting package, if there is one, and waits for its answer.
Routine SendRequest();
/// Asks for the public address and keeps it in the user data. It always ends, after 5 seconds at most.
Routine SendUrlReq();

}  // namespace NetHttp
}  // namespace kavo
