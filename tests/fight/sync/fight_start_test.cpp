/*
 * Plays small single-player fights on the shared GameServerManager and checks how they start,
 * spawn, aim and end. The fixture installs the views, sets up the logic and loads short CSV
 * tables; a test then starts a fight, places monsters through the scene and advances time by fixed
 * steps. Delayed effects, such as a game over or the removal of a dead monster, need steps before
 * they show. Monsters, players, timers and spawn groups live in singletons, so several tests leave
 * or replace a fight and look for remains in the next.
 */
#include <gtest/gtest.h>

#include "fight/config/level/spawn_mgr.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/fight_session.h"
#include "fight/core/tabl_select.h"
#include "fight/fight_tables_support.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/frame/scene_switch.h"
#include "fight/view/views/client_views.h"

namespace kavo {
namespace {

using KavoGame::eAllCSV;
using KavoGame::Vector2d;
namespace FixedMath = KavoGame::FixedMath;

constexpr int32_t kMonsterColumns = 36;
// These ids are the first fields of the rows below. The seventh field of each row is the camp: 2
// for the grunt and the boss, 0 for the drum.
constexpr int32_t kGrunt = 2001;
constexpr int32_t kBoss = 2002;
constexpr int32_t kNeutral = 2003;

// A grunt of camp 2, a boss of camp 2 with a display row, and a neutral drum of camp 0; all removed 64 ms after death.
const std::string kMonsters = test::CsvText(
    kMonsterColumns, {
                         "2001,grunt,grunt,1,1,0,2,1,100,100,1,2,2,0,0,10,0,0,0,64,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                         "2002,boss,boss,1,1,0,2,1,500,100,1,2,2,0,0,10,0,0,0,64,0,2,1,0,0,0,0,0,0,0,0,0,0,0,0,0",
                         "2003,drum,drum,6,1,0,0,1,100,100,1,2,2,0,0,10,0,0,0,64,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                     });
const std::string kBossInfo = test::CsvText(5, {"2002,1,1,boss,1"});
// Stage 1, spawner 7: three grunts at world (5, 0, 5), the first at once, then one every 64 ms.
const std::string kSpawners = test::CsvText(12, {"1,7,2001,0,5;0;5,0,3,0,64,0,0,0"});
// Three header lines (names, column indices, types) come before the data, and the names are one
// line split over two literals. The tests that use this table overwrite the hero's follow offset
// after loading, so the 2;0;-1 here is not what they measure.
constexpr std::string_view kHeroes =
    "Id,Name,IconRes,SkinID,TauntRatio,FollowPos,ToFollowDis,ScanDis,HeadType,CriticalRate,Speed,EnergyMax,"
    "EnergyHitEarn,CriticalAddPer,EnergyUnderAttack,TriggerPassive,DeadSound\n"
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\n"
    "int,string,int,int,int,string,float,float,int,int,int,int,int,int,int,string,int\n"
    "31,Nova,0,0,100,2;0;-1,3.5,6,1,0,3,100,5,150,10,,0\n";

class Fight : public testing::Test {
protected:
    Fight() {
        // The client's scene view loads the level.
        InstallClientViews();
        m_logic.InitServerLogic();
        // The hero table is not among these. The tests on companion offsets load their own set,
        // with kHeroes in it.
        test::LoadTables({{eAllCSV::eAC_CsvMapCfg, test::kMaps},
                          {eAllCSV::eAC_CsvSceneCfg, test::kScenes},
                          {eAllCSV::eAC_CsvMonsterCfg, kMonsters},
                          {eAllCSV::eAC_CsvBossInfoCfg, kBossInfo},
                          {eAllCSV::eAC_CsvMonsterSpawnerCfg, kSpawners}});
    }
    ~Fight() override {
        // Runs after every test, even one that an ASSERT cut short, so no fight reaches the next
        // test through the singletons. It also runs when the test has already left its fight.
        CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
        CThingMgr::CleanUp();
    }

    /// A single-player fight on map 1 with the account's hero, uid 0, left to its level's arrival.
    std::shared_ptr<CMap> Launch() {
        KavoGame::PVPStartParam param;
        // The second value is the map id; other tests put 404 or their own map there.
        param.gameParam = {0, 1, 7, 1, 1};
        KavoGame::PlayerData hero;
        hero.userId = 0;
        hero.occ = 31;
        param.players = {hero};
        param.playerCount = 1;
        m_logic.Start(param);
        return CMapMgr::GetMainScene();
    }

    /// A single-player fight on map 1 with the account's hero, uid 0, under control.
    std::shared_ptr<CMap> Start() {
        KavoGame::PVPStartParam param;
        param.gameParam = {0, 1, 7, 1, 1};
        KavoGame::PlayerData hero;
        hero.userId = 0;
        hero.occ = 31;
        param.players = {hero};
        param.playerCount = 1;
        m_logic.Start(param);
        // Delivers the control start as a received message. The level has nothing to fetch and
        // hands over control during Start, so this is a second control start, which must not set
        // anything up again.
        KavoGame::FspControlStart().OnRecv();
        return CMapMgr::GetMainScene();
    }

    // Positions are in logic units, which are half a world unit: world (5, 0, 5) is logic (10,
    // 10). Uids are given out from 1 in order of creation in each fight, and tests rely on that.
    std::shared_ptr<CMonster> Monster(CMap& scene, int32_t id, Vector2d pos) {
        return scene.CreateMonster(id, pos, 0, 2.0f, 2.0f, 0, nullptr, {});
    }

    void Steps(int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            m_logic.FixedUpdate();
    }

    // A member initialiser runs before the constructor's body, so the body can already use this
    // reference. The object is the shared instance, not one per test.
    GameServerManager& m_logic = *GameServerManager::Instance();
};

TEST_F(Fight, LeavingMidFightTwiceThenPlayingThroughRestartsUidsAndEndsWithOneGameOver) {
    int32_t gameOvers = 0;
    // The listener is added once, before the first start, and stays through all three fights. The
    // final count of one therefore covers the two left fights as well.
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::GameOver, [&](const FGEventArg&) { ++gameOvers; });
    for (int32_t left = 0; left < 2; ++left) {
        const std::shared_ptr<CMap> scene = Start();
        ASSERT_TRUE(scene && m_logic.IsRunning());
        EXPECT_EQ(Monster(*scene, kGrunt, Vector2d::FromInts(10, 10))->GetId(), 1);
        EXPECT_EQ(Monster(*scene, kBoss, Vector2d::FromInts(12, 10))->GetId(), 2);
        CMonsterMgr::SetSelectMonster(2);
        Steps(5);
        // The end of the waves is under way when the user leaves.
        scene->OnAllShotOver(0);
        // Five steps are too few for the game over to follow, so each of these fights is left with
        // its end still pending.
        Steps(5);
        CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
        EXPECT_FALSE(CMapMgr::GetMainScene());
        EXPECT_FALSE(CMonsterMgr::Get(1));
    }

    const std::shared_ptr<CMap> scene = Start();
    EXPECT_EQ(CMonsterMgr::GetSelectedMonster(), -1) << "no lock survives into the next fight";
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    ASSERT_TRUE(master) << "the account's uid 0 is the master's";
    EXPECT_EQ(master->GetId(), 0);
    EXPECT_EQ(master->GetPos(), Vector2d::FromInts(10, 20));
    EXPECT_EQ(master->GetDir(), Vector2d::right);
    const std::shared_ptr<CMonster> boss = Monster(*scene, kBoss, Vector2d::FromInts(12, 10));
    // Uids start again at 1, although each left fight had handed out 1 and 2.
    EXPECT_EQ(boss->GetId(), 1);
    Steps(2);
    // The boss's death ends the shots.
    boss->KillSelf();
    // Enough steps for the shots to end and for the delayed game over to be raised.
    Steps(60);
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(Fight, AFightLeftAsTheEndOfItsShotsFallsDueRaisesNoGameOverAfterwards) {
    int32_t gameOvers = 0;
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::GameOver, [&](const FGEventArg&) { ++gameOvers; });
    const std::shared_ptr<CMap> scene = Start();
    ASSERT_TRUE(scene);
    const std::shared_ptr<CMonster> boss = Monster(*scene, kBoss, Vector2d::FromInts(12, 10));
    Steps(2);
    // The boss's death ends the shots at the next step, and the user leaves before it.
    boss->KillSelf();
    // No step may come between the death and the leave, or the end of the shots would already have
    // been handled.
    CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
    // Past the two seconds by which a game over follows the end of the shots.
    Steps(100);
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(Fight, LeavingAFightKillsNoneOfItsMonsters) {
    // A leave is no victory: no boss death is raised and no kill is counted for the monsters still standing.
    int32_t bossDeaths = 0;
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::BossDead, [&](const FGEventArg&) { ++bossDeaths; });
    const std::shared_ptr<CMap> scene = Start();
    ASSERT_TRUE(scene);
    // The pointers held here keep both monsters alive after the manager drops them, so IsDie can
    // still be asked after the leave.
    const std::shared_ptr<CMonster> boss = Monster(*scene, kBoss, Vector2d::FromInts(12, 10));
    const std::shared_ptr<CMonster> grunt = Monster(*scene, kGrunt, Vector2d::FromInts(14, 10));
    Steps(2);
    // Remembered before the leave and compared afterwards, so the test does not depend on which
    // value the flag starts with.
    const bool firstKillPending = FightProcessState::Get().m_isFirstDieMonster;
    CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
    Steps(10);
    EXPECT_EQ(bossDeaths, 0);
    EXPECT_EQ(FightProcessState::Get().m_isFirstDieMonster, firstKillPending);
    EXPECT_FALSE(boss->IsDie()) << "the boss was not killed";
    EXPECT_FALSE(grunt->IsDie()) << "the grunt was not killed";
}

TEST_F(Fight, ATroopBattleAfterALeftFightStartsAsTheFirstOneDid) {
    Start();
    bool fired = false;
    // The timer belongs to the first fight and sets a local flag, so if it outlived the leave, the
    // steps of the troop battle could set it.
    CFrameTimeMgr::CreateInstance(true)->RegisterEvent(5000, [&] { fired = true; });
    CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
    EXPECT_FALSE(m_logic.IsRunning());
    m_logic.StartSLG();
    ASSERT_TRUE(m_logic.IsRunning());
    EXPECT_TRUE(m_logic.Context()->isBeignControl);
    // The first draw must equal that of a new generator seeded with 1, which fails if draws of the
    // left fight still count.
    EXPECT_EQ(m_logic.GetRand(0, 1000, 0), KavoGame::SubtractiveRandom(1).Next(0, 1000)) << "seeded afresh";
    Steps(200);
    EXPECT_FALSE(fired) << "the left fight's timers are gone";
}

// A monster whose end files another under uid 1, as a thing made by a destruction is.
class LeavesARemnant final : public CMonster {
public:
    using CMonster::CMonster;
    // The new monster is filed after the base class has finished, so it enters the table while the
    // old fight is being torn down. Clearing the table before the monsters' ends have run would
    // miss it.
    void Destory() override {
        CMonster::Destory();
        CMonsterMgr::Add(1, std::make_shared<CMonster>(kGrunt, 1));
    }
};

TEST_F(Fight, ANewFightKeepsNothingThatTheLastOnesTearDownFiled) {
    ASSERT_TRUE(Start());
    // Filed directly under uid 5, past the scene's creation, so that the special class takes part
    // in the tear-down.
    CMonsterMgr::Add(5, std::make_shared<LeavesARemnant>(kGrunt, 5));

    // There is no leave in between: this start has to tear the running fight down itself.
    const std::shared_ptr<CMap> scene = Start();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(CMonsterMgr::Get(5));
    const std::shared_ptr<CMonster> boss = Monster(*scene, kBoss, Vector2d::FromInts(12, 10));
    // The boss gets the very uid the remnant was filed under, so the monster id is checked next to
    // tell the two apart.
    EXPECT_EQ(boss->GetId(), 1);
    EXPECT_EQ(boss->GetMonsterID(), kBoss) << "uid 1 is the new fight's boss, not the last fight's remnant";
}

TEST_F(Fight, AWonFightKeepsTheMasterAboveATwentiethOfItsHealthAndHitsEarnEnergy) {
    const std::shared_ptr<CMap> scene = Start();
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    master->SetPropNum(CREATURE_PROPID_HPMAXCUR, 1000);
    master->SetPropNum(CREATURE_PROPID_ENERGYMAX, 1000);
    // With a maximum of 1000 and damage of 30, 100 falls to 70 as usual. 60 would fall to 30 and
    // 40 to 10, but both end at 49, so a master already below that value is raised to it.
    for (const auto [hp, left] : {std::pair{60, 49}, std::pair{40, 49}, std::pair{100, 70}}) {
        master->SetPropNum(CREATURE_PROPID_HPCUR, hp);
        master->OnDamage(30, nullptr, false, 0, nullptr, false, false);
        EXPECT_EQ(master->GetHP(), left) << hp;
    }

    // Clearing the flag turns the hold off, so the next hit is counted as ordinary damage: 1000
    // less 55 is 945.
    scene->IsWinGame = false;
    master->SetPropNum(CREATURE_PROPID_HPCUR, 1000);
    master->SetPropNum(CREATURE_PROPID_ONHITEARN, 10);
    master->SetPropNum(CREATURE_PROPID_ENERGY, 0);
    master->OnDamage(55, nullptr, false, 0, nullptr, false, false);
    EXPECT_EQ(master->GetHP(), 945);
    EXPECT_EQ(master->GetEnergy(), 55);

    master->AddPropNum(CREATURE_PROPID_BULLETNUM, -3);
    master->AddPropNum(CREATURE_PROPID_BULLETNUM, 5);
    // Spending 3 and then gaining 5 leaves the count at 3, because gains are not set off against
    // it.
    EXPECT_EQ(master->GetUseBulletCount(), 3) << "only spent bullets count";
    EXPECT_FALSE(master->PlayPassiveSkill());
}

TEST_F(Fight, AStartWithoutItsMapRecordFailsToItsCallerAndStartsNothing) {
    // A single-player fight runs first, so IsPve is true before the failing start and its false
    // afterwards means something.
    Launch();
    ASSERT_TRUE(m_logic.IsPve());
    KavoGame::FspPlayerData start;
    // No map 404 is loaded, so the start fails when it looks for the map's record.
    start.startParam.gameParam = {0, 404, 7, 1, 1};
    EXPECT_THROW(start.OnRecv(), ContentError);
    EXPECT_FALSE(m_logic.IsRunning());
    EXPECT_FALSE(m_logic.GetFSPManager());
    EXPECT_FALSE(m_logic.IsPve()) << "a failed start is no single-player fight";
}

TEST_F(Fight, TheMasterStandsAtTheCreationPointAndACompanionAtItsOffsetTurnedByTheFacing) {
    // The offset (1.5, 0, 2.5) turned by the angle of each map's facing, in raw fixed-point units.
    struct Case {
        int32_t mapId;
        int32_t facing;
        int64_t x;
        int64_t z;
    };
    const std::string maps = std::string(test::kMaps) + "2,1,stage,,260,260,10;20,30,0,0,0,0,0,1,0,,0,0\n" +
                             "3,1,stage,,260,260,10;20,45,0,0,0,0,0,1,0,,0,0\n";
    test::LoadTables({{eAllCSV::eAC_CsvMapCfg, maps},
                      {eAllCSV::eAC_CsvSceneCfg, test::kScenes},
                      {eAllCSV::eAC_CsvPlayerCfg, kHeroes}});
    // The offset is written into the loaded record, so this must come after LoadTables, which
    // brings in the row.
    KavoGame::CsvMgr::Find<KavoGame::CsvPlayerCfg>(eAllCSV::eAC_CsvPlayerCfg)->GetData(31)->FollowPos1 =
        Vector3(1.5f, 0, 2.5f);
    // Fixed-point values have 16 fractional bits: 10 units are 655360 raw.
    const int64_t origin_x = int64_t{10} << 16;
    const int64_t origin_z = int64_t{20} << 16;
    // At 90 degrees the offset (1.5, 2.5) becomes (2.5, -1.5), which is 163840 and -98304 raw. At
    // 45 degrees x is 4 times 0.7071, about 2.828 or 185363 raw.
    for (const Case c : {Case{1, 90, 163840, -98304}, Case{2, 30, 167055, 92735}, Case{3, 45, 185363, 46340}}) {
        KavoGame::PVPStartParam param;
        param.gameParam = {0, c.mapId, 7, 1, 1};
        // Three records are filled in but playerCount is 2, so uid 6 must not appear in the fight.
        param.players.resize(3);
        param.players[0].userId = 0;
        param.players[1].userId = 5;
        param.players[2].userId = 6;
        for (KavoGame::PlayerData& player : param.players)
            player.occ = 31;
        param.playerCount = 2;
        m_logic.Start(param);
        const std::shared_ptr<CPlayer> master = CPlayerMgr::Get(0);
        const std::shared_ptr<CPlayer> companion = CPlayerMgr::Get(5);
        ASSERT_TRUE(master && companion) << c.facing;
        EXPECT_EQ(master->GetPos(), Vector2d(KavoGame::Fixed::FromRaw(origin_x), KavoGame::Fixed::FromRaw(origin_z)));
        // The y of a logic position holds the world's z. One raw unit of difference is allowed for
        // rounding in the turn.
        EXPECT_NEAR(companion->GetPos().x.Raw() - origin_x, c.x, 1) << c.facing;
        EXPECT_NEAR(companion->GetPos().y.Raw() - origin_z, c.z, 1) << c.facing;
        EXPECT_EQ(companion->GetIniPos(), companion->GetPos());
        EXPECT_FALSE(CPlayerMgr::Get(6)) << "only the first playerCount records play";
    }
}

TEST_F(Fight, ACreationPointOrOffsetBeyondTheFixedRangeStopsAtItsEnds) {
    const std::string maps = std::string(test::kMaps) + "4,1,stage,,260,260,1e30;-1e30,90,0,0,0,0,0,1,0,,0,0\n";
    test::LoadTables({{eAllCSV::eAC_CsvMapCfg, maps},
                      {eAllCSV::eAC_CsvSceneCfg, test::kScenes},
                      {eAllCSV::eAC_CsvPlayerCfg, kHeroes}});
    // Near the largest float, so turning and adding it goes far beyond the fixed range. For the
    // companion it is enough that the start succeeds and the player exists.
    KavoGame::CsvMgr::Find<KavoGame::CsvPlayerCfg>(eAllCSV::eAC_CsvPlayerCfg)->GetData(31)->FollowPos1 =
        Vector3(0, 0, 3e38f);
    KavoGame::PVPStartParam param;
    param.gameParam = {0, 4, 7, 1, 1};
    param.players.resize(2);
    param.players[1].userId = 5;
    for (KavoGame::PlayerData& player : param.players)
        player.occ = 31;
    param.playerCount = 2;
    m_logic.Start(param);
    const std::shared_ptr<CPlayer> master = CPlayerMgr::Get(0);
    ASSERT_TRUE(master && CPlayerMgr::Get(5));
    // 1e30 and -1e30 do not fit a 64-bit raw value, so each coordinate is held at its own end and
    // does not wrap.
    EXPECT_EQ(master->GetPos(), Vector2d(KavoGame::Fixed::FromRaw(INT64_MAX), KavoGame::Fixed::FromRaw(INT64_MIN)));
}

TEST_F(Fight, TheLevelsArrivalHandsTheFightOverOnce) {
    // The level has nothing to fetch, so it arrives while the start is under way.
    ASSERT_TRUE(Launch());
    // Launch sends no control start, so control can only have come from the level's arrival.
    EXPECT_TRUE(m_logic.Context()->isBeignControl);
    SpawnMgr& spawner = *SpawnMgr::Instance();
    // The waiting group acts as a marker: a second set-up of the fight would clear it, and the
    // check below would fail.
    spawner.SpawnGroup(SpawnMgr::CreateSpawnGroupInfo(7, 4, 1, 1, false, false), nullptr);
    // A second control start, as a peer's late one would be, sets nothing up again.
    KavoGame::FspControlStart().OnRecv();
    EXPECT_TRUE(spawner.IsExistGroupInShot(4));
}

TEST_F(Fight, AStartMessagesLevelHandsTheControlOverByThatMessagesStateNotTheLastOnes) {
    // The level has nothing to fetch, so it arrives within the start. Past state 5 the fight was joined under way and
    // the control start comes from the peers.
    const auto receive = [](uint16_t state) {
        KavoGame::FspPlayerData start;
        start.startParam.gameParam = {0, 1, 7, 1, 1};
        KavoGame::PlayerData hero;
        hero.userId = 0;
        hero.occ = 31;
        start.startParam.players = {hero};
        start.startParam.playerCount = 1;
        // The state has to be in the message before OnRecv, because the level arrives inside that
        // call and decides on control there.
        start.nGameState = state;
        start.OnRecv();
    };
    struct Case {
        uint16_t last;
        uint16_t state;
        bool control;
    };
    // The cases with differing states go both ways: 0 after 7 must hand over control and 7 after 0
    // must not. A decision based on the last message's state would fail both.
    for (const Case& c : {Case{7, 0, true}, Case{0, 7, false}, Case{0, 0, true}, Case{7, 7, false}}) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " after " << c.last);
        receive(c.last);
        CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
        receive(c.state);
        ASSERT_TRUE(m_logic.Context());
        EXPECT_EQ(m_logic.Context()->isBeignControl, c.control);
        EXPECT_EQ(m_logic.GetGameInitState(), c.state);
    }
}

TEST_F(Fight, ASpawnGroupReleasesItsMonstersOneAtATimeAndCompletesOnce) {
    const std::shared_ptr<CMap> scene = Start();
    SpawnMgr& spawner = *SpawnMgr::Instance();
    int32_t completions = 0;
    // 7 is the spawn group, 4 the shot and 33 the serial that the callback gets back.
    spawner.SpawnGroup(SpawnMgr::CreateSpawnGroupInfo(7, 4, 1, 33, false, false), [&](int32_t serial) {
        EXPECT_EQ(serial, 33);
        ++completions;
    });
    EXPECT_TRUE(spawner.IsExistGroupInShot(4));
    std::vector<int32_t> counts;
    for (int32_t frame = 0; frame < 12; ++frame) {
        Steps(1);
        counts.push_back(CMonsterMgr::Table().Count());
    }
    // Compares the count after each step with the one before, so two monsters released in the same
    // step would fail even if the total came out right.
    for (size_t i = 1; i < counts.size(); ++i)
        EXPECT_LE(counts[i] - counts[i - 1], 1) << "frame " << i;
    EXPECT_EQ(counts.back(), 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(spawner.IsExistGroupInShot(4));

    const std::shared_ptr<CMonster> first = CMonsterMgr::Get(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->SpawnGroupId, 7);
    EXPECT_EQ(first->ShotId, 4);
    // The row places the group at world (5, 0, 5), and each coordinate doubles on the way to logic
    // units.
    EXPECT_EQ(first->GetPos(), Vector2d::FromInts(10, 10)) << "world units become logic units";
    EXPECT_EQ(first->getCampId(), 2);

    // A batch cleared before it finishes also reports once.
    int32_t cleared = 0;
    spawner.SpawnGroup(SpawnMgr::CreateSpawnGroupInfo(7, 5, 1, 34, false, false), [&](int32_t) { ++cleared; });
    // The batch is cleared before any step, yet its callback must still run. The steps after it
    // would reveal a second report.
    spawner.ClearAllGrounp();
    Steps(3);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(spawner.IsExistGroup());
}

TEST_F(Fight, TheMasterAimsByFacingFirstThenByPriorityAndPrefersTheLockedMonster) {
    const std::shared_ptr<CMap> scene = Start();
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    ASSERT_TRUE(master);
    master->SetPos(Vector2d::FromInts(100, 100));
    master->SetFacing(Vector2d::up);
    // 20 degrees off at 1 unit, then 10 degrees off at 9 units, and a neutral drum straight ahead.
    const auto near = Monster(*scene, kGrunt, Vector2d::FromDoubles(100.342, 100.940));
    const auto ahead = Monster(*scene, kGrunt, Vector2d::FromDoubles(101.563, 108.863));
    // At zero degrees and three units the drum would win by angle, so the choice below also shows
    // that camp 0 is left out.
    Monster(*scene, kNeutral, Vector2d::FromInts(100, 103));
    Steps(1);

    // The farther grunt wins: 10 degrees at 9 units beats 20 degrees at 1 unit.
    EXPECT_EQ(master->GetTarget(0, 20), ahead.get()) << "away from the facing, the smaller angle wins";
    EXPECT_FALSE(master->needReScan);
    EXPECT_EQ(TablSelect::GetCandidates().size(), 2u) << "a creature of camp 0 is never a candidate";
    EXPECT_EQ(master->GetTarget(1000012, 20), ahead.get()) << "a living target in reach is kept";
    // An unbreakable target goes to a fresh choice, which the list of a moment ago answers without looking at
    // states or reach, so it may pick the same creature again.
    ahead->SetState(DState::State_Unbreakable, true);
    EXPECT_EQ(master->GetTarget(0, 3), ahead.get());
    ahead->SetState(DState::State_Unbreakable, false);
    // Without this flag the living target would simply be kept. Raising it forces a new choice,
    // which here falls on the near grunt.
    master->needReScan = true;
    EXPECT_EQ(master->GetTarget(1000012, 20), near.get()) << "by priority alone";

    // The lock outweighs the priority order, which chose the near grunt a moment ago under the
    // same arguments.
    CMonsterMgr::SetSelectMonster(ahead->GetId());
    master->needReScan = true;
    EXPECT_EQ(master->GetTarget(1000012, 20), ahead.get());

    ahead->KillSelf();
    near->KillSelf();
    // Only the drum is still alive, and it is no candidate, so the result is null.
    EXPECT_EQ(master->GetTarget(0, 20), nullptr);
}

TEST_F(Fight, ABossDeathRaisesItsEventsOnceAndTheSceneDropsItAfterItsDelay) {
    const std::shared_ptr<CMap> scene = Start();
    int32_t created = 0;
    std::vector<int64_t> dead;
    FG_EventSystemMgr& bus = *FG_EventSystemMgr::Instance();
    // The listeners are added before the boss is created, since CreateBoss is raised during its
    // creation.
    bus.AddListener(FG_GameEvent::CreateBoss, [&](const FGEventArg&) { ++created; });
    bus.AddListener(FG_GameEvent::BossDead, [&](const FGEventArg& id) { dead.push_back(id.AsInteger()); });
    const std::shared_ptr<CMonster> boss = Monster(*scene, kBoss, Vector2d::FromInts(20, 20));
    const std::shared_ptr<CMonster> grunt = Monster(*scene, kGrunt, Vector2d::FromInts(30, 20));
    EXPECT_EQ(created, 1);
    EXPECT_EQ(CMonsterMgr::GetBoss(), boss);
    Steps(1);

    boss->KillSelf();
    // The second kill hits a boss that is already dead and must raise nothing more.
    boss->KillSelf();
    // The event carries the monster id 2002, not the boss's uid.
    EXPECT_EQ(dead, std::vector<int64_t>{kBoss});
    EXPECT_EQ(CMonsterMgr::GetBoss(), boss) << "a dead boss stays until the scene drops it";
    EXPECT_FALSE(CMonsterMgr::IsExistMonster()) << "the boss's death cleared the spawned monsters too";
    EXPECT_TRUE(grunt->IsDie());
    // Three steps outlast the 64 ms after which a dead monster is removed, and the removal must
    // not raise BossDead again.
    Steps(3);
    EXPECT_FALSE(CMonsterMgr::Get(boss->GetId()));
    EXPECT_EQ(dead.size(), 1u);
}

}  // namespace
}  // namespace kavo
