/*
 * Feeds each skill object's state into the fight's hash. Every override folds its base class first
 * and then its own fields, so a bullet contributes CObject's state, the shared skill fields, then
 * its hit, end and start position. A new field that affects the fight must be added here, or these
 * folds will not reflect it.
 */
#include "base/logic/state_fold.h"
#include "fight/ai/skills/c_skill_object_base.h"
#include "fight/core/c_creature.h"
#include "fight/core/state_hash.h"

/// What the skill objects fold into the fight's state hash.
namespace kavo {

void CSkillObjectBase::FoldState(KavoGame::StateFold& fold) const {
    CObject::FoldState(fold);
    fold.Fold(m_skillId, m_ownerType, m_ownerId, UidOf(m_owner), m_beginFlyTime, m_endFlyTime, m_beginFrameIndex,
              m_stayTime, m_liveTime, m_isCreate, m_isBlock, m_normalSkill, m_curve);
}

void CSkillObjectFly::FoldState(KavoGame::StateFold& fold) const {
    CSkillObjectBase::FoldState(fold);
    fold.Fold(m_hit, m_FlyEnd, m_startPos);
}

void CSkillObjectFlyDelay::FoldState(KavoGame::StateFold& fold) const {
    CSkillObjectBase::FoldState(fold);
    fold.Fold(m_isContinue, m_delayTime, m_intervalTime, m_channelTime, m_doubleJump, m_iSdoubleJump, m_isCriticalFlag);
}

void CSkillObjectFlyReach::FoldState(KavoGame::StateFold& fold) const {
    CSkillObjectBase::FoldState(fold);
    // The target goes in by uid, since a pointer value would differ between runs.
    fold.Fold(UidOf(m_target), m_hit);
}

void CSkillObjectBarrier::FoldState(KavoGame::StateFold& fold) const {
    CSkillObjectBase::FoldState(fold);
    fold.Fold(m_isCreateBarrier, m_radius);
}

}  // namespace kavo
