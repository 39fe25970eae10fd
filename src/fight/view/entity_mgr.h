#pragma once

#include <string>

#include "fight/sync/singleton.h"

namespace kavo {

/// The models of a fight. It makes none yet, so its listings for the developer panel have no lines.
class EntityMgr final : public ServerSingleton<EntityMgr> {
public:
    std::string GetDynamicEntityInfo() const { return " 数量[0]:"; }
    std::string GetCahceEntityInfo() const { return "\n"; }
};

}  // namespace kavo
