#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// The hero showcase: a model shown in its own camera for the UI. Registered by name at the fight's start-up; its work
/// is not built yet.
class HeroPhotoMgr final : public ServerSingleton<HeroPhotoMgr> {};

}  // namespace kavo
