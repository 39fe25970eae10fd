#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Screen masks, fades and video over the fight. Registered by name at the fight's start-up; its work is not built yet.
class MaskMgr final : public ServerSingleton<MaskMgr> {};

}  // namespace kavo
