#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// The fight's tutorial guides: timeline, forced and skill guides. Registered by name at the fight's start-up; its work
/// is not built yet.
class GuideMgr final : public ServerSingleton<GuideMgr> {};

}  // namespace kavo
