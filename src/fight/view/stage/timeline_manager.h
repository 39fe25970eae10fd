#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// The fight's cut-scenes and the timelines that scripts start. Registered by name at the fight's start-up; its work is
/// not built yet.
class TimelineManager final : public ServerSingleton<TimelineManager> {};

}  // namespace kavo
