#pragma once

#include <cstdint>

#include "base/singleton.h"

namespace kavo {

class CCreature;

/// Installs what a change of a monster's health or camp does to its head bar and the boss bar. A routine does
/// nothing when the value stays.
class CMonsterProp final : public ServerSingleton<CMonsterProp> {
public:
    void Init() override;

    static void OnChangeHPMaxCur(CCreature& creature, int32_t nNew, int32_t nOld);
    static void OnChangeHPCur(CCreature& creature, int32_t nNew, int32_t nOld);
    static void OnChangeRealCamp(CCreature& creature, int32_t nNew, int32_t nOld);
};

}  // namespace kavo
