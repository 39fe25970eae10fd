#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Scans the fight scene's zones for targets round a point. Registered by name at the fight's start-up; its work is not
/// built yet.
class CScanMgr final : public ServerSingleton<CScanMgr> {};

}  // namespace kavo
