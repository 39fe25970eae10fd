#pragma once

#include <string>

#include "fight/sync/singleton.h"

namespace kavo {

/// The views of a fight's logic objects. It makes none yet, so its listing for the developer panel is empty.
class CViewObjectMgr final : public ServerSingleton<CViewObjectMgr> {
public:
    static std::string GetMtInfo() { return {}; }
};

}  // namespace kavo
