#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/vector_types.h"
#include "fight/config/tables/spawn_tables.h"

namespace kavo::KavoGame {
class StateFold;
}

namespace kavo {

/// Releases the monsters of one spawner row into the fight one at a time: after a start delay, then one every
/// interval, until the row's number is reached, optionally only while none of the group is alive. The spawner
/// starts it, steps it every logic frame and destroys it once it asks to be deleted.
class GroupBase : public std::enable_shared_from_this<GroupBase> {
public:
    using Complete = std::function<void(int32_t serialEventId)>;

    virtual ~GroupBase() = default;

    virtual void OnInit(const KavoGame::MonsterSpawnerCSV& groupData);
    /// Waits the start delay on a frame timer; a group with nothing to release completes at once.
    virtual void Start();
    virtual void Update(int32_t frame);
    /// False while the group is single and one of its monsters lives.
    virtual bool IsCanSpawn() const;

    void SetPosition(Vector3 pos, float dir) {
        RefreshPos = pos;
        Dir = dir;
    }
    int32_t RemainSpawnNumber() const { return EntityNumber - SpawnNumber; }
    bool IsStarted() const { return isStart; }
    /// Runs `OnComplete` unless it has run for this group already.
    void ReportComplete();
    /// Folds what the group has counted and released so far.
    void FoldState(KavoGame::StateFold& fold) const;

    int32_t Id = 0;
    int32_t SerialEventId = 0;
    int32_t ShotId = 0;
    int32_t StageId = 0;
    bool IsSummon = false;
    bool CanFocus = false;
    int32_t EntityDataId = 0;
    int32_t EntityNumber = 0;
    int32_t SpawnDelay = 0;
    int32_t SpawnInterval = 0;
    /// World units.
    Vector3 RefreshPos{0};
    float Dir = 0;
    int32_t SpawnNumber = 0;
    bool IsSingle = false;
    bool PauseAI = false;
    int32_t CampType = 0;
    int32_t SpawnType = 0;
    Complete OnComplete;

protected:
    void Finish();

    bool isStart = false;
    bool m_reported = false;
    /// Milliseconds until the next release; below 0 while a release waits for `IsCanSpawn`.
    int32_t curTime = 0;
};

/// The one kind of group the stages use.
class DefaultMonsterGroup final : public GroupBase {};

}  // namespace kavo
