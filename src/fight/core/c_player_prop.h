#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Builds a hero's fight properties from its tables. Registered by name at the fight's start-up; its work is not built
/// yet.
class CPlayerProp final : public ServerSingleton<CPlayerProp> {};

}  // namespace kavo
