#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "platform/engine/maths.h"

namespace kavo {

/// A troop creature's role in its formation.
KAVO_ENUM(SlgCreatureType, Hero = 0, Rider = 1, Fighter = 2, Ranger = 3);
/// Sprite animation ids of the troop creatures.
KAVO_ENUM(SlgCreatureAnim, Idle = 1, Run = 3, Attack = 6, Skill = 8);
/// The side a troop team fights for; `Middle` is everybody's enemy, its own included.
KAVO_ENUM(TeamCamp, Player = 0, Monster = 1, Middle = 2);
/// The kind of a team's damage number.
KAVO_ENUM(SlgTeamHud, NormalDamage = 0, Skill = 1);

/// One troop team as the battle's input describes it: its hero, how many creatures of each monster row, where the
/// creatures walk in from and the team's hit points.
struct SlgTeamInput {
    /// Queues `pos` `num` times; the queue exists from the first call on, even when it stays empty.
    void PushCreatruePos(Vector3 pos, int32_t num) {
        if (!CreatruePos)
            CreatruePos.emplace();
        for (int32_t i = 0; i < num; ++i)
            CreatruePos->push_back(pos);
    }

    /// The monster row of the team's hero.
    int32_t HeroId = 0;
    /// Monster row → count, in the order given.
    OrderedMap<int32_t, int32_t> SlgCreatureIdNumDic;
    /// One entry point for each creature that walks in; missing for a team placed at once.
    std::optional<std::deque<Vector3>> CreatruePos;
    int32_t MaxHP = 0;
};

}  // namespace kavo
