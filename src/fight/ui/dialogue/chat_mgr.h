#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// The fight's dialogue lines. Registered by name at the fight's start-up; its work is not built yet.
class ChatMgr final : public ServerSingleton<ChatMgr> {};

}  // namespace kavo
