#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Keyboard and mouse play on the desktop. Registered by name at the fight's start-up; its work is not built yet.
class KeyMgr final : public ServerSingleton<KeyMgr> {};

}  // namespace kavo
