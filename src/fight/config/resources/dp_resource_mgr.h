#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Keeps the dependency bundles that fight bundles share. Registered by name at the fight's start-up; its work is not
/// built yet.
class DPResourceMgr final : public ServerSingleton<DPResourceMgr> {};

}  // namespace kavo
