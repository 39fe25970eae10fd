#pragma once

#include "fight/sync/singleton.h"

namespace kavo {

/// Installs what a change of a hero's health, energy or bullets does to its head bar and the joystick panel.
class CPlayerProp final : public ServerSingleton<CPlayerProp> {
public:
    void Init() override;
};

}  // namespace kavo
