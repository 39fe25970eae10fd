#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Builds a monster's fight properties from its tables. Registered by name at the fight's start-up; its work is not
/// built yet.
class CMonsterProp final : public ServerSingleton<CMonsterProp> {};

}  // namespace kavo
