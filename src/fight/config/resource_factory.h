#pragma once

#include <string>

#include "fight/sync/singleton.h"

namespace kavo {

/// The fight mode's resources. It loads none yet, so its listings for the developer panel are empty.
class ResourceFactory final : public ServerSingleton<ResourceFactory> {
public:
    std::string GetLoadResource() const { return {}; }
    std::string GetUnLoadResource() const { return {}; }
};

}  // namespace kavo
