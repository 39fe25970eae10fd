#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Routes each received frame-sync message to the handler of its root. Registered by name at the fight's start-up; its
/// work is not built yet.
class CmdRootSinkMgr final : public ServerSingleton<CmdRootSinkMgr> {};

}  // namespace kavo
