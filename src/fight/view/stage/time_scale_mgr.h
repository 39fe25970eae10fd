#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// The fight's slow motion and its restoration. Registered by name at the fight's start-up; its work is not built yet.
class TimeScaleMgr final : public ServerSingleton<TimeScaleMgr> {};

}  // namespace kavo
