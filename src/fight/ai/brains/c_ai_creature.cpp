/*
 * Runs a brain through shared state objects. AiLogic hands the brain to its current state, which
 * calls back the brain's virtual method for that state, and that method may call ChangeState to
 * pick the state for the next step. The objects come from the logic registry and serve all brains,
 * so whatever differs between brains, such as the owner and the enemy, stays in the brain.
 */
#include "fight/ai/brains/c_ai_creature.h"

#include "fight/core/c_creature.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_thing_mgr.h"

namespace kavo {

bool CAiState::Logic(CAiCreature* ai, int32_t frameId) {
    if (!ai)
        return false;
    StateLogic(ai, frameId);
    return true;
}

// The call is virtual, so it lands in the override of the monster or player brain that was passed
// in.
void CAiState::AiLogicIdle(CAiCreature* ai, int32_t frameId) {
    if (ai)
        ai->AiLogicIdle(frameId);
}

void CAiState::AiLogicCombat(CAiCreature* ai, int32_t frameId) {
    if (ai)
        ai->AiLogicCombat(frameId);
}

void CAiState::AiLogicPatrol(CAiCreature* ai, int32_t frameId) {
    if (ai)
        ai->AiLogicPatrol(frameId);
}

void CAiState::AiLogicApproach(CAiCreature* ai, int32_t frameId) {
    if (ai)
        ai->AiLogicApproach(frameId);
}

void CAiState::AiLogicFollow(CAiCreature* ai, int32_t frameId) {
    if (ai)
        ai->AiLogicFollow(frameId);
}

CCreature* CAiState::GetCreature(const CAiCreature* ai) {
    return ai ? ai->GetCreature() : nullptr;
}

SystemMessageKey CAiState::Stop(CAiCreature* ai) {
    if (!ai)
        return SystemMessageKey::SYSMSG_ERROR;
    if (CCreature* owner = ai->GetCreature())
        owner->DoStop();
    return SystemMessageKey::SYSMSG_OK;
}

SystemMessageKey CAiState::ObjUseSkill(CAiCreature* ai, int32_t skillId, KavoGame::Vector2d targetPos,
                                       KavoGame::Vector2d targetDir, const CCreature* target) {
    if (!ai)
        return SystemMessageKey::SYSMSG_ERROR;
    // The brains ask whether the creature is free at all, not about this skill.
    CCreature* owner = ai->GetCreature();
    // Skill id 0 asks the general question. When the answer is no, the cast is dropped rather than
    // kept for later.
    if (owner && owner->CanUseSkillNow(0))
        owner->SendSkill(skillId, targetPos, targetDir, target);
    return SystemMessageKey::SYSMSG_OK;
}

CAiCreature::CAiCreature() : mState(CLogicMgr::getAiState(AiState_Idle)) {}

bool CAiCreature::AiLogic(int32_t frameId) {
    // A step may change the state: the object that runs it stays alive to its end.
    if (const std::shared_ptr<CAiState> state = mState)
        state->StateLogic(this, frameId);
    return true;
}

bool CAiCreature::ToIdle() {
    if (!mCreature)
        return false;
    // The approach flag is cleared even when the brain is idle already, since ChangeState would
    // then do nothing.
    mCreature->SetState(DState::State_Approach, false);
    ChangeState(AiState_Idle);
    return true;
}

bool CAiCreature::ToCombat() {
    ChangeState(AiState_Combat);
    return true;
}

int32_t CAiCreature::SceneId() {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    return map ? map->GetSceneId() : 0;
}

bool CAiCreature::ChangeState(EAiState eState) {
    // A brain built before the registry was filled gets its idle state here. Asking such a brain
    // for idle therefore returns false although it has just received the state.
    if (!mState)
        mState = CLogicMgr::getAiState(AiState_Idle);
    if (eState == GetStateId())
        return false;
    // When the registry has no object for the state, the current one stays, so mState is not
    // replaced by null.
    if (std::shared_ptr<CAiState> state = CLogicMgr::getAiState(eState))
        mState = std::move(state);
    return true;
}

SystemMessageKey CAiCreature::ObjUseSkill(int32_t skillId, const CCreature* target, KavoGame::Vector2d targetPos,
                                          KavoGame::Vector2d targetDir) {
    return CAiState::ObjUseSkill(this, skillId, targetPos, targetDir, target);
}

bool CAiCreature::IsLiving(const std::shared_ptr<CCreature>& creature) {
    return creature && !creature->IsDie();
}

std::shared_ptr<CCreature> CAiCreature::GetCurEnemy() const {
    if (!mCreature || mCreature->IsDie())
        return nullptr;
    // The enemy is looked up anew at each call instead of being held, so a creature that has left
    // the fight is not kept alive by the brain.
    return CThingMgr::GetCreature(mCurEnemyType, mCurEnemyId);
}

void CAiCreature::SetCurEnemy(const CCreature& enemy) {
    mCurEnemyType = enemy.GetClassId();
    mCurEnemyId = enemy.GetId();
}

void CAiCreature::DelEnemy() {
    // Kind and id are reset together, because the lookup needs both.
    mCurEnemyType = EThingType::THINGCLASS_NONE;
    mCurEnemyId = -1;
}

SystemMessageKey CAiCreature::Stop() {
    if (mCreature)
        mCreature->DoStop();
    return SystemMessageKey::SYSMSG_OK;
}

}  // namespace kavo
