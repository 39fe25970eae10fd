#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/ordered_map.h"
#include "base/vector_types.h"
#include "fight/config/tables/ai_tables.h"

namespace kavo {

class CPlayer;
class CAiMasterPlayer;

enum class AiPatrolAreaType : int32_t { Circle = 0, Rect = 1 };

/// Where a scripted patrol may go: a ring sector round the patrol origin. Only circles are made and walked.
struct AiPatrolInfo {
    AiPatrolAreaType AreaType = AiPatrolAreaType::Circle;
    float Width = 0;
    float Length = 0;
    float Radius = 0;
    float MinDis = 0;
    int32_t MinRandAngle = 0;
    int32_t MaxRandAngle = 0;
};

/// One scripted operation of the user's hero and its parameter, or a base record that stands for a stage event as
/// the anchor of the parallel groups that start with it. Records are made once per stage and reused each time their
/// event fires; as map keys they count by identity.
struct AIOperationRecord {
    struct MasterMove {
        /// Logic units.
        Vector3 point{0};
        int32_t sprint = 1;
    };
    struct SkillAnim {
        int32_t skillId = 0;
        int32_t animId = 0;
    };
    struct AnimParam {
        std::string name;
        int32_t kind = 0;
        std::string value;
    };
    using Parameter = std::variant<std::monostate, float, std::array<float, 2>, MasterMove, int32_t, Vector3,
                                   AiPatrolInfo, SkillAnim, AnimParam>;

    /// A base record has no type and names its event instead.
    std::optional<KavoGame::AIOperation> type;
    int32_t eventId = 0;
    Parameter value;

    bool IsBase() const { return !type; }
    bool Is(KavoGame::AIOperation kind) const { return type == kind; }
};

using AIOperationPtr = std::shared_ptr<const AIOperationRecord>;
using AIOperationList = std::vector<AIOperationPtr>;
/// Anchor record to the parallel records that start with it, anchors in the order they were first used.
using AIParallelGroups = OrderedMap<AIOperationPtr, AIOperationList>;

/// Plays the scripted operations of the user's hero over the logic frames: one serial queue per hero, where each
/// operation starts when the one before it says it is ready, and parallel groups beside it, each one operation at a
/// time. A group starts with its event or when its anchor is taken from the serial queue. Waits count logic frames
/// and random times come from the auto-play's shared source, so every client plays them alike.
class MasterAIOperation {
public:
    /// Given the logic frame, whether the next operation of its queue may start.
    using ReadyCheck = std::function<bool(int32_t frameID)>;

    /// The record of a table row; an error text for a row without a record form or with a malformed number.
    static std::variant<AIOperationPtr, std::string> BuildRecord(const KavoGame::PlayerAIOperationCSV& row);
    static std::string TypeName(KavoGame::AIOperation type);
    /// A random point in the ring sector round `origin`; it always draws twice from the shared source.
    static Vector2 RandCircleleAreaPoint(Vector2 origin, float radius, float minDis, int32_t minAngle,
                                         int32_t maxAngle);

    /// One pass: the serial queues, then the parallel groups.
    void Update(int32_t frameID);
    void SendQueueSerialOperation(const std::shared_ptr<CPlayer>& player, const AIOperationList& operations,
                                  int32_t eventID);
    /// Groups anchored on the event start now; the others wait for their anchor.
    void DealParallelQueue(const std::shared_ptr<CPlayer>& player, const AIParallelGroups& groups);
    void SendParallelQueueSerialOperation(const std::shared_ptr<CPlayer>& player, const AIOperationPtr& anchor,
                                          const AIOperationList& operations);
    void AddQueueCheckFunc(int64_t uID, ReadyCheck check);
    void AddQueueParallelCheckFunc(int64_t uID, const AIOperationPtr& anchor, ReadyCheck check);
    bool CheckQueueUpdate(int64_t uID, int32_t frameID) const;
    bool CheckParallelQueueUpdate(int64_t uID, const AIOperationPtr& anchor, int32_t frameID) const;

    /// Records still waiting in the hero's serial queue, and the hero's running groups.
    int32_t QueuedCount(int64_t uID) const;
    int32_t GroupCount(int64_t uID) const;

private:
    using Queue = std::deque<AIOperationPtr>;
    /// False when the operation failed and the pass is to end.
    using Handler = bool (MasterAIOperation::*)(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                                                const AIOperationPtr& dependOperation);

    bool QueueUpdate(int32_t frameID);
    bool ParallelQueueUpdate(int32_t frameID);
    bool Run(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
             const AIOperationPtr& dependOperation);
    void Install(int64_t uID, bool queue, const AIOperationPtr& dependOperation, ReadyCheck check);
    std::shared_ptr<CAiMasterPlayer> Brain() const;
    static int64_t HeroId(const CPlayer& player);

    bool AIOperatonMasterMove(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                              const AIOperationPtr& dependOperation);
    bool AIOperatonSetDir(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                          const AIOperationPtr& dependOperation);
    bool AIOperatonSetPatrolOrigin(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                                   const AIOperationPtr& dependOperation);
    bool AIOperatonMasterPatrol(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                                const AIOperationPtr& dependOperation);
    bool AIOperatonMasterPatrolReset(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                                     const AIOperationPtr& dependOperation);
    bool AIOperatonTime(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                        const AIOperationPtr& dependOperation);
    bool AIOperatonRandTime(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                            const AIOperationPtr& dependOperation);
    bool AIOperatonCameraPerspective(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                                     const AIOperationPtr& dependOperation);
    bool AIOperatonEnergy(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                          const AIOperationPtr& dependOperation);
    bool AIOperatonPausePlayerAI(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                                 const AIOperationPtr& dependOperation);
    bool AIOperatonPause(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                         const AIOperationPtr& dependOperation);
    bool AIOperatonRescan(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                          const AIOperationPtr& dependOperation);
    bool AIOperatonAttractEnemy(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                                const AIOperationPtr& dependOperation);
    bool AIOperatonReplaceSkillAnim(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                                    const AIOperationPtr& dependOperation);
    bool AIOperatonPlayAnim(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                            const AIOperationPtr& dependOperation);
    bool AIOperatonOpenDoor(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                            const AIOperationPtr& dependOperation);
    bool AIOperatonShowBossWaring(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                                  const AIOperationPtr& dependOperation);
    bool AIOperatonTriggerWaitShot(const AIOperationRecord& data, int64_t uID, int32_t frameID, bool queue,
                                   const AIOperationPtr& dependOperation);

    std::weak_ptr<CPlayer> mPlayer;
    OrderedMap<int64_t, Queue> mQueueUpdateDic;
    std::vector<int64_t> mToRemoveQueueUpdateDic;
    OrderedMap<int64_t, ReadyCheck> mQueueUpdateCheckDic;
    OrderedMap<int64_t, OrderedMap<AIOperationPtr, Queue>> mParallelQueueUpdateDic;
    OrderedMap<int64_t, std::vector<AIOperationPtr>> mToRemoveParallelQueueUpdateDic;
    OrderedMap<int64_t, OrderedMap<AIOperationPtr, ReadyCheck>> mParallelQueueUpdateCheckDic;
    OrderedMap<AIOperationPtr, AIOperationList> ForceParallelQueueWaitOperation;
};

}  // namespace kavo
