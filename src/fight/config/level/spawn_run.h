#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/ordered_map.h"

namespace kavo {

class GroupBase;

/// The spawn groups of one fight, a part of its session (`FightSession::m_spawns`): the live groups under the shot
/// that made them, and those waiting to leave at the start of the next step. A start begins with none, and the
/// leaving drops them with the session.
struct SpawnRun {
    OrderedMap<int32_t, std::vector<std::shared_ptr<GroupBase>>> shotGroups;
    std::vector<std::shared_ptr<GroupBase>> waitRemoveGroups;
};

}  // namespace kavo
