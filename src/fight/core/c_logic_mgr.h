#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Finds the skill, impact and AI-state logics of a fight by id. Registered by name at the fight's start-up; its work
/// is not built yet.
class CLogicMgr final : public ServerSingleton<CLogicMgr> {};

}  // namespace kavo
