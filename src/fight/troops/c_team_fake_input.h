#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "fight/troops/c_team_mgr.h"
#include "platform/engine/maths.h"
#include "platform/engine/value.h"

namespace kavo {

class CTeam;

/// Stages a troop battle that the scripts describe: it announces the battle, plays its timeline, moves the world
/// camera, makes the two teams 30 logic frames later, lets their creatures march out of their entry points a few at
/// a time, pairs the teams once both have gathered, and applies every engaged team's damage and energy once every
/// damage step. The outcome comes from that fixed rule; the creatures' hits are only shown.
class CTeamFakeInput {
public:
    /// The logic frames from the message to the teams.
    static constexpr int32_t kSetupFrames = 30;
    /// The frames before a gathering team's first release.
    static constexpr int32_t kFirstReleaseFrames = 10;
    /// Entry points per team.
    static constexpr int32_t kEntrySlots = 17;

    static void InitListener();
    /// Starts a battle from the JSON text under "str"; input it cannot read, a direction without timeline, or no
    /// troop map is logged and starts nothing.
    static void InputTeamFromLua(const Params& param);
    /// Self origin, self team, enemy origin and enemy team, on one ray from the building.
    static std::tuple<Vector3, Vector3, Vector3, Vector3> GetTeamPos(int32_t stageID, Vector3 buildWorldPos,
                                                                     int32_t battleDir);
    static void NotifyLuaCamera(Vector3 team1Pos, Vector3 team2Pos);
    static void NotifyTeamGather(const std::shared_ptr<CTeam>& team, const std::vector<Vector3>& vecList);
    static void NotifyTeamToAttack(const std::shared_ptr<CTeam>& team1, const std::shared_ptr<CTeam>& team2);
    static void FakeEnterFrame(int32_t frameIndex, const CTeamMgr::Teams& teamDic);
    static void FakeTeamEnterFrameSec(int32_t frameIndex, const std::shared_ptr<CTeam>& team);
    static bool IsGathering(const CTeam& team);

    static int32_t GetMaxHP(int32_t troopNum);
    static int32_t SlgNumToRpgNum(int32_t slgNum);

    static void UnInitStatics();

private:
    static void UpdateToAttack(int32_t frameIndex);
    static void UpdateTeamGather(int32_t frameIndex, const std::shared_ptr<CTeam>& team);
};

}  // namespace kavo
