#pragma once

#include <cstdint>
#include <optional>

#include "fight/troops/slg_types.h"
#include "platform/engine/maths.h"

namespace kavo {

class CTeam;

/// The one troop battle that may be in progress: the stage and building it is fought for, the teams of each camp,
/// the decision once a camp has no team left, and the notifications that tell the scripts of its begin and end.
class CTeamBattleMgr {
public:
    /// Announces the battle; the damage steps count from here.
    static void PrepareBattleStart(int32_t stageID, int32_t buildingID, int32_t buildingPos, Vector3 fightPos,
                                   std::optional<int32_t> timeLineID);
    /// No team joins once the battle has started.
    static void BattleStart();
    static void AddTeam(const CTeam& team);
    /// A removed team of the battle; its camp's last one decides the battle and ends it.
    static void RemoveTeam(const CTeam& team);
    /// Removes the remaining teams at the next logic frame, without their death, and forgets the battle.
    static void BattleEnd();

    static void NotifyLuaBattleBegin();
    static void NotifyLuaBattleEnd(bool win);
    static void ActiveBuilding(bool isActive);

    static bool IsBattleStart();
    static int32_t StageID();
    /// The number of the battle's teams in a camp.
    static int32_t TeamCount(TeamCamp camp);
    static Vector3 FightPos();
    static void UnInitStatics();
};

}  // namespace kavo
