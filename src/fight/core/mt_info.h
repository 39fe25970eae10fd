#pragma once

#include <cstdint>
#include <string>

#include "base/vector_types.h"
#include "fight/core/fight_types.h"

/// The plain record that the logic hands to the presentation when it makes a creature's view.
namespace kavo {

/// What a view creature is made from: its looks, where it starts and its head bar.
struct MtCreatureInfo {
    int32_t skinId = 0;
    int32_t resId = 0;
    /// World position.
    Vector3 startPos{0};
    Vector3 startDir{0};
    Vector3 bodyScale{0};
    /// The birth animation.
    int32_t dAnimaId = 0;
    eShowHeadType headType = eShowHeadType::None;
    std::string name;
    /// Height of the head bar.
    float headPos = 0;
    int64_t objId = 0;
    eMonsterType monsterType = eMonsterType::MONSTER_TYPE_NONE;
    eEntityType entityType = eEntityType::eBattleEntity;
};

}  // namespace kavo
