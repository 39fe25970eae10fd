#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "base/vector_types.h"
#include "fight/config/level/group_base.h"
#include "fight/config/level/spawn_run.h"

namespace kavo {

class CMonster;

/// A request for a spawn group.
struct SpawnMonsterGroupInfo {
    int32_t SpawnId = 0;
    int32_t StageId = 0;
    int32_t ShotId = 0;
    /// Handed to the completion; -1 when nobody waits.
    int32_t SerialEventId = 0;
    bool IsSummon = false;
    bool CanFocus = false;
};

/// A request for one monster; the scene records its fields on the monster.
struct SpawnMonsterInfo {
    int32_t SpawnId = 0;
    int32_t StageId = 0;
    int32_t ShotId = 0;
    bool IsSummon = false;
    bool CanFocus = false;
    bool PauseAi = false;

    bool IsDefault() const { return *this == SpawnMonsterInfo{}; }
    friend bool operator==(const SpawnMonsterInfo&, const SpawnMonsterInfo&) = default;
};

/// Brings the stage's monsters in as its shots ask: one at once, or a group that releases them over time. Live groups
/// are kept under the shot that made them and stepped by the scene each logic frame; a finished or cancelled group
/// leaves at the start of the next step, so the step never sees its lists change. The groups belong to the current
/// fight's session (`SpawnRun`).
class SpawnMgr final : public ServerSingleton<SpawnMgr> {
public:
    /// Spawn kinds: plain, police car, oil drum, treasure chest.
    static constexpr int32_t kPlain = 0;
    static constexpr int32_t kPoliceCar = 1;
    static constexpr int32_t kOilDrum = 2;
    static constexpr int32_t kTreasureChest = 3;

    static SpawnMonsterGroupInfo CreateSpawnGroupInfo(int32_t spawnId, int32_t shotId, int32_t stageId,
                                                      int32_t serialEventId, bool isSummon, bool canFocus) {
        return {spawnId, stageId, shotId, serialEventId, isSummon, canFocus};
    }
    static SpawnMonsterInfo CreateSpawnInfo(int32_t spawnId, int32_t shotId, int32_t stageId, bool pauseAI,
                                            bool isSummon, bool canFocus) {
        return {spawnId, stageId, shotId, isSummon, canFocus, pauseAI};
    }

    /// Null, logged, when the spawner row or its monster row is missing.
    std::shared_ptr<GroupBase> CreateGroup(const SpawnMonsterGroupInfo& info, GroupBase::Complete complete);
    std::shared_ptr<GroupBase> SpawnGroup(const SpawnMonsterGroupInfo& info, GroupBase::Complete complete);
    /// The group releases at `refreshPos` (world units) facing `dir` in place of its row's.
    std::shared_ptr<GroupBase> SpawnGroup(const SpawnMonsterGroupInfo& info, Vector3 refreshPos, float dir,
                                          GroupBase::Complete complete);

    /// Null, logged, for an unknown kind or a spawn that gave nothing.
    std::shared_ptr<CMonster> SpawnMonster(const SpawnMonsterInfo& info, int32_t spawnType, Vector3 pos, float dir);
    /// The origin with direction 0 stands for the row's own position and direction.
    std::shared_ptr<CMonster> SpawnMonster(const SpawnMonsterInfo& info, Vector3 pos, float dir);
    std::shared_ptr<CMonster> SpawnPoliceCar(const SpawnMonsterInfo& info, Vector3 pos, float dir);
    std::shared_ptr<CMonster> SpawnOilDrum(const SpawnMonsterInfo& info, Vector3 pos, float dir) {
        return SpawnMonster(info, pos, dir);
    }
    std::shared_ptr<CMonster> SpawnTreasureChest(const SpawnMonsterInfo& info, Vector3 pos, float dir) {
        return SpawnMonster(info, pos, dir);
    }

    void Tick(int32_t frame);
    /// Once per group; a repeat is logged and ignored.
    void AddDeleteGroup(const std::shared_ptr<GroupBase>& group);
    /// Reports the group's completion unless it has reported already, and drops it from its shot.
    void DestoryGroup(const std::shared_ptr<GroupBase>& group);
    void UnSpawnMonsterGroupByShot(int32_t shotId);
    void UnSpawnMonsterByShot(int32_t shotId);
    void ClearAllGrounp();
    void ClearAllMonster();
    void ClearData() {
        ClearAllGrounp();
        ClearAllMonster();
    }

    bool IsExistGroup() const { return !Run().shotGroups.empty(); }
    bool IsExistGroup(int32_t groupId) const;
    bool IsExistGroupByGamp(int32_t campType) const;
    bool IsExistGroupInShot(int32_t shotId) const;
    bool IsExistGroupInShot(int32_t shotId, int32_t campType) const;
    bool IsExitGroup(int32_t shotId, int32_t groupId, int32_t campType) const;
    /// Each live group under its shot, then the groups waiting to leave.
    void FoldState(KavoGame::StateFold& fold) const;

    /// The current fight's groups.
    static SpawnRun& Run();

private:
    template <class Test>
    bool AnyGroup(const Test& test) const;
    void KillWhere(bool (*test)(const CMonster&, int32_t), int32_t shotId);
};

}  // namespace kavo
