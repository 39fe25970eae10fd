#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// The fight's shared shaders and their global keywords. Registered by name at the fight's start-up; its work is not
/// built yet.
class ShaderMgr final : public ServerSingleton<ShaderMgr> {};

}  // namespace kavo
