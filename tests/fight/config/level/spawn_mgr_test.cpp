/*
 * Runs the spawn manager inside a started fight and checks where monsters are placed, which ones a
 * clearing kills, and how groups live and end. Single monsters come back directly from
 * SpawnMonster, while a group is created, started, completed and destroyed in separate steps. Its
 * destruction goes through a queue that Tick empties, so the tests check the state on both sides
 * of a tick. Completion callbacks append the group's serial to a list, which shows both the order
 * and any double report.
 */
#include "fight/config/level/spawn_mgr.h"

#include <set>

#include <gtest/gtest.h>

#include "base/logic/custom_math.h"
#include "base/logic/fixed_math.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/fight_tables_support.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/frame/scene_switch.h"
#include "support/log_capture.h"

namespace kavo {
namespace {

using KavoGame::eAllCSV;
using KavoGame::Vector2d;
namespace CustomMath = KavoGame::CustomMath;

// The number of cells in each monster row below. The fourth cell is the type and the seventh the
// camp, the two values the clearing test depends on.
constexpr int32_t kMonsterColumns = 36;

// Monsters 3001 to 3006 are of types 1 to 6, all of camp 2; 3007 is of type 1 and camp 0.
const std::string kMonsters = test::CsvText(
    kMonsterColumns, {
                         "3001,a,a,1,1,0,2,1,100,100,1,2,2,0,0,10,0,0,0,64,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                         "3002,b,b,2,1,0,2,1,100,100,1,2,2,0,0,10,0,0,0,64,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                         "3003,c,c,3,1,0,2,1,100,100,1,2,2,0,0,10,0,0,0,64,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                         "3004,d,d,4,1,0,2,1,100,100,1,2,2,0,0,10,0,0,0,64,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                         "3005,e,e,5,1,0,2,1,100,100,1,2,2,0,0,10,0,0,0,64,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                         "3006,f,f,6,1,0,2,1,100,100,1,2,2,0,0,10,0,0,0,64,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                         "3007,g,g,1,1,0,0,1,100,100,1,2,2,0,0,10,0,0,0,64,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                     });
// Stage 1: spawner 7 places monster 3001 at world (5, 0, 5) facing 30 degrees; spawners 8 and 9 release one monster
// each, a second later; spawner 10 releases none. Spawners 11 and 12 place one at (5, 0, 5), 11 as an area monster.
const std::string kSpawners = test::CsvText(12, {
                                                    "1,7,3001,0,5;0;5,30,1,0,0,0,0,0",
                                                    "1,8,3001,0,5;0;5,0,1,1000,0,0,0,0",
                                                    "1,9,3001,0,5;0;5,0,1,1000,0,0,0,0",
                                                    "1,10,3001,0,5;0;5,0,0,1000,0,0,0,0",
                                                    "1,11,3001,0,5;0;5,0,1,0,0,0,2,0",
                                                    "1,12,3001,0,5;0;5,0,1,0,0,0,-1,0",
                                                });

// Sine comes first, so 0 degrees points along the second axis and 90 degrees along the first.
Vector2d Facing(int32_t degrees) {
    return {CustomMath::GetSin(degrees), CustomMath::GetCos(degrees)};
}

class Spawning : public testing::Test {
protected:
    // The tables are in place before Start, and the start message is handed over as if received.
    // Only then is the main scene fetched.
    Spawning() {
        m_logic.InitServerLogic();
        test::LoadTables({{eAllCSV::eAC_CsvMapCfg, test::kMaps},
                          {eAllCSV::eAC_CsvSceneCfg, test::kScenes},
                          {eAllCSV::eAC_CsvMonsterCfg, kMonsters},
                          {eAllCSV::eAC_CsvMonsterSpawnerCfg, kSpawners}});
        KavoGame::PVPStartParam param;
        param.gameParam = {0, 1, 7, 1, 1};
        KavoGame::PlayerData hero;
        hero.userId = 0;
        hero.occ = 31;
        param.players = {hero};
        param.playerCount = 1;
        m_logic.Start(param);
        KavoGame::FspControlStart().OnRecv();
        // ASSERT macros cannot be used in a constructor, so the tests that need the scene check it
        // themselves in their first line.
        m_scene = CMapMgr::GetMainScene();
    }
    // Members are destroyed after this body, so m_scene still holds its map while the two calls
    // run.
    ~Spawning() override {
        CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
        CThingMgr::CleanUp();
    }

    // Shot 4 is the default that the placement test reads back as ShotId; the clearing test passes
    // shots of its own.
    static SpawnMonsterInfo Request(int32_t spawnId, int32_t shotId = 4) {
        return SpawnMgr::CreateSpawnInfo(spawnId, shotId, 1, false, false, false);
    }

    GameServerManager& m_logic = *GameServerManager::Instance();
    // Initialised before the constructor body, so the spawn manager exists before the server logic
    // is initialised.
    SpawnMgr& m_spawner = *SpawnMgr::CreateInstance(false);
    std::shared_ptr<CMap> m_scene;
};

TEST_F(Spawning, OneMonsterStandsWhereTheRequestOrItsRowSaysAndAnUnknownKindSpawnsNothing) {
    ASSERT_TRUE(m_scene);
    struct Case {
        int32_t type;
        Vector3 pos;
        float dir;
        Vector2d at;
        int32_t degrees;
    };
    // One world unit is two logic units: the row's (5, 0, 5) becomes (10, 10), and (3, 7, 5)
    // becomes (6, 10). The direction is cut to whole degrees, so 45.9 gives 45. The saturated one
    // is 2147483647 = 360 * 5965232 + 127.
    const Case cases[] = {
        {0, Vector3(0, 0, 0), 0, Vector2d::FromInts(10, 10), 30},  // the origin facing 0 stands for the row's
        {2, Vector3(0, 0, 0), 90, Vector2d::FromInts(0, 0), 90},   // facing elsewhere, the origin is meant
        {3, Vector3(3, 7, 5), 0, Vector2d::FromInts(6, 10), 0},    // world units become logic units, height dropped
        {0, Vector3(0.25f, 0, -1), 45.9f, Vector2d::FromDoubles(0.5, -2), 45},
        // A direction beyond any angle saturates: the largest whole number of degrees, 127 past whole turns.
        {0, Vector3(1, 0, 1), 1e12f, Vector2d::FromInts(2, 2), 127},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<CMonster> monster = m_spawner.SpawnMonster(Request(7), c.type, c.pos, c.dir);
        ASSERT_TRUE(monster) << c.type;
        EXPECT_EQ(monster->GetPos(), c.at) << c.degrees;
        EXPECT_EQ(monster->GetDir(), Facing(c.degrees)) << c.degrees;
        EXPECT_EQ(monster->ShotId, 4);
    }

    test::LogCapture log;
    // Both failures below must leave this count as it is: a refused request may not leave a
    // half-made monster registered.
    const size_t before = CMonsterMgr::GetMonsters().size();
    EXPECT_FALSE(m_spawner.SpawnMonster(Request(7), 4, Vector3(0), 0));
    EXPECT_TRUE(log.Contains("[E]SpawnMgr::生成怪物错误 spawn type=4"));
    // Type 0 is accepted above, so this failure comes from the unknown spawner. It is logged with
    // the same message as the unknown type.
    EXPECT_FALSE(m_spawner.SpawnMonster(Request(99), 0, Vector3(0), 0)) << "no row for the spawner";
    EXPECT_TRUE(log.Contains("[E]SpawnMgr::生成怪物错误 spawn type=0"));
    EXPECT_EQ(CMonsterMgr::GetMonsters().size(), before);
}

TEST_F(Spawning, AnAreaSpawnerPlacesItsMonstersAtRandomWithinThreeUnitsAndAnotherExactlyAtItsPoint) {
    ASSERT_TRUE(m_scene);
    const Vector2d at = Vector2d::FromInts(10, 10);
    // One exact placement could be a random offset of zero, so it is repeated.
    for (int32_t i = 0; i < 5; ++i) {
        const std::shared_ptr<CMonster> monster = m_spawner.SpawnMonster(Request(12), 0, Vector3(0), 0);
        ASSERT_TRUE(monster);
        EXPECT_EQ(monster->GetPos(), at) << "SpawnArea -1 places it where it is asked";
    }
    // Whole-unit offsets of -3 to 2 on each axis.
    std::set<int32_t> xs, ys;
    // If the six offsets are equally likely, a given edge value is missed on one axis with a
    // chance of (5/6)^60, less than one in 50,000. Far fewer draws would make the four edge checks
    // below fail now and then.
    for (int32_t i = 0; i < 60; ++i) {
        const std::shared_ptr<CMonster> monster = m_spawner.SpawnMonster(Request(11), 0, Vector3(0), 0);
        ASSERT_TRUE(monster);
        const Vector2d offset = monster->GetPos() - at;
        const int32_t dx = KavoGame::FixedMath::ToInt(offset.x), dy = KavoGame::FixedMath::ToInt(offset.y);
        // Rebuilding the vector from its whole parts and comparing shows that the offset has no
        // fraction.
        ASSERT_EQ(offset, Vector2d::FromInts(dx, dy)) << i;
        xs.insert(dx);
        ys.insert(dy);
    }
    EXPECT_EQ(*xs.begin(), -3);
    EXPECT_EQ(*xs.rbegin(), 2);
    EXPECT_EQ(*ys.begin(), -3);
    EXPECT_EQ(*ys.rbegin(), 2);
}

TEST_F(Spawning, ClearingKillsOnlyKillableMonstersAndPoliceCarsOfTheShotOrOfAll) {
    ASSERT_TRUE(m_scene);
    std::vector<std::shared_ptr<CMonster>> monsters;
    // The list holds the seven monsters of shot 4, then the seven of shot 5, at x 11 to 17 and y
    // 40 or 50, so no two share a point. All carry spawner 7 in their request; only the shot
    // differs there.
    for (const int32_t shot : {4, 5})
        for (int32_t id = 3001; id <= 3007; ++id)
            monsters.push_back(m_scene->CreateMonster(id, Vector2d::FromInts(id - 2990, shot * 10), 0, 2.0f, 2.0f, 0,
                                                      nullptr, Request(7, shot)));
    // One character per monster in list order, the type's digit or '-' once dead. The first and
    // last of each seven are both of type 1 and differ in camp.
    const auto alive = [&] {
        std::string kinds;
        for (const std::shared_ptr<CMonster>& monster : monsters)
            kinds += monster->IsDie() ? '-' : static_cast<char>('0' + monster->GetMonsterType());
        return kinds;
    };
    m_spawner.UnSpawnMonsterByShot(4);
    // In camp 2, types 1, 4, 5 and 6 die and 2 and 3 stay. Monster 3007 survives although its type
    // is 1, because its camp is 0. Shot 5 is untouched.
    EXPECT_EQ(alive(),
              "-23---1"
              "1234561");
    // The same rule now applies to both shots, so the survivors of shot 4 survive again.
    m_spawner.ClearAllMonster();
    EXPECT_EQ(alive(),
              "-23---1"
              "-23---1");
}

TEST_F(Spawning, AShotKeepsItsEntryUntilItsLastGroupIsDestroyedAtTheNextTick) {
    test::LogCapture log;
    std::vector<int32_t> completed;
    const auto record = [&](int32_t serial) { completed.push_back(serial); };
    // The fourth argument is the serial the callback receives, here 11 and 12, and both groups
    // belong to shot 4.
    const auto first = m_spawner.CreateGroup(SpawnMgr::CreateSpawnGroupInfo(8, 4, 1, 11, false, false), record);
    const auto second = m_spawner.CreateGroup(SpawnMgr::CreateSpawnGroupInfo(9, 4, 1, 12, false, false), record);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->IsStarted()) << "a created group waits for its start";
    // The spawner row has no camp of its own here; 2 is the camp of monster 3001, which spawner 8
    // releases.
    EXPECT_EQ(first->CampType, 2);
    EXPECT_TRUE(m_spawner.IsExitGroup(4, 8, 2));
    EXPECT_FALSE(m_spawner.IsExitGroup(4, 8, 3));
    EXPECT_TRUE(m_spawner.IsExistGroupInShot(4, 2));

    // The second call is logged and otherwise ignored: the next tick reports serial 11 once.
    m_spawner.AddDeleteGroup(first);
    m_spawner.AddDeleteGroup(first);
    EXPECT_TRUE(log.Contains("[E]Spawner::AddDeleteGroup is repeat！！！"));
    EXPECT_TRUE(m_spawner.IsExistGroup(8)) << "removal waits for the next tick";
    // The group was never started, yet its destruction reports completion, so a waiter is not left
    // hanging. The shot keeps its entry because the second group is still in it.
    m_spawner.Tick(1);
    EXPECT_EQ(completed, std::vector<int32_t>{11});
    EXPECT_FALSE(m_spawner.IsExistGroup(8));
    EXPECT_TRUE(m_spawner.IsExistGroupInShot(4));

    m_spawner.UnSpawnMonsterGroupByShot(4);
    m_spawner.Tick(2);
    EXPECT_EQ(completed, (std::vector<int32_t>{11, 12}));
    EXPECT_FALSE(m_spawner.IsExistGroupInShot(4));
    EXPECT_FALSE(m_spawner.IsExistGroup());

    log.Clear();
    // A spawner without a row gives a null group and leaves no entry behind.
    EXPECT_FALSE(m_spawner.CreateGroup(SpawnMgr::CreateSpawnGroupInfo(99, 4, 1, 13, false, false), record));
    EXPECT_TRUE(log.Contains("spawn id=99 stage id=1"));
    EXPECT_FALSE(m_spawner.IsExistGroup());
}

TEST_F(Spawning, AGroupThatReleasedItsLastMonsterCompletesAtTheNextTickAndLeavesItsShotAtTheTickAfter) {
    std::vector<int32_t> completed;
    // SpawnGroup also starts the group, so no call to Start follows as it would after CreateGroup.
    const auto group = m_spawner.SpawnGroup(SpawnMgr::CreateSpawnGroupInfo(8, 4, 1, 31, false, false),
                                            [&](int32_t serial) { completed.push_back(serial); });
    ASSERT_TRUE(group);
    const size_t before = CMonsterMgr::GetMonsters().size();
    // The delay runs on the logic frames' timers.
    CFrameTimeMgr& timers = *CFrameTimeMgr::CreateInstance(true);
    int32_t frame = 1;
    // The timers advance before the spawner ticks in each frame. The limit of 100 ends the loop if
    // no monster comes, and the size check after it then fails. On leaving, frame is already the
    // next unused number.
    for (; frame < 100 && CMonsterMgr::GetMonsters().size() == before; ++frame) {
        timers.Advance();
        m_spawner.Tick(frame);
    }
    ASSERT_EQ(CMonsterMgr::GetMonsters().size(), before + 1);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(m_spawner.IsExistGroupInShot(4));

    // The release, the completion and the removal fall in three successive ticks: this one reports
    // serial 31 and queues the group, the next destroys it.
    m_spawner.Tick(frame++);
    EXPECT_EQ(completed, std::vector<int32_t>{31});
    EXPECT_TRUE(m_spawner.IsExistGroupInShot(4)) << "queued, not yet destroyed";
    m_spawner.Tick(frame++);
    EXPECT_FALSE(m_spawner.IsExistGroupInShot(4));
}

TEST_F(Spawning, ClearingEveryGroupDestroysEachOnceAlsoOneAlreadyQueued) {
    test::LogCapture log;
    std::vector<int32_t> completed;
    const auto record = [&](int32_t serial) { completed.push_back(serial); };
    const auto first = m_spawner.CreateGroup(SpawnMgr::CreateSpawnGroupInfo(8, 4, 1, 11, false, false), record);
    ASSERT_TRUE(m_spawner.CreateGroup(SpawnMgr::CreateSpawnGroupInfo(9, 5, 1, 12, false, false), record));
    m_spawner.AddDeleteGroup(first);
    // Clears without waiting for a tick. The first group is already queued, so queueing it again
    // logs the one repeat, and each serial is still reported once.
    m_spawner.ClearAllGrounp();
    EXPECT_EQ(log.Count("AddDeleteGroup is repeat"), 1);
    EXPECT_EQ(completed, (std::vector<int32_t>{11, 12}));
    EXPECT_FALSE(m_spawner.IsExistGroup());
    m_spawner.Tick(1);
    EXPECT_EQ(completed, (std::vector<int32_t>{11, 12})) << "nothing is left queued";
}

TEST_F(Spawning, AGroupOfNoMonstersCompletesAsItStartsAndIsGoneAtTheNextTick) {
    std::vector<int32_t> completed;
    const auto group = m_spawner.CreateGroup(SpawnMgr::CreateSpawnGroupInfo(10, 4, 1, 21, false, false),
                                             [&](int32_t serial) { completed.push_back(serial); });
    ASSERT_TRUE(group);
    EXPECT_TRUE(completed.empty()) << "a created group waits for its start";
    // With no monster to wait for, completion is reported inside Start itself. The group stays
    // findable until the tick destroys it, and that destruction does not report a second time.
    group->Start();
    EXPECT_TRUE(group->IsStarted());
    EXPECT_EQ(completed, std::vector<int32_t>{21});
    EXPECT_TRUE(m_spawner.IsExistGroup(10));

    m_spawner.Tick(1);
    EXPECT_FALSE(m_spawner.IsExistGroup(10));
    // Those who wait on a batch of groups count one completion for each.
    EXPECT_EQ(completed, std::vector<int32_t>{21});
}

}  // namespace
}  // namespace kavo
