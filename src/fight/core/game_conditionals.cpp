/*
 * Turns a numeric condition id and its string arguments into an object that a shot can ask whether
 * its condition holds. Creation picks the class and then runs its Init, which stores the ids and,
 * depending on the class, notes the start frame or raises the shot manager's wait flag. After that
 * the checks read live state from the spawner, the monster and area managers, the frame counter or
 * the shot run, so an answer can change from one call to the next.
 */
#include "fight/core/game_conditionals.h"

#include <algorithm>
#include <limits>

#include "base/parse.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/core/c_map_area_obj_mgr.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/game_shot_mgr.h"
#include "fight/core/logic_prelude.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/game_server_manager.h"

namespace kavo {
namespace {

/// A missing or non-numeric argument counts as 0.
int32_t FirstArgument(const std::vector<std::string>& args) {
    return args.empty() ? 0 : TryParseInt(args.front()).value_or(0);
}

template <class Condition>
GameConditionalPtr Make() {
    return std::make_shared<Condition>();
}

GameConditionalPtr MakeOfType(int32_t conditionalId) {
    switch (static_cast<KavoGame::ConditionalTypeId>(conditionalId)) {
        case KavoGame::ConditionalTypeId::DurationTime:
            return Make<DurationTimeConditional>();
        case KavoGame::ConditionalTypeId::NoMonster:
            return Make<NoMonsterConditional>();
        case KavoGame::ConditionalTypeId::NoMonsterOrDurationTime:
            return Make<NoMonsterOrDurationTimeConditional>();
        case KavoGame::ConditionalTypeId::NoMonsterAndLimitDuration:
            return Make<NoMonsterAndLimitDuration>();
        case KavoGame::ConditionalTypeId::NoMapAreaObj:
            return Make<NoAreaObjConditional>();
        case KavoGame::ConditionalTypeId::NoOilDrum:
            return Make<NoOildDurn>();
        case KavoGame::ConditionalTypeId::NoTreasureChest:
            return Make<NoTreasureChest>();
        case KavoGame::ConditionalTypeId::WaitTrigger:
            return Make<WaitTriggerConditional>();
        case KavoGame::ConditionalTypeId::Default:
            break;
    }
    // Default and ids without a case both end here, so the result is never null and the caller may
    // use it unchecked.
    return Make<DefaultContional>();
}

}  // namespace

void GameConditionalBase::Init(int32_t shotId, int32_t conditionalId, const std::vector<std::string>& /*args*/) {
    ShotId = shotId;
    TypeId = conditionalId;
}

void TimedConditional::Init(int32_t shotId, int32_t conditionalId, const std::vector<std::string>& conditionalArgs) {
    GameConditionalBase::Init(shotId, conditionalId, conditionalArgs);
    conditionalDurationTime = FirstArgument(conditionalArgs);
    // For classes that opt in, a missing, non-numeric, zero or negative argument becomes the
    // largest int, which stands for no limit.
    if (LimitBelowOneIsNone() && conditionalDurationTime < 1)
        conditionalDurationTime = std::numeric_limits<int32_t>::max();
    // Time counts from this Init in synced frames, not from the start of the fight.
    startTime = GameServerManager::SyncFrameIndex();
}

int32_t TimedConditional::ElapsedMs() const {
    // In 64 bits, so that a long fight cannot wrap the product.
    const int64_t elapsed = (static_cast<int64_t>(GameServerManager::SyncFrameIndex()) - startTime) * kFrameMs;
    return static_cast<int32_t>(
        std::clamp<int64_t>(elapsed, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The group check is tied to the shot, but the monster check takes no shot id. Without a spawner
// only the monster check decides.
bool NoMonsterOfShot(int32_t shotId) {
    const SpawnMgr* spawner = SpawnMgr::Instance();
    if (spawner && spawner->IsExistGroupInShot(shotId))
        return false;
    return !CMonsterMgr::IsExistMonster();
}

bool NoMonsterConditional::IsMathConditional() {
    return NoMonsterOfShot(ShotId);
}

bool NoMonsterOrDurationTimeConditional::IsMathConditional() {
    // The comparison is strict: a limit of 5000 has not run out at 5000 ms elapsed. It also keeps
    // "no limit" endless, since elapsed time is clamped to the same largest int and can't exceed
    // it.
    return conditionalDurationTime < ElapsedMs() || NoMonsterOfShot(ShotId);
}

bool NoMonsterAndLimitDuration::IsMathConditional() {
    // Here the limit is a minimum wait that counts as reached at equality, so at 5000 of 5000 ms
    // the monsters decide.
    return ElapsedMs() >= conditionalDurationTime && NoMonsterOfShot(ShotId);
}

bool NoAreaObjConditional::IsMathConditional() {
    return !CMapAreaObjMgr::IsExistShowMapAreaObj();
}

bool NoOildDurn::IsMathConditional() {
    return !CMonsterMgr::IsExistOilDrun();
}

bool NoTreasureChest::IsMathConditional() {
    return !CMonsterMgr::IsExistTreasureChest();
}

void WaitTriggerConditional::Init(int32_t shotId, int32_t conditionalId,
                                  const std::vector<std::string>& conditionalArgs) {
    GameConditionalBase::Init(shotId, conditionalId, conditionalArgs);
    // Creating this condition already changes shared shot state, so make it only when the wait
    // should begin.
    GameShotMgr::CreateInstance(false)->SetWaitTrigger(true);
}

bool WaitTriggerConditional::IsMathConditional() {
    return !GameShotMgr::Run().WaitTrigger;
}

GameConditionalPtr DefaultContionalHelper::CreateCondtion(int32_t shotId, int32_t conditionalId,
                                                          const std::vector<std::string>& conditionalArgs) {
    GameConditionalPtr condition = MakeOfType(conditionalId);
    condition->Init(shotId, conditionalId, conditionalArgs);
    return condition;
}

// Accepts null. The caller's pointer is not reset, so the object lives on while anyone holds it.
void DefaultContionalHelper::DestroyCondition(const GameConditionalPtr& condtional) {
    if (condtional)
        condtional->DestoryConditional();
}

}  // namespace kavo
