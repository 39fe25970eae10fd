#pragma once

#include <cstdint>
#include <vector>

#include "battle/units/ai_character_base.h"

namespace kavo::battle {

/// One troop type of the player's inventory for a battle: how many are still to land and how many are ashore.
struct RTSTroopInfo {
    int32_t m_id = 0;
    std::vector<double> life_troop_list;
    int32_t m_total_num = 0;
    int32_t m_save_num = 0;
    double m_conv_rate = 0;
    int32_t m_alive_num = 0;
    float m_attack_buff = 0;
    float m_defense_buff = 0;
    float m_health_buff = 0;
    AIList m_ai_list;
};

}  // namespace kavo::battle
