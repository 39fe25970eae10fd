#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// The fight's panels (modules), opened, closed and reloaded by index. Registered by name at the fight's start-up; its
/// work is not built yet.
class LayoutMgr final : public ServerSingleton<LayoutMgr> {};

}  // namespace kavo
