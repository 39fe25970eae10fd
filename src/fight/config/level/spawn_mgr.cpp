/*
 * Turns spawner rows into monsters, either directly through the current map or through groups that
 * release them step by step. CreateGroup registers a group under its shot, Tick updates it, and
 * the group calls back into SpawnMonster for each release. Removal takes two stages:
 * AddDeleteGroup queues a group, and DestoryGroup later reports its completion and unlists it. The
 * lists live in the current fight's session, so the manager's group calls need one to be current.
 */
#include "fight/config/level/spawn_mgr.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/logic/fixed_math.h"
#include "base/logic/state_fold.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_session.h"

namespace kavo {

using KavoGame::FixedMath::Create;

namespace {

constexpr int32_t kAreaDepth = 3;
constexpr float kPlainSize = 2.0f;

// Rows are keyed by stage and spawn id together, so one spawn id may mean different rows in two
// stages. Null when the table or the row is absent.
const KavoGame::MonsterSpawnerCSV* SpawnerRow(int32_t stageId, int32_t spawnId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvMonsterSpawnerCfg>(KavoGame::eAC_CsvMonsterSpawnerCfg);
    return table ? table->GetCSVData(stageId, spawnId) : nullptr;
}

// As the engine compares vectors: nearer than 0.00001.
bool IsOrigin(Vector3 pos) {
    return glm::dot(pos, pos) < 1e-10f;
}

// The shot is ignored; the parameter lets this test fit KillWhere's function pointer. Type 4
// passes even when IsCanKill refuses.
bool Removable(const CMonster& monster, int32_t /*shotId*/) {
    return monster.IsCanKill() || monster.GetMonsterType() == 4;
}

bool RemovableOfShot(const CMonster& monster, int32_t shotId) {
    return monster.ShotId == shotId && Removable(monster, shotId);
}

}  // namespace

SpawnRun& SpawnMgr::Run() {
    return FightSession::Current().m_spawns;
}

// Both rows are looked up before anything is registered, so a failure leaves no half-made group.
// The completion is then dropped uncalled, and a caller that counts completions must handle the
// null itself. On success the group is listed at once, before Start, and so counts as existing
// during its delay.
std::shared_ptr<GroupBase> SpawnMgr::CreateGroup(const SpawnMonsterGroupInfo& info, GroupBase::Complete complete) {
    const KavoGame::MonsterSpawnerCSV* spawner = SpawnerRow(info.StageId, info.SpawnId);
    const KavoGame::MonsterCSV* monster = spawner ? CreatureTables::Monster(spawner->MonsterId) : nullptr;
    if (!monster) {
        KavoGame::Debuger::LogError("SpawnMgr", "生成怪物组错误 spawn id={0} stage id={1}",
                                    {info.SpawnId, info.StageId});
        return nullptr;
    }
    auto group = std::make_shared<DefaultMonsterGroup>();
    group->OnInit(*spawner);
    group->SerialEventId = info.SerialEventId;
    group->ShotId = info.ShotId;
    group->StageId = info.StageId;
    group->OnComplete = std::move(complete);
    group->CampType = monster->lCamp;
    Run().shotGroups[info.ShotId].push_back(group);
    return group;
}

std::shared_ptr<GroupBase> SpawnMgr::SpawnGroup(const SpawnMonsterGroupInfo& info, GroupBase::Complete complete) {
    std::shared_ptr<GroupBase> group = CreateGroup(info, std::move(complete));
    // With nothing to release, Start runs the completion inside this call, before the caller has
    // the returned group.
    if (group)
        group->Start();
    return group;
}

std::shared_ptr<GroupBase> SpawnMgr::SpawnGroup(const SpawnMonsterGroupInfo& info, Vector3 refreshPos, float dir,
                                                GroupBase::Complete complete) {
    std::shared_ptr<GroupBase> group = CreateGroup(info, std::move(complete));
    if (!group)
        return nullptr;
    // Must follow CreateGroup, whose OnInit has written the row's own position and direction.
    group->SetPosition(refreshPos, dir);
    group->Start();
    return group;
}

std::shared_ptr<CMonster> SpawnMgr::SpawnMonster(const SpawnMonsterInfo& info, int32_t spawnType, Vector3 pos,
                                                 float dir) {
    std::shared_ptr<CMonster> monster;
    if (spawnType == kPoliceCar)
        monster = SpawnPoliceCar(info, pos, dir);
    else if (spawnType == kPlain || spawnType == kOilDrum || spawnType == kTreasureChest)
        monster = SpawnMonster(info, pos, dir);
    if (!monster)
        KavoGame::Debuger::LogError("SpawnMgr", "生成怪物错误 spawn type={0}", {spawnType});
    return monster;
}

std::shared_ptr<CMonster> SpawnMgr::SpawnMonster(const SpawnMonsterInfo& info, Vector3 pos, float dir) {
    const KavoGame::MonsterSpawnerCSV* row = SpawnerRow(info.StageId, info.SpawnId);
    const std::shared_ptr<CMap> scene = CMapMgr::Get();
    if (!row || !scene)
        return nullptr;
    // This also holds for a group: one placed at the origin with direction 0 releases at its row's
    // position.
    if (IsOrigin(pos) && dir == 0.0f) {
        pos = row->RefreshPos;
        dir = row->Dir;
    }
    // The map's plane counts two units per world unit and has no height: world (3.5, 1, -2)
    // becomes (7, -4).
    const KavoGame::Vector2d at(Create(pos.x * 2.0f), Create(pos.z * 2.0f));
    // Toward zero, and saturating: a direction beyond any angle is the same on every build.
    const auto degrees = Truncate<int32_t>(dir);
    if (row->SpawnArea >= 1)
        return scene->CreateAreaMonster(row->MonsterId, at, degrees, kAreaDepth, info);
    return scene->CreateMonster(row->MonsterId, at, degrees, kPlainSize, kPlainSize, 0, nullptr, info);
}

std::shared_ptr<CMonster> SpawnMgr::SpawnPoliceCar(const SpawnMonsterInfo& info, Vector3 pos, float dir) {
    std::shared_ptr<CMonster> monster = SpawnMonster(info, pos, dir);
    if (!monster)
        return nullptr;
    // The callbacks capture the car weakly, since a strong pointer stored in the car's own events
    // would keep it alive through itself.
    const std::weak_ptr<CMonster> weak = monster;
    monster->RegisterPatrolPosEvent([weak](int32_t patrolId, int32_t index) {
        if (const std::shared_ptr<CMonster> car = weak.lock())
            car->OnPatrolReachPoint(patrolId, index);
    });
    monster->RegisterPatrolEndEvent([weak](int32_t patrolId, int32_t index) {
        if (const std::shared_ptr<CMonster> car = weak.lock())
            car->OnPatrolEnd(patrolId, index);
    });
    return monster;
}

void SpawnMgr::Tick(int32_t frame) {
    // Removal comes before the updates, so a group queued since the last step is not updated
    // again. Taking the list out with exchange leaves an empty one behind: a completion that
    // queues another group cannot disturb this loop, and that group leaves in the next step.
    for (const std::shared_ptr<GroupBase>& group : std::exchange(Run().waitRemoveGroups, {}))
        DestoryGroup(group);
    // A copy: a completion may start a fight's tear-down, which drops the groups.
    const auto shots = Run().shotGroups.Values();
    for (const std::vector<std::shared_ptr<GroupBase>>& groups : shots)
        for (const std::shared_ptr<GroupBase>& group : groups)
            group->Update(frame);
}

void SpawnMgr::AddDeleteGroup(const std::shared_ptr<GroupBase>& group) {
    std::vector<std::shared_ptr<GroupBase>>& waiting = Run().waitRemoveGroups;
    // Compares pointers, not ids, so two groups made from the same row can both wait.
    if (std::ranges::find(waiting, group) != waiting.end()) {
        KavoGame::Debuger::LogError("Spawner", "AddDeleteGroup is repeat！！！");
        return;
    }
    waiting.push_back(group);
}

void SpawnMgr::DestoryGroup(const std::shared_ptr<GroupBase>& group) {
    if (!group)
        return;
    // Reporting comes before the lookup because a completion may itself add or drop groups, which
    // could leave an earlier pointer into shotGroups dangling.
    group->ReportComplete();
    std::vector<std::shared_ptr<GroupBase>>* groups = Run().shotGroups.Find(group->ShotId);
    if (!groups)
        return;
    if (const auto found = std::ranges::find(*groups, group); found != groups->end())
        groups->erase(found);
    // IsExistGroup() without arguments tests only whether the map is empty, so a shot must not
    // stay behind with an empty list.
    if (groups->empty())
        Run().shotGroups.Remove(group->ShotId);
}

void SpawnMgr::UnSpawnMonsterGroupByShot(int32_t shotId) {
    // Cancelling only queues the groups. They leave in the next Tick, and their waiters still get
    // the completion then.
    if (const std::vector<std::shared_ptr<GroupBase>>* groups = Run().shotGroups.Find(shotId))
        for (const std::shared_ptr<GroupBase>& group : std::vector(*groups))
            AddDeleteGroup(group);
}

void SpawnMgr::KillWhere(bool (*test)(const CMonster&, int32_t), int32_t shotId) {
    // The doomed are gathered first so that KillSelf never runs while the manager's monster list
    // is being walked.
    std::vector<std::shared_ptr<CMonster>> doomed;
    for (const std::shared_ptr<CMonster>& monster : CMonsterMgr::GetMonsters())
        if (monster && test(*monster, shotId))
            doomed.push_back(monster);
    for (const std::shared_ptr<CMonster>& monster : doomed)
        monster->KillSelf();
}

void SpawnMgr::UnSpawnMonsterByShot(int32_t shotId) {
    KillWhere(RemovableOfShot, shotId);
}

void SpawnMgr::ClearAllMonster() {
    KillWhere(Removable, 0);
}

void SpawnMgr::ClearAllGrounp() {
    for (const std::vector<std::shared_ptr<GroupBase>>& groups : Run().shotGroups.Values())
        for (const std::shared_ptr<GroupBase>& group : groups)
            AddDeleteGroup(group);
    for (const std::shared_ptr<GroupBase>& group : std::exchange(Run().waitRemoveGroups, {}))
        DestoryGroup(group);
    // Drops whatever the completions above may have listed meanwhile, without reporting it.
    Run().shotGroups.Clear();
}

template <class Test>
bool SpawnMgr::AnyGroup(const Test& test) const {
    // Groups waiting to leave still count, as they stay in shotGroups until DestoryGroup runs.
    for (const std::vector<std::shared_ptr<GroupBase>>& groups : Run().shotGroups.Values())
        for (const std::shared_ptr<GroupBase>& group : groups)
            if (test(*group))
                return true;
    return false;
}

bool SpawnMgr::IsExistGroup(int32_t groupId) const {
    return AnyGroup([groupId](const GroupBase& g) { return g.Id == groupId; });
}

bool SpawnMgr::IsExistGroupByGamp(int32_t campType) const {
    return AnyGroup([campType](const GroupBase& g) { return g.CampType == campType; });
}

bool SpawnMgr::IsExistGroupInShot(int32_t shotId) const {
    const std::vector<std::shared_ptr<GroupBase>>* groups = Run().shotGroups.Find(shotId);
    return groups && !groups->empty();
}

bool SpawnMgr::IsExistGroupInShot(int32_t shotId, int32_t campType) const {
    const std::vector<std::shared_ptr<GroupBase>>* groups = Run().shotGroups.Find(shotId);
    return groups && std::ranges::any_of(*groups, [campType](const auto& g) { return g->CampType == campType; });
}

bool SpawnMgr::IsExitGroup(int32_t shotId, int32_t groupId, int32_t campType) const {
    const std::vector<std::shared_ptr<GroupBase>>* groups = Run().shotGroups.Find(shotId);
    return groups &&
           std::ranges::any_of(*groups, [&](const auto& g) { return g->Id == groupId && g->CampType == campType; });
}

void SpawnMgr::FoldState(KavoGame::StateFold& fold) const {
    const SpawnRun& run = Run();
    // Counts are folded ahead of their elements, so the same groups split differently between
    // shots give different input.
    fold.Fold(static_cast<int32_t>(run.shotGroups.size()));
    for (const auto& [shot, groups] : run.shotGroups) {
        fold.Fold(shot, static_cast<int32_t>(groups.size()));
        for (const std::shared_ptr<GroupBase>& group : groups)
            if (group)
                group->FoldState(fold);
    }
    fold.Fold(static_cast<int32_t>(run.waitRemoveGroups.size()));
    // The id is enough here, because a waiting group's full state is folded above while its shot
    // still lists it.
    for (const std::shared_ptr<GroupBase>& group : run.waitRemoveGroups)
        if (group)
            fold.Fold(group->Id);
}

}  // namespace kavo
