/*
 * Keeps the troop teams by id in one registry that is reset as a whole, together with the removal
 * queue and the damage countdown. Create files a team and Remove only marks one, so a marked team
 * stays visible to Get until the next EnterFrame takes it out. EnterFrame works in a fixed order:
 * queued removals, then the remaining teams' ticks, then the fake input driver on the whole
 * dictionary. Update is the separate pass for render frames and leaves queue and countdown alone.
 */
#include "fight/troops/c_team_mgr.h"

#include "base/restart_state.h"
#include "fight/troops/c_slg_creature_mgr.h"
#include "fight/troops/c_team.h"
#include "fight/troops/c_team_battle_mgr.h"
#include "fight/troops/c_team_fake_input.h"

namespace kavo {
namespace {

struct Removal {
    CTeamMgr::RemoveCallback removeCallback;
    bool checkBattleMgr = false;
};

struct Registry {
    int64_t m_TID = 0;
    CTeamMgr::Teams mTeamDic;
    OrderedMap<int64_t, Removal> mToRemoveTeamDic;
    // Counts down to the next damage step. EnterFrame lowers it before testing it, so from 30 the
    // 30th call reaches 0 and is the damage frame.
    int32_t FakeEnterFrameIndex = CTeamMgr::kDamageFrames;
};

RestartState<Registry> s_registry;

}  // namespace

void CTeamMgr::InitListener() {
    CTeamFakeInput::InitListener();
}

int64_t CTeamMgr::GetNewTeamID() {
    // Incremented before use, so a count starting at 0 hands out 1 first.
    return ++s_registry->m_TID;
}

std::shared_ptr<CTeam> CTeamMgr::Create(TeamCamp camp, SlgTeamInput input, std::optional<Vector3> pos,
                                        std::optional<Quaternion> dir, bool addToBattle) {
    const int64_t id = GetNewTeamID();
    std::shared_ptr<CTeam> team = CTeam::New(id, camp, std::move(input), pos, dir, addToBattle, true);
    s_registry->mTeamDic.Set(id, team);
    if (addToBattle)
        CTeamBattleMgr::AddTeam(*team);
    return team;
}

std::shared_ptr<CTeam> CTeamMgr::Create(TeamCamp camp, int64_t id, SlgTeamInput input) {
    // An id already filed wins: the existing team comes back unchanged, and `camp` and `input` are
    // dropped.
    if (std::shared_ptr<CTeam> filed = Get(id))
        return filed;
    std::shared_ptr<CTeam> team = CTeam::New(id, camp, std::move(input), std::nullopt, std::nullopt, false, true);
    s_registry->mTeamDic.Set(id, team);
    return team;
}

std::shared_ptr<CTeam> CTeamMgr::Get(int64_t id) {
    return s_registry->mTeamDic.Get(id);
}

const CTeamMgr::Teams& CTeamMgr::GetAllTeam() {
    return s_registry->mTeamDic;
}

void CTeamMgr::Remove(int64_t id, RemoveCallback removeCallback, bool checkBattleMgr) {
    Registry& registry = *s_registry;
    // The first request for an id counts; a repeated one loses its callback and flag. For an
    // unknown id the callback is never run.
    if (!registry.mTeamDic.Contains(id) || registry.mToRemoveTeamDic.Contains(id))
        return;
    registry.mToRemoveTeamDic.Set(id, {std::move(removeCallback), checkBattleMgr});
}

void CTeamMgr::EnterFrame(int32_t frameIndex) {
    Registry& registry = *s_registry;
    --registry.FakeEnterFrameIndex;
    // Removals that this walk queues (the end of a battle) wait for the next frame.
    const std::vector<int64_t> queued = registry.mToRemoveTeamDic.Keys();
    for (const int64_t id : queued) {
        // A copy, so the callback stays valid whatever it does to the queue while it runs.
        const Removal removal = registry.mToRemoveTeamDic.Get(id);
        if (const std::shared_ptr<CTeam> team = registry.mTeamDic.Get(id)) {
            if (removal.checkBattleMgr)
                CTeamBattleMgr::RemoveTeam(*team);
            if (removal.removeCallback)
                removal.removeCallback();
            // The team is still filed and still queued up to here, so the callback can find it by
            // id, and another Remove for it is ignored.
            team->RemoveFromMgr(true);
            registry.mTeamDic.Remove(id);
        }
        registry.mToRemoveTeamDic.Remove(id);
    }
    // Decided once before the ticks, so each team of this frame gets the same answer even if a
    // tick sets the counter.
    const bool damageFrame = registry.FakeEnterFrameIndex < 1;
    for (const std::shared_ptr<CTeam>& team : registry.mTeamDic.Values()) {
        if (damageFrame)
            CTeamFakeInput::FakeTeamEnterFrameSec(frameIndex, team);
        team->EnterFrame(frameIndex);
    }
    CTeamFakeInput::FakeEnterFrame(frameIndex, registry.mTeamDic);
    // Rewound only after the driver has run, so on a damage frame the teams and the driver can
    // still read a value below 1.
    if (registry.FakeEnterFrameIndex < 1)
        registry.FakeEnterFrameIndex = kDamageFrames;
}

void CTeamMgr::Update(float fTime, float fDTime) {
    for (const std::shared_ptr<CTeam>& team : s_registry->mTeamDic.Values())
        team->Update(fTime, fDTime);
}

int32_t CTeamMgr::FakeEnterFrameIndex() {
    return s_registry->FakeEnterFrameIndex;
}

void CTeamMgr::FakeEnterFrameIndex(int32_t frames) {
    s_registry->FakeEnterFrameIndex = frames;
}

void CTeamMgr::UnInitStatics() {
    s_registry.Reset();
    CTeamBattleMgr::UnInitStatics();
    CTeamFakeInput::UnInitStatics();
    CSlgCreatureMgr::Reset();
}

}  // namespace kavo
