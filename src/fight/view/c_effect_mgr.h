#pragma once

#include <string>

#include "fight/sync/singleton.h"

namespace kavo {

/// The effects of a fight. It makes none yet, so its listing for the developer panel has no lines.
class CEffectMgr final : public ServerSingleton<CEffectMgr> {
public:
    std::string GetEffectInfo() const { return " 数量[0]:"; }
};

}  // namespace kavo
