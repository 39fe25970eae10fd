/*
 * Feeds each kind of brain's changing data into one running fold. Every derived brain folds the
 * shared part first and then its own fields. Hashes can be compared only where both sides fold the
 * same values in the same order, so a new field that steers a brain belongs here as well.
 */
#include "base/logic/state_fold.h"
#include "fight/ai/brains/c_ai_master_player.h"
#include "fight/ai/brains/c_ai_monster.h"
#include "fight/ai/brains/c_ai_player.h"
#include "fight/ai/brains/master_ai_operation.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_player.h"
#include "fight/core/state_hash.h"

/// What the brains fold into the fight's state hash.
namespace kavo {

void CAiCreature::FoldState(KavoGame::StateFold& fold) const {
    // With no creature, -1 takes the place of its id, so the number of folded values stays the
    // same.
    fold.Fold(GetStateId(), mCreature ? mCreature->GetId() : -1, mCurEnemyType, mCurEnemyId, IsPause);
}

void CAiMonster::FoldState(KavoGame::StateFold& fold) const {
    CAiCreature::FoldState(fold);
    // Of the fixed sequence only its presence and the position in it are folded, not its contents.
    fold.Fold(_fixedSkillSeq.has_value(), _skillSeqIndex, mScanTimer, mPatrolEnd, mIndexOfPassed, mIndexOfMoveTo,
              m_CurApproachPos, mSkillMaxRange, mRePlanTime);
}

void CAiPlayer::FoldState(KavoGame::StateFold& fold) const {
    CAiCreature::FoldState(fold);
    // The list's length goes in before its elements, which marks where the list ends and the next
    // fields begin.
    fold.Fold(UidOf(mFollowTarget), mIsFollowMode, mLastCheckToFollowFrame, s_CheckToFollowInterval, maxScanDis,
              maxToFollowDis, static_cast<int32_t>(mSkillIdList.size()));
    for (const int32_t skill : mSkillIdList)
        fold.Fold(skill);
    fold.Fold(mSkillMaxRange, mUltimateSkillId, mUltiMateSkillRange, mCurApproachPos, mLastApproachPlanTime,
              mFollowPos.x, mFollowPos.y, mFollowPos.z, mFollowDis, m_listening);
}

void CAiMasterPlayer::FoldState(KavoGame::StateFold& fold) const {
    CAiCreature::FoldState(fold);
    // A callback has no value to fold, so only whether it is still set counts. The first arrival
    // clears it.
    fold.Fold(CanExitShoot, mSkillRange, mLastApproachPlanTime, mForceMoveToPos, mSprint,
              static_cast<bool>(mReachFroceMoveCallback), mReachEndDis, mAiStatusIndex, m_listening);
    fold.Fold(static_cast<int32_t>(mCurCanUseSkillIdList.size()));
    for (const int32_t skill : mCurCanUseSkillIdList)
        fold.Fold(skill);
    fold.Fold(static_cast<int32_t>(mForceMovePosList.size()), static_cast<int32_t>(mForceRotDirList.size()),
              static_cast<int32_t>(mAiSkillIndexList.size()));
    // The scripted operations it sends as inputs, by how far their queues have gone.
    const int64_t owner = mCreature ? mCreature->GetId() : -1;
    fold.Fold(static_cast<bool>(mSerialOperation));
    if (mSerialOperation)
        fold.Fold(mSerialOperation->QueuedCount(owner), mSerialOperation->GroupCount(owner));
}

}  // namespace kavo
