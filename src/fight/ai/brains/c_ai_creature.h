#pragma once

#include <cstdint>
#include <memory>

#include "base/logic/vector2d.h"
#include "fight/core/c_thing.h"
#include "fight/core/system_message_key.h"

namespace kavo::KavoGame {
class StateFold;
}

namespace kavo {

class CCreature;
class CAiCreature;

/// The states of a brain, as the logic registry files their shared objects.
enum EAiState : int32_t {
    AiState_Invalid = 0,
    AiState_Idle = 1,
    AiState_Combat = 2,
    AiState_Approach = 3,
    AiState_Patrol = 4,
    AiState_Follow = 5,
};

/// A shared state of the AI: one object per state serves every brain, so it holds no data and only calls back the
/// brain's method for its state. A null brain is ignored throughout.
class CAiState {
public:
    virtual ~CAiState() = default;

    virtual EAiState GetStateId() const { return AiState_Invalid; }
    virtual void StateLogic(CAiCreature* /*ai*/, int32_t /*frameId*/) {}

    /// False for a null brain.
    bool Logic(CAiCreature* ai, int32_t frameId);
    void AiLogicIdle(CAiCreature* ai, int32_t frameId);
    void AiLogicCombat(CAiCreature* ai, int32_t frameId);
    void AiLogicPatrol(CAiCreature* ai, int32_t frameId);
    void AiLogicApproach(CAiCreature* ai, int32_t frameId);
    void AiLogicFollow(CAiCreature* ai, int32_t frameId);
    static CCreature* GetCreature(const CAiCreature* ai);
    static SystemMessageKey Stop(CAiCreature* ai);
    /// Queues the cast when the creature may act now; OK whether or not it was queued.
    static SystemMessageKey ObjUseSkill(CAiCreature* ai, int32_t skillId, KavoGame::Vector2d targetPos,
                                        KavoGame::Vector2d targetDir, const CCreature* target);
};

class CIdleState final : public CAiState {
public:
    EAiState GetStateId() const override { return AiState_Idle; }
    void StateLogic(CAiCreature* ai, int32_t frameId) override { AiLogicIdle(ai, frameId); }
};

class CCombatState final : public CAiState {
public:
    EAiState GetStateId() const override { return AiState_Combat; }
    void StateLogic(CAiCreature* ai, int32_t frameId) override { AiLogicCombat(ai, frameId); }
};

class CApproachState final : public CAiState {
public:
    EAiState GetStateId() const override { return AiState_Approach; }
    void StateLogic(CAiCreature* ai, int32_t frameId) override { AiLogicApproach(ai, frameId); }
};

class CPatrolState final : public CAiState {
public:
    EAiState GetStateId() const override { return AiState_Patrol; }
    void StateLogic(CAiCreature* ai, int32_t frameId) override { AiLogicPatrol(ai, frameId); }
};

class CFollowState final : public CAiState {
public:
    EAiState GetStateId() const override { return AiState_Follow; }
    void StateLogic(CAiCreature* ai, int32_t frameId) override { AiLogicFollow(ai, frameId); }
};

/// The AI of one creature: all its data, and one method for each state. The creature owns its brain; the brain
/// points back at it without owning. It starts in the idle state of the logic registry, so the registry must be
/// filled first; a brain built before that has no state and does nothing until it changes state.
class CAiCreature : public std::enable_shared_from_this<CAiCreature> {
public:
    CAiCreature();
    virtual ~CAiCreature() = default;

    virtual void Init() {}
    virtual void SetCreature(CCreature& creature) { mCreature = &creature; }
    virtual void AiLogicIdle(int32_t /*frameId*/) {}
    virtual void AiLogicCombat(int32_t /*frameId*/) {}
    /// No state leads here.
    virtual void AiLogicFlee(int32_t /*frameId*/) {}
    virtual void AiLogicPatrol(int32_t /*frameId*/) {}
    virtual void AiLogicApproach(int32_t /*frameId*/) {}
    virtual void AiLogicFollow(int32_t /*frameId*/) {}
    virtual void relive() {}
    /// Lets go of what the brain listens to; its creature calls it when it is destroyed.
    virtual void UnInit() {}

    /// Folds what the brain keeps between its steps.
    virtual void FoldState(KavoGame::StateFold& fold) const;

    /// One AI step: the current state's method.
    bool AiLogic(int32_t frameId);
    /// False, and nothing changes, when the brain is already in that state. The change shows at the next step.
    bool ChangeState(EAiState eState);
    /// Ends the creature's approach and goes idle; false without a creature. A monster also takes back its own speed.
    virtual bool ToIdle();
    /// Always true.
    bool ToCombat();
    void SetAIState(std::shared_ptr<CAiState> state) { mState = std::move(state); }
    const std::shared_ptr<CAiState>& GetAiState() const { return mState; }
    EAiState GetStateId() const { return mState ? mState->GetStateId() : AiState_Invalid; }
    CCreature* GetCreature() const { return mCreature; }

    SystemMessageKey ObjUseSkill(int32_t skillId, const CCreature* target, KavoGame::Vector2d targetPos,
                                 KavoGame::Vector2d targetDir);
    SystemMessageKey Stop();
    /// Placeholders that move nothing.
    SystemMessageKey ObjMove(KavoGame::Vector2d /*targetPos*/) { return SystemMessageKey::SYSMSG_OK; }
    SystemMessageKey MovePos(KavoGame::Vector2d /*targetPos*/, bool /*line*/) { return SystemMessageKey::None; }

    /// Null while the owner is dead; may be dead itself.
    std::shared_ptr<CCreature> GetCurEnemy() const;
    virtual void DelEnemy();
    EThingType GetCurEnemyType() const { return mCurEnemyType; }
    int64_t GetCurEnemyId() const { return mCurEnemyId; }

    /// A paused brain of a monster or companion is not run; the creature's own frame goes on.
    bool IsPause = false;

    /// The mark of a brain's walks, which the logs of a move give as where it came from.
    static constexpr int32_t kMoveFrom = 20;
    /// An approach plans its way again once the enemy has moved this many raw fixed-point units, not whole ones.
    static constexpr int64_t kRePlanMovedRaw = 10;

protected:
    /// The stage's scene id; 0 between fights.
    static int32_t SceneId();
    /// The enemy is kept by kind and uid, so that one that has gone is found no more.
    void SetCurEnemy(const CCreature& enemy);
    static bool IsLiving(const std::shared_ptr<CCreature>& creature);

    std::shared_ptr<CAiState> mState;
    CCreature* mCreature = nullptr;
    EThingType mCurEnemyType = EThingType::THINGCLASS_NONE;
    int64_t mCurEnemyId = -1;
};

}  // namespace kavo
