#pragma once

#include <cstdint>

#include "base/singleton.h"

namespace kavo {

class CCreature;

/// Installs what a change of a hero's health, energy or bullets does to its head bar and the joystick panel.
class CPlayerProp final : public ServerSingleton<CPlayerProp> {
public:
    void Init() override;

    static void OnChangeHPCur(CCreature& creature, int32_t nNew, int32_t nOld);
    static void OnChangeHPMaxCur(CCreature& creature, int32_t nNew, int32_t nOld);
    static void OnChangeMoveSpeed(CCreature& creature, int32_t nNew, int32_t nOld);
    static void OnChangeEnergy(CCreature& creature, int32_t nNew, int32_t nOld);
    static void OnChangeBullet(CCreature& creature, int32_t nNew, int32_t nOld);
    /// Not installed.
    static void OnChangeState(CCreature& creature, int32_t nNew, int32_t nOld);
};

}  // namespace kavo
