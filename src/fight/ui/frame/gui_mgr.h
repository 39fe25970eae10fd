#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// The fight UI's root nodes and cameras. Registered by name at the fight's start-up; its work is not built yet.
class GUIMgr final : public ServerSingleton<GUIMgr> {};

}  // namespace kavo
