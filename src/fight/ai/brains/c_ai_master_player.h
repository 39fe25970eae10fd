#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/logic/vector2d.h"
#include "base/ordered_map.h"
#include "base/vector_types.h"
#include "fight/ai/brains/c_ai_creature.h"
#include "fight/ai/brains/master_ai_operation.h"
#include "fight/core/c_thing.h"
#include "fight/sync/fg_event_arg.h"

namespace kavo {

class CPlayer;

/// The auto-play brain of the user's hero. While auto-play is on it walks the hero to the positions and facings the
/// stage forces, finds the nearest enemy within its first skill's reach and casts the first allowed skill that has
/// cooled down. Stage events switch it between the numbered statuses of its built-in tables and start the scripted
/// operations of the stage's table, which its runner plays out. The stage opens with a walk to a start position;
/// arriving there shows the enemy warning and lets the companions go.
class CAiMasterPlayer : public CAiCreature {
public:
    static constexpr std::string_view noBaseOperation = "noBaseOperationEvent";
    static constexpr int32_t s_RePlanInterval = 1000;
    /// Whole units: no forced move; and no forced facing.
    static const KavoGame::Vector2d _NullPos;
    static constexpr int32_t _NullDir = -1000;

    CAiMasterPlayer();

    void Init() override;
    void FoldState(KavoGame::StateFold& fold) const override;
    void UnInit() override;
    void AiLogicIdle(int32_t frameID) override;
    void AiLogicCombat(int32_t frameID) override;
    void AiLogicApproach(int32_t frameID) override;

    /// Files the stage's scripted operations; false, logged, at a row that has no operation.
    bool ParseAICfg(int32_t stageId);
    /// Hears a stage event as a boxed id.
    void ListenEvent(const FGEventArg& param);
    /// The monster the user has locked, as a boxed uid, becomes the enemy.
    void ForceChangeEnemy(const FGEventArg& obj);
    void SetForceMoveToPos(KavoGame::Vector2d pos, bool sprint);
    bool ToApproach(int32_t frameID);
    bool CheckSendSkill(int32_t frameID);
    bool ScanEnemy(int32_t frameId);
    /// On auto-play with no enemy in reach and no forced move: walks towards the nearest living enemy, re-planning at
    /// most once a second.
    void WalkToNearestEnemy(int32_t frameID);
    /// Ends that walk, if the brain made one.
    void StopWalkToEnemy();

    KavoGame::Vector2d GetForceMoveToPos() const { return mForceMoveToPos; }
    const std::vector<int32_t>& GetCanUseSkills() const { return mCurCanUseSkillIdList; }
    int32_t GetAiStatusIndex() const { return mAiStatusIndex; }
    MasterAIOperation& GetOperations() { return *mSerialOperation; }
    const OrderedMap<int32_t, AIOperationList>& GetQueueOperationConfig() const { return QueueOperationConfig; }
    const OrderedMap<int32_t, AIParallelGroups>& GetParallelQueueOperationConfig() const {
        return ParallelQueueOperationConfig;
    }

    /// Auto-play is on; the state steps do nothing while it is off.
    bool IsAiMode = false;
    /// The first walk of the stage is not finished; companions wait for it.
    bool isFirstIdle = false;
    /// Centre of the scripted patrol.
    Vector2 mAiPatrolOriginPos{0};
    /// Whether the brain lets its hero leave shooting combat.
    bool CanExitShoot = true;

private:
    CPlayer* Owner() const;

    /// The scan radius, in whole units.
    int64_t mSkillRange = 0;
    int32_t mLastApproachPlanTime = -1;
    KavoGame::Vector2d mForceMoveToPos;
    bool mSprint = false;
    std::function<void()> mReachFroceMoveCallback;
    KavoGame::Fixed mReachEndDis;
    std::vector<int32_t> mCurCanUseSkillIdList;
    OrderedMap<int32_t, int32_t> mSkillIndexRangeDic;
    OrderedMap<int32_t, OrderedMap<int32_t, int32_t>> WaveIDToAiStatusId;
    OrderedMap<int32_t, std::vector<Vector3>> ForceMovePosDic;
    OrderedMap<int32_t, std::vector<int32_t>> ForceRotDirDic;
    OrderedMap<int32_t, std::vector<std::vector<int32_t>>> AiSkillIndexDic;
    OrderedMap<int32_t, KavoGame::Vector2d> StartMoveTargetPos;
    OrderedMap<int32_t, AIOperationList> QueueOperationConfig;
    OrderedMap<int32_t, AIParallelGroups> ParallelQueueOperationConfig;
    int32_t mAiStatusIndex = -1;
    OrderedMap<int32_t, int32_t> mWaveIdToAiStatusId;
    std::vector<Vector3> mForceMovePosList;
    std::vector<int32_t> mForceRotDirList;
    std::vector<std::vector<int32_t>> mAiSkillIndexList;
    std::unique_ptr<MasterAIOperation> mSerialOperation;
    bool m_listening = false;
    /// The enemy that the hero walks towards, out of its reach.
    std::weak_ptr<CCreature> mWalkTarget;
    bool mWalkingToEnemy = false;
};

}  // namespace kavo
