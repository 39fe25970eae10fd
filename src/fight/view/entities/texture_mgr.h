#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// The fight's shared textures and UI sprites. Registered by name at the fight's start-up; its work is not built yet.
class TextureMgr final : public ServerSingleton<TextureMgr> {};

}  // namespace kavo
