#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Installs what a change of a monster's health or camp does to its head bar and the boss bar.
class CMonsterProp final : public ServerSingleton<CMonsterProp> {
public:
    void Init() override;
};

}  // namespace kavo
