/*
 * Runs scripted operations for the user's hero, one record at a time. `BuildRecord` turns a table
 * row into a typed record, the send methods append records to a serial queue per hero or to
 * parallel groups, and `Update` takes at most one record per queue and pass. `Run` picks the
 * handler, which acts and then installs a check through `Install`; the next record of that queue
 * waits until the check passes. A parallel group is tied to an anchor record and can stay parked
 * until the serial queue reaches that anchor. The queues share `mPlayer`, so handlers that need a
 * hero act on the player sent last.
 */
#include "fight/ai/brains/master_ai_operation.h"

#include "base/arithmetic.h"
#include "base/logic/custom_math.h"
#include "base/logic/random.h"
#include "base/logic_math.h"
#include "base/parse.h"
#include "fight/ai/brains/c_ai_master_player.h"
#include "fight/ai/brains/c_ai_monster.h"
#include "fight/config/tables/text_tables.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_effects.h"
#include "fight/core/fight_stage.h"
#include "fight/core/logic_view.h"
#include "fight/core/tabl_select.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/game_server_manager.h"

namespace kavo {

using KavoGame::AIOperation;
using KavoGame::Vector2d;

namespace {

// Must match the length of a logic frame, because waits are turned into frame counts with it.
constexpr float kFrameSeconds = 0.032f;
constexpr float kTurnFollowDegrees = 150.0f;
constexpr int32_t kDoorSound = 400017;
constexpr int32_t kPausedEnergy = 1000;

const char* const kNotBuilt = "PlayerAIOperationCSV类型为是实现";

using Record = AIOperationRecord;

// Installed by operations that finish at once. A check stays in place until it is replaced, so
// this also clears whatever wait the queue had before.
const MasterAIOperation::ReadyCheck& AlwaysReady() {
    static const MasterAIOperation::ReadyCheck ready = [](int32_t) { return true; };
    return ready;
}

// Uses "at or after" rather than equality, so a wait still ends if its queue was not looked at on
// the exact frame.
MasterAIOperation::ReadyCheck WaitUntil(int32_t target) {
    return [target](int32_t frameID) { return frameID >= target; };
}

// Holds the brain weakly and counts a vanished brain as finished, so the queue does not hang on a
// hero that is gone. `_NullPos` stands for no forced move pending.
MasterAIOperation::ReadyCheck ForcedMoveFinished(const std::weak_ptr<CAiMasterPlayer>& brain) {
    return [brain](int32_t) {
        const std::shared_ptr<CAiMasterPlayer> held = brain.lock();
        return !held || held->GetForceMoveToPos() == CAiMasterPlayer::_NullPos;
    };
}

// Part frames are dropped: 1 second is 31.25 frames and gives 31, and 0.02 seconds gives 0.
int32_t FramesOf(float seconds) {
    return Truncate(seconds / kFrameSeconds);
}

/// The frame a wait of `seconds` ends at; a wait beyond the last frame ends at the last frame, never before now.
int32_t FrameAfter(int32_t frameID, float seconds) {
    // Added in 64 bits, because the sum can pass the 32-bit range when the wait is very long. For
    // frame 100 and 2 seconds, 62.5 is cut to 62 and the result is 162.
    return Truncate(static_cast<double>(static_cast<int64_t>(frameID) + FramesOf(seconds)));
}

/// Whole logic units, truncated toward zero.
Vector2d WholeUnits(float x, float y) {
    return Vector2d::FromInts(Truncate(x), Truncate(y));
}

// Thrown by the three parsers below and caught in `BuildRecord`, so it does not get past that
// method; the text becomes the result.
struct RowError {
    std::string text;
};

float Decimal(const std::string& text) {
    if (const std::optional<float> value = TryParseFloat(text))
        return *value;
    throw RowError{"PlayerAIOperationCSV: \"" + text + "\" is no number"};
}

int32_t Integer(const std::string& text) {
    if (const std::optional<int32_t> value = TryParseInt(text))
        return *value;
    throw RowError{"PlayerAIOperationCSV: \"" + text + "\" is no whole number"};
}

Vector3 Point(const std::string& text) {
    // Points are doubled on reading, so (10, 0, 5) is stored as (20, 0, 10). Later code uses them
    // as they are and must not scale them again. Numbers read with `Decimal`, such as a patrol
    // radius, are not doubled.
    if (const std::optional<Vector3> value = KavoGame::StringCfgUtility::ParseVector3(text))
        return *value * 2.0f;
    throw RowError{"PlayerAIOperationCSV: \"" + text + "\" is no point"};
}

template <class T>
const T* As(const Record& data) {
    // Null when the record holds another kind of value, so a handler can test the payload instead
    // of having the variant throw.
    return std::get_if<T>(&data.value);
}

}  // namespace

std::string MasterAIOperation::TypeName(AIOperation type) {
    switch (type) {
        case AIOperation::None:
            return "None";
        case AIOperation::Time:
            return "Time";
        case AIOperation::RandTime:
            return "RandTime";
        case AIOperation::MasterMove:
            return "MasterMove";
        case AIOperation::SetDir:
            return "SetDir";
        case AIOperation::SetPatrolOrigin:
            return "SetPatrolOrigin";
        case AIOperation::MasterPatrol:
            return "MasterPatrol";
        case AIOperation::MasterPatrolReset:
            return "MasterPatrolReset";
        case AIOperation::CameraPerspective:
            return "CameraPerspective";
        case AIOperation::ReplaceSkillAnim:
            return "ReplaceSkillAnim";
        case AIOperation::Energy:
            return "Energy";
        case AIOperation::PausePlayerAI:
            return "PausePlayerAI";
        case AIOperation::Pause:
            return "Pause";
        case AIOperation::Rescan:
            return "Rescan";
        case AIOperation::AttractEnemy:
            return "AttractEnemy";
        case AIOperation::PlayAnim:
            return "PlayAnim";
        case AIOperation::OpenDoor:
            return "OpenDoor";
        case AIOperation::ShowBossWaring:
            return "ShowBossWaring";
        case AIOperation::TriggerWaitShot:
            return "TriggerWaitShot";
        case AIOperation::StartParallel:
            return "StartParallel";
    }
    // A value without a name is shown as its number, so a message about an unknown type still
    // tells which one it was.
    return std::to_string(static_cast<int32_t>(type));
}

// Gives either the record or an error text, never a half-filled record: a bad parameter throws
// before the record is handed out. Callers have to check which alternative they got.
std::variant<AIOperationPtr, std::string> MasterAIOperation::BuildRecord(const KavoGame::PlayerAIOperationCSV& row) {
    auto record = std::make_shared<Record>();
    record->type = row.OperationType;
    try {
        switch (row.OperationType) {
            case AIOperation::Time:
            case AIOperation::ShowBossWaring:
                record->value = Decimal(row.Para1);
                break;
            case AIOperation::RandTime:
                record->value = std::array<float, 2>{Decimal(row.Para1), Decimal(row.Para2)};
                break;
            case AIOperation::MasterMove:
                // The second parameter may be missing or unreadable and then counts as 1, which is
                // a sprint. The other numeric parameters turn the row down instead.
                record->value = Record::MasterMove{Point(row.Para1), TryParseInt(row.Para2).value_or(1)};
                break;
            case AIOperation::SetPatrolOrigin:
                record->value = Point(row.Para1);
                break;
            case AIOperation::MasterPatrol:
                // The columns do not follow the order of the fields: the first holds the least
                // distance and the second the radius.
                record->value = AiPatrolInfo{.Radius = Decimal(row.Para2),
                                             .MinDis = Decimal(row.Para1),
                                             .MinRandAngle = Integer(row.Para3),
                                             .MaxRandAngle = Integer(row.Para4)};
                break;
            case AIOperation::SetDir:
            case AIOperation::CameraPerspective:
            case AIOperation::Energy:
            case AIOperation::PausePlayerAI:
            case AIOperation::OpenDoor:
                record->value = Integer(row.Para1);
                break;
            case AIOperation::ReplaceSkillAnim:
                record->value = Record::SkillAnim{Integer(row.Para1), Integer(row.Para2)};
                break;
            case AIOperation::PlayAnim:
                record->value = Record::AnimParam{row.Para1, Integer(row.Para2), row.Para3};
                break;
            // These carry no parameters; the type alone is enough, so `value` keeps its default.
            case AIOperation::MasterPatrolReset:
            case AIOperation::TriggerWaitShot:
            case AIOperation::StartParallel:
                break;
            // Also turns down types that `Run` can handle, such as `Pause`, `Rescan` and
            // `AttractEnemy`. Those cannot come from a row; their records have to be made in
            // another way.
            default:
                return kNotBuilt + TypeName(row.OperationType);
        }
    } catch (const RowError& error) {
        return error.text;
    }
    return AIOperationPtr(std::move(record));
}

Vector2 MasterAIOperation::RandCircleleAreaPoint(Vector2 origin, float radius, float minDis, int32_t minAngle,
                                                 int32_t maxAngle) {
    KavoGame::FSPRandom& random = KavoGame::FSPRandom::Default();
    // A radius of 0 gives the origin; the source still advances twice so that later draws stay where they were.
    float u = random.Range(radius != 0.0f ? minDis / radius : 0.0f, 1.0f);
    // The source can draw just below its minimum, and the root of a negative share is no distance.
    if (!(u >= 0.0f))
        u = 0.0f;
    const int32_t k = random.Range(minAngle, maxAngle);
    if (radius == 0.0f)
        return origin;
    // The angle is drawn in whole degrees and turned into radians: 90 becomes about 1.57.
    const float a = static_cast<float>(k) / 360.0f * 2.0f * 3.1415927f;
    // The root spreads the points evenly over the area; without it they would crowd near the
    // origin. With a radius of 10, a share of 0.25 lies at distance 5, so a quarter of the disc is
    // inside half the radius.
    const float d = logic::Sqrt(u) * radius;
    return {origin.x + d * logic::Cos(a), origin.y + d * logic::Sin(a)};
}

int64_t MasterAIOperation::HeroId(const CPlayer& player) {
    return player.GetHeroID();
}

// Null when the player is gone or has no master brain. The handlers that need the brain then skip
// their action.
std::shared_ptr<CAiMasterPlayer> MasterAIOperation::Brain() const {
    const std::shared_ptr<CPlayer> player = mPlayer.lock();
    return player ? player->GetAiMaster() : nullptr;
}

void MasterAIOperation::Update(int32_t frameID) {
    // The serial pass goes first, so a group released by its anchor can run its first record in
    // the same frame. When the serial pass is given up, the parallel queues wait for the next
    // update.
    if (QueueUpdate(frameID))
        ParallelQueueUpdate(frameID);
}

// `player` must not be null, since its hero id is the key. New records go behind those still
// waiting, so operations sent by several calls run in the order they were sent.
void MasterAIOperation::SendQueueSerialOperation(const std::shared_ptr<CPlayer>& player,
                                                 const AIOperationList& operations, int32_t /*eventID*/) {
    mPlayer = player;
    Queue& queue = mQueueUpdateDic[HeroId(*player)];
    queue.insert(queue.end(), operations.begin(), operations.end());
}

void MasterAIOperation::DealParallelQueue(const std::shared_ptr<CPlayer>& player, const AIParallelGroups& groups) {
    for (const auto& [anchor, operations] : groups) {
        // A base anchor has nothing to wait for and its group is queued at once. The others are
        // parked under the anchor until `QueueUpdate` takes that record from the serial queue.
        if (anchor->IsBase())
            SendParallelQueueSerialOperation(player, anchor, operations);
        else
            ForceParallelQueueWaitOperation.Set(anchor, operations);
    }
}

void MasterAIOperation::SendParallelQueueSerialOperation(const std::shared_ptr<CPlayer>& player,
                                                         const AIOperationPtr& anchor,
                                                         const AIOperationList& operations) {
    mPlayer = player;
    // A group is found by hero and anchor together, so groups with different anchors advance side
    // by side, while records under the same anchor run one after another.
    Queue& queue = mParallelQueueUpdateDic[HeroId(*player)][anchor];
    queue.insert(queue.end(), operations.begin(), operations.end());
}

void MasterAIOperation::AddQueueCheckFunc(int64_t uID, ReadyCheck check) {
    mQueueUpdateCheckDic.Set(uID, std::move(check));
}

void MasterAIOperation::AddQueueParallelCheckFunc(int64_t uID, const AIOperationPtr& anchor, ReadyCheck check) {
    mParallelQueueUpdateCheckDic[uID].Set(anchor, std::move(check));
}

bool MasterAIOperation::CheckQueueUpdate(int64_t uID, int32_t frameID) const {
    const ReadyCheck* check = mQueueUpdateCheckDic.Find(uID);
    // No check, or an empty one, means ready. That is what lets the first record of a new queue
    // start without any setup.
    return !check || !*check || (*check)(frameID);
}

bool MasterAIOperation::CheckParallelQueueUpdate(int64_t uID, const AIOperationPtr& anchor, int32_t frameID) const {
    const auto* checks = mParallelQueueUpdateCheckDic.Find(uID);
    // The check belongs to a single group, so one group's wait does not hold up the others of the
    // same hero.
    const ReadyCheck* check = checks ? checks->Find(anchor) : nullptr;
    return !check || !*check || (*check)(frameID);
}

int32_t MasterAIOperation::QueuedCount(int64_t uID) const {
    const Queue* queue = mQueueUpdateDic.Find(uID);
    return queue ? static_cast<int32_t>(queue->size()) : 0;
}

int32_t MasterAIOperation::GroupCount(int64_t uID) const {
    const auto* groups = mParallelQueueUpdateDic.Find(uID);
    return groups ? static_cast<int32_t>(groups->size()) : 0;
}

bool MasterAIOperation::QueueUpdate(int32_t frameID) {
    if (mQueueUpdateDic.empty())
        return true;
    // Finished heroes are collected and removed after the loop, so the map does not lose entries
    // while it is being walked.
    mToRemoveQueueUpdateDic.clear();
    for (const int64_t hero : mQueueUpdateDic.Keys()) {
        if (!CheckQueueUpdate(hero, frameID))
            continue;
        Queue* queue = mQueueUpdateDic.Find(hero);
        if (!queue)
            continue;
        // A queue emptied by a pass that failed is let go of here.
        if (queue->empty()) {
            mToRemoveQueueUpdateDic.push_back(hero);
            continue;
        }
        const AIOperationPtr record = queue->front();
        // Taken off before it runs, so a record whose handler fails is not tried again on the next
        // frame.
        queue->pop_front();
        // Releases the group parked under this record. This happens before the record itself runs,
        // so the group starts even if the handler then fails.
        if (const AIOperationList* parked = ForceParallelQueueWaitOperation.Find(record))
            if (const std::shared_ptr<CPlayer> player = mPlayer.lock())
                SendParallelQueueSerialOperation(player, record, AIOperationList(*parked));
        // `Run` has no handler for this type, so nothing would install a check there. The group
        // under this anchor is therefore opened here.
        if (record->Is(AIOperation::StartParallel))
            AddQueueParallelCheckFunc(hero, record, AlwaysReady());
        // A failure ends the whole pass: heroes further on are not served this frame, and the
        // removal below is skipped.
        if (!Run(*record, hero, frameID, true, nullptr))
            return false;
        if (const Queue* left = mQueueUpdateDic.Find(hero); !left || left->empty())
            mToRemoveQueueUpdateDic.push_back(hero);
    }
    // Queue and check go together. A wait installed by the last record is dropped with them, so
    // records sent later start without it; a closing `Time` record delays nothing in the serial
    // queue.
    for (const int64_t hero : mToRemoveQueueUpdateDic) {
        mQueueUpdateDic.Remove(hero);
        mQueueUpdateCheckDic.Remove(hero);
    }
    return true;
}

bool MasterAIOperation::ParallelQueueUpdate(int32_t frameID) {
    if (mParallelQueueUpdateDic.empty())
        return true;
    mToRemoveParallelQueueUpdateDic.Clear();
    for (const int64_t hero : mParallelQueueUpdateDic.Keys()) {
        const auto* groups = mParallelQueueUpdateDic.Find(hero);
        if (!groups)
            continue;
        // Each group gives at most one record per pass, taken when its own check allows it.
        // Passing `anchor` on with `queue` false makes the handler install its next check under
        // this group and leave the serial queue alone.
        for (const AIOperationPtr& anchor : groups->Keys()) {
            Queue* queue = mParallelQueueUpdateDic[hero].Find(anchor);
            if (!queue)
                continue;
            if (!queue->empty() && CheckParallelQueueUpdate(hero, anchor, frameID)) {
                const AIOperationPtr record = queue->front();
                queue->pop_front();
                if (!Run(*record, hero, frameID, false, anchor))
                    return false;
            }
            // Looked at even when nothing ran, so a group that was already empty is collected too.
            if (const Queue* left = mParallelQueueUpdateDic[hero].Find(anchor); !left || left->empty())
                mToRemoveParallelQueueUpdateDic[hero].push_back(anchor);
        }
    }
    for (const auto& [hero, anchors] : mToRemoveParallelQueueUpdateDic) {
        auto* groups = mParallelQueueUpdateDic.Find(hero);
        if (!groups)
            continue;
        for (const AIOperationPtr& anchor : anchors)
            groups->Remove(anchor);
        // The hero's entry goes with its last group; the early return above then works again once
        // no hero has groups left.
        if (groups->empty())
            mParallelQueueUpdateDic.Remove(hero);
    }
    return true;
}

bool MasterAIOperation::Run(const Record& data, int64_t uID, int32_t frameID, bool queue,
                            const AIOperationPtr& dependOperation) {
    // A record without a type counts as done and installs nothing.
    if (!data.type)
        return true;
    Handler handler = nullptr;
    switch (*data.type) {
        case AIOperation::MasterMove:
            handler = &MasterAIOperation::AIOperatonMasterMove;
            break;
        case AIOperation::SetDir:
            handler = &MasterAIOperation::AIOperatonSetDir;
            break;
        case AIOperation::SetPatrolOrigin:
            handler = &MasterAIOperation::AIOperatonSetPatrolOrigin;
            break;
        case AIOperation::MasterPatrol:
            handler = &MasterAIOperation::AIOperatonMasterPatrol;
            break;
        case AIOperation::MasterPatrolReset:
            handler = &MasterAIOperation::AIOperatonMasterPatrolReset;
            break;
        case AIOperation::Time:
            handler = &MasterAIOperation::AIOperatonTime;
            break;
        case AIOperation::RandTime:
            handler = &MasterAIOperation::AIOperatonRandTime;
            break;
        case AIOperation::CameraPerspective:
            handler = &MasterAIOperation::AIOperatonCameraPerspective;
            break;
        case AIOperation::Energy:
            handler = &MasterAIOperation::AIOperatonEnergy;
            break;
        case AIOperation::PausePlayerAI:
            handler = &MasterAIOperation::AIOperatonPausePlayerAI;
            break;
        case AIOperation::Pause:
            handler = &MasterAIOperation::AIOperatonPause;
            break;
        case AIOperation::Rescan:
            handler = &MasterAIOperation::AIOperatonRescan;
            break;
        case AIOperation::AttractEnemy:
            handler = &MasterAIOperation::AIOperatonAttractEnemy;
            break;
        case AIOperation::ReplaceSkillAnim:
            handler = &MasterAIOperation::AIOperatonReplaceSkillAnim;
            break;
        case AIOperation::PlayAnim:
            handler = &MasterAIOperation::AIOperatonPlayAnim;
            break;
        case AIOperation::OpenDoor:
            handler = &MasterAIOperation::AIOperatonOpenDoor;
            break;
        case AIOperation::ShowBossWaring:
            handler = &MasterAIOperation::AIOperatonShowBossWaring;
            break;
        case AIOperation::TriggerWaitShot:
            handler = &MasterAIOperation::AIOperatonTriggerWaitShot;
            break;
        // Types without a handler, among them `StartParallel`, count as done. The check already in
        // place stays, and it has just passed for this record.
        default:
            return true;
    }
    // A false result means that the handler gave up, and it stops the caller's pass. A handler
    // that merely lacks its hero or payload returns true.
    return (this->*handler)(data, uID, frameID, queue, dependOperation);
}

// Keeps the handlers the same for both kinds of queue: serial checks are stored by hero, parallel
// ones by hero and anchor. A new check takes the place of the old one.
void MasterAIOperation::Install(int64_t uID, bool queue, const AIOperationPtr& dependOperation, ReadyCheck check) {
    if (queue)
        AddQueueCheckFunc(uID, std::move(check));
    else
        AddQueueParallelCheckFunc(uID, dependOperation, std::move(check));
}

bool MasterAIOperation::AIOperatonMasterMove(const Record& data, int64_t uID, int32_t /*frameID*/, bool queue,
                                             const AIOperationPtr& dependOperation) {
    const std::shared_ptr<CAiMasterPlayer> brain = Brain();
    const auto* move = As<Record::MasterMove>(data);
    if (!brain || !move)
        return true;
    // The height `y` is dropped; the logic plane uses x and z. A sprint is asked for by exactly 1.
    brain->SetForceMoveToPos(WholeUnits(move->point.x, move->point.z), move->sprint == 1);
    // A serial queue waits until the hero has arrived or the move was cleared. A parallel group
    // goes straight on to its next record, so a move there does not delay what follows it.
    Install(uID, queue, dependOperation, queue ? ForcedMoveFinished(brain) : AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonSetDir(const Record& data, int64_t uID, int32_t /*frameID*/, bool queue,
                                         const AIOperationPtr& dependOperation) {
    const std::shared_ptr<CPlayer> hero = mPlayer.lock();
    const auto* angle = As<int32_t>(data);
    if (hero && angle) {
        // Read before the turn, because the angle between the old and the new direction decides
        // about the companions.
        const Vector2d old = hero->GetDir();
        // Sine goes to x and cosine to y, so an angle of 0 gives (0, 1), facing along the forward
        // axis. This is the same heading that `CAiPlayer::GetFollowPos` works with.
        const Vector2d turned(KavoGame::CustomMath::GetSin(*angle), KavoGame::CustomMath::GetCos(*angle));
        hero->SetDir(turned, false, false, 0, false);
        // A turn about the companions makes them take their slots from the other side.
        if (old.Angle(turned) > kTurnFollowDegrees)
            CPlayerMgr::ChangeFollow(turned);
    }
    Install(uID, queue, dependOperation, AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonSetPatrolOrigin(const Record& data, int64_t uID, int32_t /*frameID*/, bool queue,
                                                  const AIOperationPtr& dependOperation) {
    if (const std::shared_ptr<CAiMasterPlayer> brain = Brain())
        if (const auto* point = As<Vector3>(data))
            brain->mAiPatrolOriginPos = {point->x, point->z};
    Install(uID, queue, dependOperation, AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonMasterPatrol(const Record& data, int64_t uID, int32_t /*frameID*/, bool queue,
                                               const AIOperationPtr& dependOperation) {
    const std::shared_ptr<CAiMasterPlayer> brain = Brain();
    const auto* area = As<AiPatrolInfo>(data);
    // Leaving here installs nothing, so the check that let this record through stays and the next
    // record can follow.
    if (!brain || !area || area->AreaType != AiPatrolAreaType::Circle)
        return true;
    // Points are drawn around the stored origin, not around the hero, so a row of patrols does not
    // wander off from it.
    const Vector2 p = RandCircleleAreaPoint(brain->mAiPatrolOriginPos, area->Radius, area->MinDis, area->MinRandAngle,
                                            area->MaxRandAngle);
    brain->SetForceMoveToPos(WholeUnits(p.x, p.y), false);
    Install(uID, queue, dependOperation, queue ? ForcedMoveFinished(brain) : AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonMasterPatrolReset(const Record& /*data*/, int64_t uID, int32_t /*frameID*/,
                                                    bool queue, const AIOperationPtr& dependOperation) {
    const std::shared_ptr<CAiMasterPlayer> brain = Brain();
    if (!brain)
        return true;
    // Sends the hero back to the patrol origin at a walk. Like the other forced moves, it holds up
    // a serial queue but not a parallel group.
    brain->SetForceMoveToPos(WholeUnits(brain->mAiPatrolOriginPos.x, brain->mAiPatrolOriginPos.y), false);
    Install(uID, queue, dependOperation, queue ? ForcedMoveFinished(brain) : AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonTime(const Record& data, int64_t uID, int32_t frameID, bool queue,
                                       const AIOperationPtr& dependOperation) {
    const auto* seconds = As<float>(data);
    // The wait counts from the frame on which this record ran, and unlike a move it also holds up
    // a parallel group. Without a value the target is the current frame, so the next pass goes on.
    Install(uID, queue, dependOperation, WaitUntil(FrameAfter(frameID, seconds ? *seconds : 0.0f)));
    return true;
}

bool MasterAIOperation::AIOperatonRandTime(const Record& data, int64_t uID, int32_t frameID, bool queue,
                                           const AIOperationPtr& dependOperation) {
    const auto* range = As<std::array<float, 2>>(data);
    // Draws from the same random source as `RandCircleleAreaPoint`, so adding or dropping a draw
    // shifts the values that later operations get.
    const float seconds = range ? KavoGame::FSPRandom::Default().Range((*range)[0], (*range)[1]) : 0.0f;
    Install(uID, queue, dependOperation, WaitUntil(FrameAfter(frameID, seconds)));
    return true;
}

bool MasterAIOperation::AIOperatonCameraPerspective(const Record& data, int64_t uID, int32_t /*frameID*/, bool queue,
                                                    const AIOperationPtr& dependOperation) {
    if (const auto* value = As<int32_t>(data))
        FightEffects::Current().SetCameraPerspective(*value == 1);
    Install(uID, queue, dependOperation, AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonReplaceSkillAnim(const Record& data, int64_t uID, int32_t /*frameID*/, bool queue,
                                                   const AIOperationPtr& dependOperation) {
    const std::shared_ptr<CPlayer> hero = mPlayer.lock();
    // A hero without its model yet keeps its animations.
    if (const auto* anim = As<Record::SkillAnim>(data); hero && hero->GetMtBase() && anim)
        hero->GetMtBase()->ReplaceSkillAnim(anim->skillId, anim->animId);
    Install(uID, queue, dependOperation, AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonEnergy(const Record& data, int64_t uID, int32_t /*frameID*/, bool queue,
                                         const AIOperationPtr& dependOperation) {
    if (const std::shared_ptr<CPlayer> hero = mPlayer.lock())
        if (const auto* value = As<int32_t>(data))
            hero->AddPropNum(CREATURE_PROPID_ENERGY, *value);
    Install(uID, queue, dependOperation, AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonPausePlayerAI(const Record& data, int64_t uID, int32_t /*frameID*/, bool queue,
                                                const AIOperationPtr& dependOperation) {
    if (const auto* value = As<int32_t>(data))
        CPlayerMgr::PausePlayerAi(*value == 1);
    Install(uID, queue, dependOperation, AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonPause(const Record& data, int64_t uID, int32_t /*frameID*/, bool queue,
                                        const AIOperationPtr& dependOperation) {
    const auto* value = As<int32_t>(data);
    // Acts on 1 alone; other values do not resume the fight. The energy is set together with the
    // pause and replaces whatever the hero had.
    if (value && *value == 1) {
        GameServerManager::Instance()->PauseOrResume(true, false);
        if (const std::shared_ptr<CPlayer> hero = mPlayer.lock())
            hero->SetPropNum(CREATURE_PROPID_ENERGY, kPausedEnergy);
    }
    Install(uID, queue, dependOperation, AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonRescan(const Record& data, int64_t uID, int32_t /*frameID*/, bool queue,
                                         const AIOperationPtr& dependOperation) {
    // Applies to the user's hero; for another kind of player nothing is changed. Without a value
    // the flag is cleared, and the candidates are dropped either way.
    if (auto* master = dynamic_cast<CMasterPlayer*>(mPlayer.lock().get())) {
        const auto* value = As<int32_t>(data);
        master->needReScan = value && *value == 1;
        TablSelect::ClearCandidates();
    }
    Install(uID, queue, dependOperation, AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonAttractEnemy(const Record& /*data*/, int64_t uID, int32_t /*frameID*/, bool queue,
                                               const AIOperationPtr& dependOperation) {
    for (const std::shared_ptr<CMonster>& monster : CMonsterMgr::GetMonsters()) {
        // Empty entries and monsters without this kind of brain are passed over.
        if (const std::shared_ptr<CAiMonster> brain = monster ? monster->GetAiMonster() : nullptr) {
            // The target is set before the return to idle, so the monster starts its next decision
            // with the new enemy already chosen.
            brain->InitTarget();
            brain->ToIdle();
        }
    }
    Install(uID, queue, dependOperation, AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonPlayAnim(const Record& data, int64_t uID, int32_t /*frameID*/, bool queue,
                                           const AIOperationPtr& dependOperation) {
    const std::shared_ptr<CPlayer> hero = mPlayer.lock();
    LogicView* view = hero ? hero->GetMtBase().get() : nullptr;
    // Without a model, or with a payload of another kind, the animation is skipped and the queue
    // still moves on.
    if (const auto* anim = As<Record::AnimParam>(data); view && view->HasModel() && anim) {
        if (anim->kind == 0) {
            view->ModelTrigger(anim->name);
        } else if (anim->kind == 1) {
            // A value that is no whole number leaves the model's flag untouched, rather than
            // setting it to false.
            if (const std::optional<int32_t> value = TryParseInt(anim->value))
                view->SetModelBool(anim->name, *value == 1);
        } else if (anim->kind == 2) {
            // The operation is spent; the rest of this pass is given up, the fight goes on.
            KavoGame::Debuger::LogError("MasterAIOperation", "未实现");
            // Returns before `Install`, so the earlier check stays. `QueueUpdate` or
            // `ParallelQueueUpdate` stops at once and the record does not come back.
            return false;
        }
    }
    Install(uID, queue, dependOperation, AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonOpenDoor(const Record& data, int64_t uID, int32_t /*frameID*/, bool queue,
                                           const AIOperationPtr& dependOperation) {
    if (const auto* typeId = As<int32_t>(data))
        CMonsterMgr::SetDoorOpen(*typeId, true);
    // The sound does not depend on the type id; it plays even when no door was named.
    FightEffects::Current().PlaySound(kDoorSound);
    Install(uID, queue, dependOperation, AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonShowBossWaring(const Record& data, int64_t uID, int32_t /*frameID*/, bool queue,
                                                 const AIOperationPtr& dependOperation) {
    // The stage hands back a function that closes the warning, or an empty one, in which case no
    // timer is set.
    if (std::function<void()> close = FightStage::Current().ShowBossWarning()) {
        const auto* seconds = As<float>(data);
        // Frame timers run at twice the logic's pace, so the wait is doubled to last its seconds.
        const int32_t whole_ms = Truncate(static_cast<double>(seconds ? *seconds : 0.0f) * 1000.0);
        const int32_t ms = Truncate(static_cast<double>(whole_ms) * 2.0);
        CFrameTimeMgr::CreateInstance(true)->RegisterEvent(ms, std::move(close));
    }
    // The queue does not wait for the warning to close. To hold the next record back, a `Time`
    // record has to follow.
    Install(uID, queue, dependOperation, AlwaysReady());
    return true;
}

bool MasterAIOperation::AIOperatonTriggerWaitShot(const Record& /*data*/, int64_t uID, int32_t /*frameID*/, bool queue,
                                                  const AIOperationPtr& dependOperation) {
    // Lets go of a wait held by the stage, not one of the checks kept here.
    FightStage::Current().ReleaseShotWait();
    Install(uID, queue, dependOperation, AlwaysReady());
    return true;
}

}  // namespace kavo
