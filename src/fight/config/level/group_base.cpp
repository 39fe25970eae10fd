/*
 * Counts a spawner row's monsters into the fight, driven by SpawnMgr's step and one frame timer.
 * OnInit copies the row, Start arms the timer, and Update does nothing until isStart is set.
 * Releases go through SpawnMgr; once none remain, Finish queues the group for removal and reports
 * completion, so it stays listed until the next step.
 */
#include "fight/config/level/group_base.h"

#include "base/logic/state_fold.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/logic_prelude.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fsp_manager.h"

namespace kavo {

void GroupBase::OnInit(const KavoGame::MonsterSpawnerCSV& groupData) {
    Id = groupData.Id;
    EntityDataId = groupData.MonsterId;
    EntityNumber = groupData.MonsterNumber;
    SpawnDelay = groupData.SpawnDelay;
    SpawnInterval = groupData.SpawnInterval;
    RefreshPos = groupData.RefreshPos;
    Dir = groupData.Dir;
    IsSingle = groupData.IsSingle;
    SpawnType = groupData.SpawnType;
    PauseAI = groupData.IsPauseAi;
    isStart = false;
}

void GroupBase::Start() {
    if (RemainSpawnNumber() > 0) {
        curTime = -1;
        isStart = false;
        // The timer holds the group weakly, so a group dropped during its delay is neither kept
        // alive nor started.
        CFrameTimeMgr::CreateInstance(true)->RegisterEvent(SpawnDelay, [weak = weak_from_this()] {
            if (const std::shared_ptr<GroupBase> group = weak.lock())
                group->isStart = true;
        });
        return;
    }
    isStart = true;
    Finish();
}

void GroupBase::Finish() {
    SpawnMgr::CreateInstance(false)->AddDeleteGroup(shared_from_this());
    ReportComplete();
}

void GroupBase::ReportComplete() {
    // Those who wait on a batch count one completion per group.
    if (std::exchange(m_reported, true) || !OnComplete)
        return;
    OnComplete(SerialEventId);
}

void GroupBase::Update(int32_t /*frame*/) {
    if (!isStart)
        return;
    if (RemainSpawnNumber() < 1) {
        Finish();
        return;
    }
    // Start leaves curTime at -1, so the first step after the delay releases if IsCanSpawn allows.
    // With an interval of 100 and frames of 50 ms, curTime would run 50, 0, -50 and the third step
    // would release, as 0 still waits.
    curTime -= kFrameMs;
    if (curTime >= 0 || !IsCanSpawn())
        return;
    SpawnMgr& spawner = *SpawnMgr::CreateInstance(false);
    const SpawnMonsterInfo info = SpawnMgr::CreateSpawnInfo(Id, ShotId, StageId, PauseAI, false, false);
    if (const std::shared_ptr<CMonster> monster = spawner.SpawnMonster(info, SpawnType, RefreshPos, Dir))
        monster->SetPropNum(CREATURE_PROPID_REALCAMP, CampType);
    curTime = SpawnInterval;
    // A spawn that gave nothing counts too, so the group still reaches its end.
    ++SpawnNumber;
}

bool GroupBase::IsCanSpawn() const {
    return !IsSingle || !CMonsterMgr::IsExistMonsterByGroupId(Id);
}

void GroupBase::FoldState(KavoGame::StateFold& fold) const {
    fold.Fold(Id, SerialEventId, ShotId, StageId, IsSummon, CanFocus, EntityDataId, EntityNumber, SpawnDelay,
              SpawnInterval);
    fold.Fold(RefreshPos.x, RefreshPos.y, RefreshPos.z, Dir, SpawnNumber, IsSingle, PauseAI, CampType, SpawnType);
    fold.Fold(isStart, m_reported, curTime);
}

}  // namespace kavo
