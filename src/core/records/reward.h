#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"

namespace kavo {

/// What a reward icon stands for. Scripts make these and fill them field by field.
struct Reward {
    int32_t m_type = 0;
    int64_t m_id = 0;
    int32_t m_num = 0;
    int32_t m_rate = 0;
    std::string m_name;
    std::string m_desc;
    int32_t m_price = 0;
    std::string m_icon_name;
    std::string m_big_icon_name;
    int32_t m_dispaly_order = 0;
    int32_t m_level = 0;
    std::string m_quality_icon;
    int32_t m_purple_price = 0;
    bool m_is_advance = false;
    bool m_is_chest = false;
    std::string m_chest_icon_name;
    std::string m_chest_quality_name;
    bool m_show_dialog = false;
    bool m_big_icon = false;
    bool m_special_gem = false;
};

/// Makes a click on its node open the reward dialog.
class RewardForm final : public engine::Component {
public:
    /// Shared with the script that made it.
    std::shared_ptr<Reward> m_reward = std::make_shared<Reward>();
};

}  // namespace kavo
