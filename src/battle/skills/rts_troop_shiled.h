#pragma once

#include <cstdint>
#include <memory>

namespace kavo::battle {

/// The points of one shield on one troop; the hit that empties it passes whole.
class RTSTroopShiled {
public:
    explicit RTSTroopShiled(int32_t shield_value) : m_cur_value(shield_value) {}

    /// The damage that reaches the troop.
    int32_t OnAttacked(int32_t damage) {
        if (damage < m_cur_value) {
            m_cur_value -= damage;
            return 0;
        }
        m_cur_value = 0;
        return damage;
    }
    int32_t RemainingValue() const { return m_cur_value; }

    int32_t m_cur_value = 0;
};

using RTSTroopShiledPtr = std::shared_ptr<RTSTroopShiled>;

}  // namespace kavo::battle
