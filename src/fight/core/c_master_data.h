#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// The account's own hero in a fight: its actor id and what it carries between fights. Registered by name at the
/// fight's start-up; its work is not built yet.
class CMasterData final : public ServerSingleton<CMasterData> {};

}  // namespace kavo
