#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Loads fight assets, shares them by reference count and completes their loads on later frames. Registered by name at
/// the fight's start-up; its work is not built yet.
class NewResourceMgr final : public ServerSingleton<NewResourceMgr> {};

}  // namespace kavo
