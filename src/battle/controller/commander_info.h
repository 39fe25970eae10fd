#pragma once

#include <cstdint>

#include "battle/units/ai_enums.h"

namespace kavo::battle {

/// One commander's stats as the scripts send them ("a0" to "a9").
struct RTSBattleCommanderInfo {
    int32_t real_attack = 0;
    int32_t real_hp = 0;
    float speed = 0;
    float attack_speed = 0;
    float attack_range = 0;
    int32_t show_attack = 0;
    int32_t show_hp = 0;
    EnumCommanderType commander_type = EnumCommanderType::Fighter;
    int32_t force = 0;
    float walk_speed = 0;
};

}  // namespace kavo::battle
