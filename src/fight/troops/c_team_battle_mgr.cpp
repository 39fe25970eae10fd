/*
 * Keeps the record of a single troop battle in s_battle and broadcasts its begin and end to the
 * Lua scripts. PrepareBattleStart fills the record, AddTeam enrols teams until BattleStart closes
 * the lists, and RemoveTeam strikes them off until one camp is empty, which settles the result.
 * The notifications read stage, building and position from the record, so they have to go out
 * after it is filled and before BattleEnd clears it.
 */
#include "fight/troops/c_team_battle_mgr.h"

#include <vector>

#include "base/arithmetic.h"
#include "base/ordered_map.h"
#include "base/restart_state.h"
#include "core/bus/msg_manager.h"
#include "core/json/json_object.h"
#include "fight/core/debuger.h"
#include "fight/troops/c_team.h"
#include "fight/troops/c_team_mgr.h"
#include "fight/view/stage/timeline_manager.h"

namespace kavo {
namespace {

struct Battle {
    /// The ids of each camp's teams, in the order they joined.
    OrderedMap<TeamCamp, std::vector<int64_t>> mCampTeamIdDic;
    bool mBattleStart = false;
    // RemoveTeam reports a result only for a stage id of 1 or more; BattleEnd puts this back to 0.
    int32_t mStageID = 0;
    int32_t mBuildingID = 0;
    int32_t mBuildingPos = 0;
    std::optional<int32_t> mTimeLineID;
    Vector3 mFightPos{0};
};

RestartState<Battle> s_battle;

void Notify(std::string_view plugin, std::string_view action, std::string_view text) {
    MsgManager::BroadcastToLua(MsgHelper::Action(plugin, action), text);
}

}  // namespace

void CTeamBattleMgr::PrepareBattleStart(int32_t stageID, int32_t buildingID, int32_t buildingPos, Vector3 fightPos,
                                        std::optional<int32_t> timeLineID) {
    // The flag is tested beside the lists because a battle can start without any team, and then
    // only mBattleStart shows that it is still open.
    Battle& battle = *s_battle;
    // A battle that never ended (a camp that could not be cleared) would keep the new one's teams out of it: it is
    // closed without a result, and its teams leave the registry.
    if (battle.mBattleStart || !battle.mCampTeamIdDic.empty())
        BattleEnd();
    battle.mStageID = stageID;
    battle.mBuildingID = buildingID;
    battle.mBuildingPos = buildingPos;
    battle.mFightPos = fightPos;
    battle.mTimeLineID = timeLineID;
    CTeamMgr::FakeEnterFrameIndex(CTeamMgr::kDamageFrames);
    NotifyLuaBattleBegin();
}

void CTeamBattleMgr::BattleStart() {
    s_battle->mBattleStart = true;
}

void CTeamBattleMgr::AddTeam(const CTeam& team) {
    Battle& battle = *s_battle;
    if (battle.mBattleStart)
        return;
    std::vector<int64_t>& ids = battle.mCampTeamIdDic[team.GetTeamCamp()];
    // A team added twice is listed once, or TeamCount would count it twice.
    if (std::ranges::find(ids, team.GetTeamID()) == ids.end())
        ids.push_back(team.GetTeamID());
}

void CTeamBattleMgr::RemoveTeam(const CTeam& team) {
    Battle& battle = *s_battle;
    std::vector<int64_t>* ids = battle.mCampTeamIdDic.Find(team.GetTeamCamp());
    // Only the removal that empties a camp goes on: with teams 4 and 9 listed, removing 4 stops
    // here and removing 9 ends the battle. An id that is not listed erases nothing and decides
    // nothing.
    if (!ids || std::erase(*ids, team.GetTeamID()) == 0 || !ids->empty())
        return;
    const TeamCamp camp = team.GetTeamCamp();
    KavoGame::Debuger::LogWarning("CampClear: " + EnumName(camp));
    // The camp that ran empty has lost, so an empty Monster camp is reported as a win.
    if (battle.mStageID >= 1)
        NotifyLuaBattleEnd(camp == TeamCamp::Monster);
    BattleEnd();
}

void CTeamBattleMgr::BattleEnd() {
    Battle& battle = *s_battle;
    for (const auto& [camp, ids] : battle.mCampTeamIdDic)
        for (const int64_t id : ids)
            if (const std::shared_ptr<CTeam> team = CTeamMgr::Get(id))
                CTeamMgr::Remove(id, CTeam::UnInitOf(team), false);
    battle.mCampTeamIdDic.Clear();
    // mFightPos is not cleared, so FightPos still answers with the last battle's point until the
    // next one is prepared.
    battle.mStageID = battle.mBuildingID = battle.mBuildingPos = 0;
    battle.mBattleStart = false;
    // The id is taken out before the call, so ending the battle a second time closes no timeline.
    if (const std::optional<int32_t> timeline = std::exchange(battle.mTimeLineID, std::nullopt))
        TimelineManager::CreateInstance(true)->CloseTimelineByLua(*timeline);
}

void CTeamBattleMgr::NotifyLuaBattleBegin() {
    Notify("BattleScene", "action_open", "");
    Notify("MainCity", "action_temp_unlock_area", std::to_string(s_battle->mBuildingPos));
    ActiveBuilding(false);
}

void CTeamBattleMgr::ActiveBuilding(bool isActive) {
    const Battle& battle = *s_battle;
    JSONObject json = JSONObject::Object();
    json.AddField("buildPos", battle.mBuildingPos);
    json.AddField("active", isActive);
    JSONObject fightPos = JSONObject::Array();
    for (const float value : {battle.mFightPos.x, battle.mFightPos.y, battle.mFightPos.z})
        fightPos.AddField(value);
    json.SetField("fightPos", fightPos);
    Notify("MainCity", "action_set_build_show_from_slg", json.ToString());
}

void CTeamBattleMgr::NotifyLuaBattleEnd(bool win) {
    const Battle& battle = *s_battle;
    JSONObject result = JSONObject::Object();
    result.AddField("m_id", battle.mStageID);
    result.AddField("m_pos", battle.mBuildingPos);
    result.AddField("m_building_id", battle.mBuildingID);
    result.AddField("m_win", win);
    result.AddField("m_fov", 2);
    const std::string text = result.ToString();
    Notify(win ? "BattleSuccessPop" : "BattleFailedPop", "action_open", text);
    Notify("MainCity", "OnCopySLGFight", text);
    Notify("BattleScene", "action_close", "");
    Notify("MainCity", "action_temp_lock_rect", "");
    ActiveBuilding(true);
}

bool CTeamBattleMgr::IsBattleStart() {
    return s_battle->mBattleStart;
}

int32_t CTeamBattleMgr::StageID() {
    return s_battle->mStageID;
}

int32_t CTeamBattleMgr::TeamCount(TeamCamp camp) {
    // Find adds no entry for an absent camp; an added one would make PrepareBattleStart take the
    // record for a battle still open.
    const std::vector<int64_t>* ids = s_battle->mCampTeamIdDic.Find(camp);
    return ids ? CountOf(*ids) : 0;
}

Vector3 CTeamBattleMgr::FightPos() {
    return s_battle->mFightPos;
}

void CTeamBattleMgr::UnInitStatics() {
    // Unlike BattleEnd, this tells no script and removes no team.
    s_battle.Reset();
}

}  // namespace kavo
