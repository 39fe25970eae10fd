/*
 * Runs skills, impacts, area scans and hand-made skill objects on a small fight and checks health,
 * positions, ids, states and what the views are told. The fixture loads the stage's tables, opens
 * a map and moves time only when a test calls Frame, so each wait is a count of 32 ms steps. A
 * test usually puts creatures on the map, steps a frame, then goes in by one of three ways: Cast
 * for a full request, Apply for a single impact, or MakeShot for a skill object with times of its
 * own. Random draws, frame numbers and ids are shared state, which is why Start and End bring them
 * back to a known point between fights.
 */
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "core/bus/msg_manager.h"
#include "core/time/time_event_mgr.h"
#include "fight/ai/brains/c_ai_monster.h"
#include "fight/ai/skills/c_impact.h"
#include "fight/ai/skills/c_scan_mgr.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/ai/skills/c_skill_data_logic.h"
#include "fight/ai/skills/c_skill_logic.h"
#include "fight/ai/skills/c_skill_mgr.h"
#include "fight/ai/skills/c_skill_object_mgr.h"
#include "fight/config/tables/csv_list_resource.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_map_area_obj.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/fight_session.h"
#include "fight/host/client.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fight_test_support.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/game_server_manager.h"
#include "fight/troops/c_slg_creature.h"
#include "fight/troops/c_team.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/view/views/c_view_object_mgr.h"
#include "fight/view/views/c_view_skill.h"
#include "game_support/game_test.h"
#include "tools/packer/table_pack.h"

namespace kavo::test {
namespace {

using KavoGame::Vector2d;

// Built from the source directory, so the tables are found whatever directory the tests are
// started in.
const std::filesystem::path kStage = std::filesystem::path(KAVO_SOURCE_DIR) / "tests/fight/config/tables/stage";

// Row ids in the stage's tables. kStun is an impact row, kGrunt and kBoss are monster rows, and
// the others are passed as skill ids.
constexpr int32_t kNova = 3301;
constexpr int32_t kQuake = 3401;
constexpr int32_t kWall = 3501;
constexpr int32_t kBolt = 3601;
constexpr int32_t kAimedSlash = 3103;
constexpr int32_t kSlash = 3101;
constexpr int32_t kDart = 3602;
constexpr int32_t kRampart = 3502;
constexpr int32_t kShell = 3804;
constexpr int32_t kDaze = 3701;
constexpr int32_t kStun = 34001;
constexpr int32_t kGrunt = 9001;
constexpr int32_t kBoss = 9101;

// A fight on the stage's scene 1001 whose frames the test steps: the tables, the logic registries, a frame
// counter and a seeded random source.
class Casts : public GameTest {
protected:
    // The tables and registries come first and Start last, since Start opens scene 1001 on top of
    // them. m_context already exists here, because default member initialisers run before the
    // constructor's body.
    Casts() {
        KavoGame::CsvMgr& registry = *KavoGame::CsvMgr::CreateInstance(false);
        registry.Init();
        KavoGame::CsvListResource::SetCsvList(registry.m_mapCSV);
        EXPECT_TRUE(KavoGame::CsvListResource().OnLoadedLogic(packer::PackTableFolder(kStage)));
        CLogicMgr::CreateInstance(false)->Init();
        CScanMgr::CreateInstance(false)->Init();
        FG_EventSystemMgr::CreateInstance(false);
        // The session and the fixture share one context, so the frame number that Frame raises on
        // m_context is the one the fight's logic sees.
        FightSession::Current().m_server.context = m_context;
        // Cooldowns run only under the fight's host.
        Node::Create("FightGame")->AddComponent<Client>()->m_cd = true;
        Start();
    }
    // The fight is torn down while the session still has its context; only then are the context
    // and the global client pointer cleared, so that neither reaches into the next test.
    ~Casts() override {
        End();
        FightSession::Current().m_server.context = nullptr;
        Client::m_client = nullptr;
    }

    // A fresh fight: the same seed, ids and frame numbers as the one before.
    void Start() {
        GameServerManager::Instance()->SetRandSeed(7);
        // Frame raises the number before it enters the frame, so the first frame stepped in a
        // fight is number 1.
        m_context->currentFrameIndex = 0;
        m_scene = CMapMgr::Create<CMap>(1001, 1001);
        EXPECT_TRUE(m_scene->CreateScene());
    }
    // m_scene is a shared pointer and would keep the map object alive after Destroy, so it is
    // dropped as well.
    void End() {
        CMapMgr::Destroy();
        CThingMgr::CleanUp();
        m_scene = nullptr;
    }

    // A grunt of the stage, or its boss, of the camp and health given.
    std::shared_ptr<CMonster> Creature(int32_t camp, int32_t hp, Vector2d pos, int32_t row = kGrunt) {
        // Health, camp and position are set before Enter, so the map takes the creature in
        // complete. In these tests equal camps are friends, 1 and 2 are enemies, and 0 is neutral.
        const auto creature = std::make_shared<CMonster>(row, CMonsterMgr::GenerateUid());
        creature->SetPropNum(CREATURE_PROPID_HPMAXCUR, hp);
        creature->SetPropNum(CREATURE_PROPID_HPCUR, hp);
        creature->SetPropNum(CREATURE_PROPID_REALCAMP, camp);
        creature->SetPos(pos);
        EXPECT_TRUE(m_scene->Enter(creature));
        return creature;
    }

    // One call is 32 ms of fight time, the step that the tests use to turn times into frame
    // counts.
    void Frame() { CMapMgr::EnterFrame(++m_context->currentFrameIndex); }

    // The cast starts from the caster's own position. The code is returned without being checked,
    // because some callers expect a refusal, such as the loop that casts into a running cooldown.
    SystemMessageKey Cast(CCreature& caster, int32_t skillId, CCreature* target, Vector2d at, Vector2d dir) {
        return caster.DoUseSkill(skillId, 1, target, caster.GetPos(), at, dir);
    }

    // An impact of the table's row on `holder`, cast by `caster` with its skill.
    static std::shared_ptr<KavoGame::CImpact> Apply(int32_t impactId, int32_t skillId, CCreature& caster,
                                                    CCreature& holder) {
        // Registering can act at once: the shield test reads the new shield straight after this
        // call. The checks are EXPECT because a fatal ASSERT cannot be used in a function that
        // returns a value.
        const auto impact = std::make_shared<KavoGame::CImpact>();
        EXPECT_TRUE(KavoGame::CImpactMgr::InitImpactFromData(impactId, skillId, *impact, &caster, {}, 0));
        EXPECT_TRUE(holder.ImpactRegisterImpact(impact));
        return impact;
    }

    // Counts the objects of all casters and skills together, so a test that expects 0 has to wait
    // until everything it fired has ended.
    static size_t LiveSkillObjects() { return CSkillObjectMgr::Table().All().size(); }

    std::shared_ptr<GameServerContext> m_context = std::make_shared<GameServerContext>();
    std::shared_ptr<CMap> m_scene;
    // The last id given to a player made by hand; monsters take theirs from CMonsterMgr.
    int64_t m_uid = 0;
};

TEST_F(Casts, AnAreaSkillKillsAWaveTheScriptsHearTheWinAndTwoRunsGiveTheSameHealthTrace) {
    // One complete fight. It returns the wave's health after each frame, 400 frames times 5
    // grunts, so 2000 numbers that a second run must match one for one.
    const auto run = [this] {
        std::vector<int32_t> trace;
        const auto caster = Creature(1, 1000, Vector2d::FromInts(40, 40));
        std::vector<std::shared_ptr<CMonster>> wave;
        for (const auto& [x, y] : {std::pair{42, 40}, {38, 41}, {40, 43}, {43, 43}, {37, 37}})
            wave.push_back(Creature(2, 500, Vector2d::FromInts(x, y)));
        const auto outside = Creature(2, 500, Vector2d::FromInts(60, 40));
        Frame();
        int32_t casts = 0;
        for (int32_t i = 0; i < 400; ++i) {
            // A cast is tried in every frame and only the accepted ones count. 400 frames of 32 ms
            // are 12.8 s, so a cooldown of 1 s leaves room for one cast at the start and 12 more,
            // within the upper bound of 14.
            casts += Cast(*caster, kNova, nullptr, caster->GetPos(), Vector2d::right) == SystemMessageKey::SYSMSG_OK;
            Frame();
            for (const auto& grunt : wave)
                trace.push_back(grunt->GetPropNum(CREATURE_PROPID_HPCUR));
        }
        for (const auto& grunt : wave)
            EXPECT_TRUE(grunt->IsDie());
        EXPECT_EQ(outside->GetPropNum(CREATURE_PROPID_HPCUR), 500) << "beyond the radius";
        EXPECT_EQ(caster->GetPropNum(CREATURE_PROPID_HPCUR), 1000) << "the caster is no target of its own";
        EXPECT_GE(casts, 2) << "a cooldown of 1 s between casts";
        EXPECT_LE(casts, 14);
        return trace;
    };
    std::vector<std::string> notices;
    // Only the key is kept, so the comparison below does not depend on the second string.
    MsgManager::SetMsgToLuaCbk([&](std::string key, std::string) { notices.push_back(key); });
    LayoutMgr::CreateInstance(false);
    CFrameTimeMgr& timers = *CFrameTimeMgr::CreateInstance(true);
    // As a fight's start leaves it: won until the user's hero falls.
    m_scene->IsWinGame = true;
    const std::vector<int32_t> first = run();
    // What the shot sequence does once its last wave is down: the win follows on a frame timer.
    m_scene->OnAllShotOver(0);
    // Frame is not called here, so the notice can only come from the frame timers. The list is
    // compared as a whole, which also rules out a second notice.
    for (int32_t i = 0; i < 100; ++i)
        timers.Advance();
    EXPECT_EQ(notices, (std::vector<std::string>{"user:action_rpg_succeed"}));
    // The second run needs the state the first one had: End clears the map and its things, and
    // Start puts back seed 7 and frame 0. Anything carried over could shift a random draw and show
    // up in the trace.
    End();
    m_uid = 0;
    Start();
    EXPECT_EQ(run(), first);
}

TEST_F(Casts, AStunDuringABossChannelStopsItsTicksAndRaisesTheInterruption) {
    struct Counter {
        void Hear(const FGEventArg&) { ++heard; }
        // Built anew for adding and for removing, so the removal depends on two delegates with the
        // same object and method comparing equal.
        FGEventDelegate Delegate() { return {this, &Counter::Hear}; }
        int32_t heard = 0;
    } interruptions;
    FG_EventSystemMgr& bus = *FG_EventSystemMgr::Instance();
    bus.AddListener(FG_GameEvent::BossCastInterrupt, interruptions.Delegate());
    // Declared after the counter and so destroyed before it: the bus lets go of the listener while
    // the counter still exists, also when an ASSERT leaves the test early.
    const ScopeExit unsubscribe([&] { bus.RemoveListener(FG_GameEvent::BossCastInterrupt, interruptions.Delegate()); });
    const auto boss = Creature(2, 5000, Vector2d::FromInts(40, 40), kBoss);
    const auto hero = Creature(1, 1000, Vector2d::FromInts(42, 40));
    Frame();
    ASSERT_EQ(Cast(*boss, kQuake, nullptr, boss->GetPos(), Vector2d::right), SystemMessageKey::SYSMSG_OK);
    for (int32_t i = 0; i < 10; ++i)
        Frame();
    // This is the health left after ten frames of the channel, not the damage; the last check
    // expects exactly this value again.
    const int32_t hit = hero->GetPropNum(CREATURE_PROPID_HPCUR);
    EXPECT_LT(hit, 1000) << "the channel ticks";
    EXPECT_EQ(interruptions.heard, 0);

    const auto impact = std::make_shared<KavoGame::CImpact>();
    ASSERT_TRUE(KavoGame::CImpactMgr::InitImpactFromData(kStun, 0, *impact, hero.get(), {}, 0));
    ASSERT_TRUE(boss->ImpactRegisterImpact(impact));
    // 40 frames are 1280 ms, time enough for a further tick or a second interruption to show.
    for (int32_t i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(interruptions.heard, 1);
    EXPECT_EQ(hero->GetPropNum(CREATURE_PROPID_HPCUR), hit) << "no tick after the stun";
    EXPECT_EQ(LiveSkillObjects(), 0u);
}

TEST_F(Casts, ABarrierBlocksWalkingInsideItsRectangleUntilItsEndTime) {
    const auto caster = Creature(1, 1000, Vector2d::FromInts(30, 40));
    Frame();
    // The ground is asked through the script binding of IsCanGo, so the test covers what scripts
    // see of a barrier as well as the barrier itself.
    Lua().SetGlobal("scene", m_scene);
    const auto blocked = [this](int32_t x, int32_t y) {
        Lua().SetGlobal("x", x);
        Lua().SetGlobal("y", y);
        return !RunLua("return scene:IsCanGo(KavoGame.Vector2d(x, y))").AsBool();
    };
    // Shows that the ground was free before the cast; without it a wall of the stage could pass
    // for the barrier.
    ASSERT_FALSE(blocked(40, 40));
    ASSERT_EQ(Cast(*caster, kWall, nullptr, Vector2d::FromInts(40, 40), Vector2d::right), SystemMessageKey::SYSMSG_OK);
    Frame();
    Frame();
    // Three units either way along the wall's direction, two across it.
    EXPECT_TRUE(blocked(40, 40));
    // (42, 41) is 2 along and 1 across, inside the 3 by 2 reach. (44, 40) is 4 along and (40, 43)
    // is 3 across, so each is one unit outside.
    EXPECT_TRUE(blocked(42, 41));
    EXPECT_TRUE(blocked(38, 39));
    EXPECT_FALSE(blocked(44, 40));
    EXPECT_FALSE(blocked(40, 43));
    EXPECT_FALSE(blocked(30, 40));
    EXPECT_EQ(LiveSkillObjects(), 1u);

    // Starts at 2 for the two frames already stepped since the cast.
    int32_t frames = 2;
    // The cap of 200 frames makes a barrier that never falls fail the check below instead of
    // hanging the test.
    while (blocked(40, 40) && frames < 200) {
        Frame();
        ++frames;
    }
    // 2000 / 32 is 62.5 and 2096 / 32 is 65.5, so the barrier has to fall in frame 63, 64 or 65.
    EXPECT_GE(frames * 32, 2000) << "it stands until its end time";
    EXPECT_LE(frames * 32, 2000 + 3 * 32);
    EXPECT_EQ(LiveSkillObjects(), 0u);
    EXPECT_TRUE(m_scene->GetBarriers().empty());
}

TEST_F(Casts, ABulletHitsTheFirstEnemyOnItsWayOnceAndEnds) {
    const auto caster = Creature(1, 1000, Vector2d::FromInts(20, 40));
    const auto first = Creature(2, 500, Vector2d::FromInts(30, 40));
    const auto second = Creature(2, 500, Vector2d::FromInts(34, 40));
    const auto aside = Creature(2, 500, Vector2d::FromInts(30, 50));
    Frame();
    // A shot in a direction starts where the request aims it from.
    ASSERT_EQ(Cast(*caster, kBolt, nullptr, caster->GetPos(), Vector2d::right), SystemMessageKey::SYSMSG_OK);
    ASSERT_EQ(LiveSkillObjects(), 1u);
    // Both pointers are weak, so the test keeps neither the bullet nor its view alive, and expiry
    // means that their owners have let go.
    const std::weak_ptr<CSkillObjectBase> bullet = CSkillObjectMgr::Table().All().front();
    const std::weak_ptr<CViewObject> view = ClientView(bullet.lock()->GetMtBase());

    for (int32_t i = 0; i < 100 && !bullet.expired(); ++i)
        Frame();
    EXPECT_TRUE(bullet.expired()) << "the bullet ended";
    const int32_t struck = 500 - first->GetPropNum(CREATURE_PROPID_HPCUR);
    EXPECT_GT(struck, 0);
    EXPECT_EQ(second->GetPropNum(CREATURE_PROPID_HPCUR), 500) << "one hit";
    EXPECT_EQ(aside->GetPropNum(CREATURE_PROPID_HPCUR), 500);
    // The bullet has ended by now; 40 more frames would bring out a late second hit.
    for (int32_t i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(500 - first->GetPropNum(CREATURE_PROPID_HPCUR), struck) << "hit once";
    EXPECT_EQ(LiveSkillObjects(), 0u);
    EXPECT_EQ(m_scene->GetObjList(EThingType::THINGCLASS_Skill).Values().size(), 0u);
    ASSERT_TRUE(!view.expired() && view.lock()->GetIsDestory()) << "the bullet's view was told to go";
    // Frames step the fight only. A view marked for removal stays until the view manager's own
    // update, which therefore has to be called by hand.
    CViewObjectMgr::CreateInstance(true)->Update(0, 0.016f);
    EXPECT_TRUE(view.expired()) << "and went at the next update of the views";
}

// A view that keeps the hits it is told of.
struct HitRecorder final : CViewObject {
    // The hit is copied, as the command is only lent for the length of the call.
    void DoCmd(const IFspCmdType& cmd) override {
        if (const auto* hit = dynamic_cast<const CmdFspHit*>(&cmd))
            m_hits.push_back(*hit);
    }
    std::vector<CmdFspHit> m_hits;
};

TEST_F(Casts, InFreeAimingAShotThatKeepsTheAimLeavesTheCastersFacingAndOtherSkillsTurnIt) {
    struct Case {
        int32_t skill;
        bool freeMode;
        bool turns;
    };
    // The aimed slash keeps the facing only in free mode. The other two cases change one thing
    // each, first the skill and then the mode, to show that both are needed.
    for (const Case c : {Case{kAimedSlash, true, false}, Case{kSlash, true, true}, Case{kAimedSlash, false, true}}) {
        Client::Inst()->m_FreeMode = c.freeMode;
        const auto caster = Creature(1, 1000, Vector2d::FromInts(40, 40));
        const auto target = Creature(2, 500, Vector2d::FromInts(42, 40));
        Frame();
        const Vector2d before = caster->GetDir();
        // The aim must differ from the present facing, or a turn could not be told from no turn.
        const Vector2d aim = before == Vector2d::up ? Vector2d::right : Vector2d::up;
        ASSERT_EQ(Cast(*caster, c.skill, target.get(), target->GetPos(), aim), SystemMessageKey::SYSMSG_OK) << c.skill;
        EXPECT_EQ(caster->GetDir(), c.turns ? aim : before) << c.skill << " free " << c.freeMode;
        // A new fight for each case, so no creature or cooldown of the last one is left to
        // interfere.
        End();
        Start();
    }
}

TEST_F(Casts, CriticalHitsDrawOncePerEnemyInTargetOrderAndNeverForAFriend) {
    const auto caster = Creature(1, 1000, Vector2d::FromInts(40, 40));
    const auto friendly = Creature(1, 1000, Vector2d::FromInts(41, 40));
    std::vector<std::shared_ptr<CMonster>> enemies;
    for (int32_t i = 0; i < 3; ++i)
        enemies.push_back(Creature(2, 500, Vector2d::FromInts(42 + i, 40)));
    GameServerManager& logic = *GameServerManager::Instance();
    // Reads the first four draws of seed 7 in advance. Seeding again with 7 below makes the rolls
    // meet the same numbers, so a rate can be set exactly at or just under a known draw.
    logic.SetRandSeed(7);
    std::vector<int32_t> draws;
    for (int32_t i = 0; i < 4; ++i)
        draws.push_back(logic.GetRand(0, 1000, 0));
    const std::shared_ptr<KavoGame::CSkillDataLogic> data = CLogicMgr::GetSkillDataLogic(0);
    ASSERT_TRUE(data);
    // A rate equal to the first draw is a critical hit; one below the second draw is not.
    const auto roll = [&](CCreature& target, int32_t rate) {
        caster->SetPropNum(CREATURE_PROPID_SUDDENLY_RATE, rate);
        return data->CriticalHitThisTarget(*caster, target, kNova);
    };
    logic.SetRandSeed(7);
    EXPECT_TRUE(roll(*enemies[0], draws[0]));
    // A rate of 1000 covers the whole range of the draw, so only the friendship can turn this
    // down. Had it used up a draw, the final comparison with draws[3] would be one off.
    EXPECT_FALSE(roll(*friendly, 1000)) << "a friend is never critical";
    EXPECT_FALSE(roll(*enemies[1], draws[1] - 1));
    EXPECT_TRUE(roll(*enemies[2], 1000));
    EXPECT_EQ(logic.GetRand(0, 1000, 0), draws[3]) << "three draws, none for the friend";
}

TEST_F(Casts, ADelayedShotGoesOffOnceWhenItsDelayHasRunOut) {
    const auto caster = Creature(1, 1000, Vector2d::FromInts(30, 40));
    const auto target = Creature(2, 500, Vector2d::FromInts(40, 40));
    Frame();
    // There is no target object, only the position the enemy stands on, so the shot lands on a
    // place.
    ASSERT_EQ(Cast(*caster, kShell, nullptr, target->GetPos(), Vector2d::right), SystemMessageKey::SYSMSG_OK);
    EXPECT_EQ(target->GetPropNum(CREATURE_PROPID_HPCUR), 500) << "nothing lands at the cast";
    int32_t frames = 0;
    // Three frames make 96 ms, short of the 100 ms delay, and the fourth makes 128. The cap of 20
    // ends the loop if nothing lands.
    while (target->GetPropNum(CREATURE_PROPID_HPCUR) == 500 && frames < 20) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 4) << "100 ms of delay run out in the fourth frame";
    const int32_t struck = target->GetPropNum(CREATURE_PROPID_HPCUR);
    EXPECT_LT(struck, 500);
    for (int32_t i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(target->GetPropNum(CREATURE_PROPID_HPCUR), struck) << "once";
    EXPECT_EQ(LiveSkillObjects(), 0u) << "gone with its lifetime";
}

TEST_F(Casts, AHitTellsTheViewTheMonstersTypeAndAStayingBulletsViewStopsWithIt) {
    const auto caster = Creature(1, 1000, Vector2d::FromInts(20, 40));
    const auto grunt = Creature(2, 500, Vector2d::FromInts(30, 40));
    Frame();
    ASSERT_EQ(Cast(*caster, kBolt, nullptr, caster->GetPos(), Vector2d::right), SystemMessageKey::SYSMSG_OK);
    const std::shared_ptr<CSkillObjectBase> bolt = CSkillObjectMgr::Table().All().front();
    const auto recorder = std::make_shared<HitRecorder>();
    // The recorder takes the place of the bolt's own view before any frame is stepped, so no hit
    // can go past it.
    bolt->SetMtBase(recorder, 0);
    for (int32_t i = 0; i < 100 && recorder->m_hits.empty(); ++i)
        Frame();
    ASSERT_FALSE(recorder->m_hits.empty());
    const CmdFspHit& hit = recorder->m_hits.front();
    EXPECT_TRUE(hit.bPlayer) << "a hit on a creature";
    EXPECT_EQ(hit.nCreatureType, 0);
    EXPECT_EQ(hit.monsterType, eMonsterType::MONSTER_TYPE_MONSTER) << "which picks the view's metal-hit effect";

    // Lets the bolt's object go first; with the table empty, the only object after the next cast
    // is the dart.
    for (int32_t i = 0; i < 20; ++i)
        Frame();
    ASSERT_EQ(LiveSkillObjects(), 0u);
    // A dart flies 200 ms, then stays 300 ms where it stopped.
    ASSERT_EQ(Cast(*caster, kDart, nullptr, caster->GetPos(), Vector2d::down), SystemMessageKey::SYSMSG_OK);
    const std::weak_ptr<CSkillObjectBase> dart = CSkillObjectMgr::Table().All().back();
    // The real view class is needed here, because the flag read below belongs to it. The strong
    // pointer keeps the view readable whatever happens to the dart.
    const auto view = std::dynamic_pointer_cast<CViewSkillSingleBullet>(dart.lock()->GetMtBase());
    ASSERT_TRUE(view);
    int32_t frames = 0;
    while (view->m_Move && frames < 40) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(view->m_Move) << "the view stops when the flight ends";
    EXPECT_FALSE(dart.expired()) << "while the dart stays";
    // 200 / 32 is 6.25 and 264 / 32 is 8.25, so the flight lasts 7 or 8 frames. The dart then has
    // its 300 ms of stay before it, which is why it must still be alive.
    EXPECT_GE(frames * 32, 200);
    EXPECT_LE(frames * 32, 200 + 2 * 32);
}

TEST_F(Casts, ABarrierInFrontOfItsOwnerTellsItsViewWhereItStarts) {
    const auto caster = Creature(1, 1000, Vector2d::FromInts(30, 40));
    Frame();
    ASSERT_EQ(Cast(*caster, kRampart, nullptr, caster->GetPos(), Vector2d::up), SystemMessageKey::SYSMSG_OK);
    const std::shared_ptr<CSkillObjectBase> rampart = CSkillObjectMgr::Table().All().front();
    const auto view = std::dynamic_pointer_cast<CViewSkillBase>(rampart->GetMtBase());
    ASSERT_TRUE(view);
    for (int32_t i = 0; i < 3; ++i)
        Frame();
    ASSERT_FALSE(m_scene->GetBarriers().empty());
    // The cast went along +y of the fight's plane, and the view has that as +z. The start is one
    // unit ahead of the caster, y 41 for a caster at y 40.
    EXPECT_EQ(view->m_curSkillCmd.m_dirPos, Vector3(0, 0, 1));
    EXPECT_EQ(view->m_curSkillCmd.m_startPos, CMapMgr::WorldPos(Vector2d::FromInts(30, 41)));
    EXPECT_EQ(rampart->GetPos(), Vector2d::FromInts(30, 45)) << "half its range ahead";
}

// The empty request of skill -1 is answered before the table is asked, since no table has a row for it.
TEST_F(Casts, TheEmptySkillIsAcceptedWithoutARowAndAnUnknownSkillIsRefusedWithoutACode) {
    const auto caster = Creature(1, 100, Vector2d::FromInts(40, 40));
    const Vector2d at = caster->GetPos();
    EXPECT_TRUE(CSkillMgr::ProcessSkillRequest(*caster, -1, 1, nullptr, at, at, Vector2d::right));
    EXPECT_EQ(caster->GetTarDepParams(-1).GetErrCode(), SystemMessageKey::SYSMSG_OK);

    // A code is planted first, so that leaving it alone can be told apart from writing one.
    caster->GetTarDepParams(4242).SetErrCode(SystemMessageKey::SYSMSG_BUSY);
    EXPECT_FALSE(CSkillMgr::ProcessSkillRequest(*caster, 4242, 1, nullptr, at, at, Vector2d::right));
    EXPECT_EQ(caster->GetTarDepParams(4242).GetErrCode(), SystemMessageKey::SYSMSG_BUSY) << "no code is written";
}

TEST_F(Casts, AnImpactFromTheTableIsStampedWithTheSecondItWasMade) {
    const auto hero = Creature(1, 100, Vector2d::FromInts(40, 40));
    const auto impact = std::make_shared<KavoGame::CImpact>();
    // The impact is never registered on a creature, so the stamp checked below comes from filling
    // it alone.
    ASSERT_TRUE(KavoGame::CImpactMgr::InitImpactFromData(33006, kNova, *impact, hero.get(), {}, 0));
    EXPECT_NE(impact->m_beginTime, 0);
    EXPECT_EQ(impact->m_beginTime, CTimeEventMgr::GetCurTime());
    impact->cleanup();
    EXPECT_EQ(impact->m_beginTime, 0);
}

// A cast takes an id of its own; every show step after its first bullet takes the next, whether it flies or not, and
// the cast answers its last bullet.
TEST_F(Casts, EveryShowStepAfterTheFirstBulletTakesTheNextIdAndTheCastAnswersItsLastBullet) {
    constexpr int32_t kRifle = 3801;
    constexpr int32_t kSpread = 3802;
    const auto caster = Creature(1, 100, Vector2d::FromInts(40, 40));
    Frame();
    // With the counter at n, the spread's three bullets are n + 1 to n + 3, the first under the
    // cast's own id, and the hit step after them uses up n + 4.
    const int64_t before = FightSession::Current().m_skillObjectUid;
    const auto spread =
        CSkillObjectMgr::CreateSkillObject(nullptr, kSpread, *caster, caster->GetPos(), Vector2d::right);
    ASSERT_TRUE(spread);
    EXPECT_EQ(spread->GetId(), before + 3);
    for (const int64_t id : {before + 1, before + 2, before + 3})
        EXPECT_TRUE(CSkillObjectMgr::Get(id)) << id;
    EXPECT_EQ(FightSession::Current().m_skillObjectUid, before + 4) << "the hit step after the bullets";

    // Cast, bullet, hit, miss: the cast step before the bullet takes nothing, the two after it one each.
    const auto rifle = CSkillObjectMgr::CreateSkillObject(nullptr, kRifle, *caster, caster->GetPos(), Vector2d::right);
    ASSERT_TRUE(rifle);
    EXPECT_EQ(rifle->GetId(), before + 5);
    EXPECT_EQ(FightSession::Current().m_skillObjectUid, before + 7);
    // The rifle's bullet has n + 5; its hit and miss steps spend n + 6 and n + 7 without making an
    // object. Ids of skill objects can therefore have gaps, and a lookup must allow for finding
    // nothing.
    EXPECT_FALSE(CSkillObjectMgr::Get(before + 6));
}

// A request is checked for the caster's state before the cooldown and for the cooldown before the running channel;
// a skill that may cut the channel gets through to the target checks.
TEST_F(Casts, ARequestIsCheckedForStateThenCooldownThenTheRunningChannel) {
    // The loaded row itself is changed, so the request code sees each new value of the flag when
    // it reads the row.
    auto& slash = const_cast<KavoGame::SkillCsvInfo&>(*CreatureTables::Skill(kSlash));
    const auto boss = Creature(2, 5000, Vector2d::FromInts(40, 40), kBoss);
    const auto hero = Creature(1, 1000, Vector2d::FromInts(42, 40));
    const auto mate = Creature(2, 1000, Vector2d::FromInts(38, 40));
    const auto fallen = Creature(1, 1000, Vector2d::FromInts(41, 41));
    Frame();
    ASSERT_EQ(Cast(*boss, kQuake, nullptr, boss->GetPos(), Vector2d::right), SystemMessageKey::SYSMSG_OK);
    Frame();
    // Returns the answer together with the code, which is kept per skill on the caster: the code
    // of one skill says nothing of another's.
    const auto request = [&](int32_t skillId, CCreature* target) {
        const Vector2d at = target ? target->GetPos() : boss->GetPos();
        const bool accepted =
            CSkillMgr::ProcessSkillRequest(*boss, skillId, 1, target, boss->GetPos(), at, Vector2d::right);
        return std::pair(accepted, boss->GetTarDepParams(skillId).m_errCode);
    };
    // The quake's channel is still running. A slash that may not cut it is answered BUSY; with the
    // flag set further down it gets as far as the target checks.
    slash.CanBeStopBySkill = false;
    EXPECT_EQ(request(kSlash, hero.get()), std::pair(false, SystemMessageKey::SYSMSG_BUSY));
    // The quake is also on cooldown here, so the state's code coming back shows that the state is
    // looked at first.
    boss->SetState(DState::State_Faint, true);
    EXPECT_EQ(request(kQuake, nullptr), std::pair(false, SystemMessageKey::SYSMSG_LIMITUSESILL));
    boss->SetState(DState::State_Faint, false);
    // Both the cooldown and the channel stand in the way now, and the cooldown is the one
    // reported.
    EXPECT_EQ(request(kQuake, nullptr), std::pair(false, SystemMessageKey::SYSMSG_COOLDOWNING));

    slash.CanBeStopBySkill = true;
    EXPECT_EQ(request(kSlash, mate.get()), std::pair(false, SystemMessageKey::SYSMSG_InvalidTargetIsFriend));
    fallen->SetPropNum(CREATURE_PROPID_HPCUR, 0);
    // The one accepted request comes last, since the refusals for channel and cooldown need the
    // quake still in force.
    EXPECT_EQ(request(kSlash, fallen.get()), std::pair(true, SystemMessageKey::SYSMSG_InvalidTarget))
        << "a launch at a fallen target still goes, noting the target";
}

// The movement logics on ground walled off at x 24 to 27: each walk or push stops at the last free step, a blink
// takes the free step farthest out, and the targets they must spare stay where they are.
TEST_F(Casts, MovementLogicsStopAtTheLastFreeStepAndSpareWhoTheyMust) {
    constexpr int32_t kHalfSide = 32;
    // Writes a block map in the form that Load reads: the half side, then one byte for four cells.
    // The side is 64, so there are 4096 cells in 1024 bytes.
    KavoGame::JGameStream blocks = test::Writer();
    blocks.WriteInt(kHalfSide);
    for (int32_t byte = 0; byte < 4 * kHalfSide * kHalfSide / 4; ++byte) {
        uint8_t bits = 0;
        // Cells run along y first, so x is the cell number divided by 64. Columns 24 to 27 are
        // cells 1536 to 1791, which fill bytes 384 to 447; bits 1 to 4 are set in each of them,
        // giving 30, and the other bytes stay 0.
        for (int32_t bit = 0; bit < 4; ++bit)
            if (const int32_t x = (byte * 4 + bit) / (2 * kHalfSide); x >= 24 && x <= 27)
                bits = static_cast<uint8_t>(bits | (1 << (bit + 1)));
        blocks.WriteByte(bits);
    }
    KavoGame::JGameStream ground(std::make_shared<Bytes>(test::BytesOf(blocks)));
    m_scene->m_StaticBlock.Load(ground);
    // These two checks pin the wall's near edge between x 23 and 24; the end points expected below
    // all rest on it.
    ASSERT_FALSE(m_scene->IsCanGo(Vector2d::FromInts(24, 30)));
    ASSERT_TRUE(m_scene->IsCanGo(Vector2d::FromInts(23, 30)));

    // A row made by hand, with just the id and the two parameters. The id decides under which
    // skill the logic finds the caster's direction and target position, so those are set for
    // kSlash too.
    const auto skill = [](int32_t p0, int32_t p1) {
        KavoGame::SkillCsvInfo row;
        row.Id = kSlash;
        row.Param = {p0, p1};
        return row;
    };
    // Positions are compared in whole units, so a fraction in a landing point does not show here.
    const auto at = [](const std::shared_ptr<CMonster>& creature) {
        return std::pair(KavoGame::FixedMath::ToInt(creature->GetPos().x),
                         KavoGame::FixedMath::ToInt(creature->GetPos().y));
    };
    const Vector2d east = Vector2d::FromInts(1, 0);
    const Vector2d centre = Vector2d::FromInts(15, 30);
    // Logic, distance, where the caster starts, and where it ends.
    const std::tuple<int32_t, int32_t, int32_t, std::pair<int32_t, int32_t>> self_moves[] = {
        {3, 5, 20, {23, 30}},  // a jump back stops before the wall
        {3, 5, 21, {23, 30}},  // its third step blocked, it ends at the second
        {3, 5, 23, {23, 30}},  // its first step blocked, it does not move
        {6, 4, 21, {23, 30}},  // a blink whose last two steps are blocked lands at distance 2
        {6, 4, 23, {24, 30}},  // and one whose every step is blocked at distance 1
    };
    for (const auto& [logic, distance, from, to] : self_moves) {
        const auto caster = Creature(1, 100, Vector2d::FromInts(from, 30));
        caster->GetTarDepParams(kSlash).SetDirection(east);
        EXPECT_TRUE(CLogicMgr::GetSkillLogic(logic)->onServerActivateOnce(skill(distance, 0), *caster, {}, {}, {}));
        EXPECT_EQ(at(caster), to) << "logic " << logic << " from " << from;
    }

    // A knock-back away from the centre: the first target lands, the second is against the wall, the one on the
    // centre goes against its own facing, and the boss stands firm.
    const auto caster = Creature(1, 100, Vector2d::FromInts(10, 30));
    caster->GetTarDepParams(kSlash).SetTargetPosition(centre);
    const auto free = Creature(2, 100, Vector2d::FromInts(18, 30));
    const auto walled = Creature(2, 100, Vector2d::FromInts(23, 30));
    const auto onCentre = Creature(2, 100, centre);
    // This creature stands on the centre, so there is no line from the centre to push it along.
    // Facing +y, it goes 2 units along -y, from y 30 to 28.
    onCentre->SetDir(Vector2d::FromInts(0, 1), false, false, 0, false);
    const auto boss = Creature(2, 100, Vector2d::FromInts(20, 30), kBoss);
    // Makes sure that the row really is a boss; otherwise its standing still would prove nothing.
    ASSERT_TRUE(boss->IsBoss());
    EXPECT_TRUE(CLogicMgr::GetSkillLogic(4)->onServerActivateOnce(skill(2, 0), *caster, {free, walled, onCentre, boss},
                                                                  centre, {}));
    // 18 + 2 is 20, the place where the boss stands: creatures do not block each other's push. The
    // walled one would need x 24 for its first step and stays.
    EXPECT_EQ(at(free), std::pair(20, 30));
    EXPECT_EQ(at(walled), std::pair(23, 30));
    EXPECT_EQ(at(onCentre), std::pair(15, 28));
    EXPECT_EQ(at(boss), std::pair(20, 30));

    // A pull without time puts its targets one unit in front of the caster; an unbreakable one stays.
    const auto pulled = Creature(2, 100, Vector2d::FromInts(16, 30));
    const auto unbreakable = Creature(2, 100, Vector2d::FromInts(17, 30));
    unbreakable->SetState(DState::State_Unbreakable, true);
    // A first parameter of 0 means no time, so the pull places its target within the call. The
    // caster is at x 10, which puts the pulled one at x 11.
    EXPECT_TRUE(CLogicMgr::GetSkillLogic(2)->onServerActivateOnce(skill(0, 0), *caster, {pulled, unbreakable},
                                                                  Vector2d::FromInts(16, 30), {}));
    EXPECT_EQ(at(pulled), std::pair(11, 30));
    EXPECT_EQ(at(unbreakable), std::pair(17, 30));
}

// Timed moves get their speed from the distance and the time in ms; the pull truncates before it scales to seconds.
TEST_F(Casts, TimedMovementLogicsGoAtTheirDistanceOverTheirTime) {
    // The whole path must be free, since a wall would shorten a move and with it the speed worked
    // out from the distance.
    for (int32_t x = 10; x <= 22; ++x)
        ASSERT_TRUE(m_scene->IsCanGo(Vector2d::FromInts(x, 30))) << x;
    // The parameters mean different things to the logics: the pull takes its time from the first,
    // the jump and the knock-back take the distance first and the time second.
    const auto skill = [](int32_t p0, int32_t p1) {
        KavoGame::SkillCsvInfo row;
        row.Id = kSlash;
        row.Param = {p0, p1};
        return row;
    };
    const auto caster = Creature(1, 100, Vector2d::FromInts(10, 30));

    // A pull of 400 ms from (21, 30) to one unit in front of the caster: 10 units, 655360 raw.
    const auto pulled = Creature(2, 100, Vector2d::FromInts(21, 30));
    EXPECT_TRUE(CLogicMgr::GetSkillLogic(2)->onServerActivateOnce(skill(400, 0), *caster, {pulled},
                                                                  Vector2d::FromInts(21, 30), {}));
    // One unit is 65536 raw. 655360 / 400 is cut to 1638, and times 1000 that is 1638000 raw, a
    // little under 25 units a second. Multiplying before dividing would give 1638400.
    EXPECT_EQ(pulled->GetMoveSpeed().Raw(), 655360 / 400 * 1000) << "1638 raw a ms, not 1638.4";
    EXPECT_EQ(pulled->GetMoveDir(), Vector2d::FromInts(-1, 0));
    EXPECT_EQ(pulled->GetPos(), Vector2d::FromInts(21, 30)) << "it goes there frame by frame";

    // A jump of 5 units in 500 ms: 500 × 65536 / 1000 = 32768 raw seconds, so 10 units a second.
    caster->GetTarDepParams(kSlash).SetDirection(Vector2d::FromInts(1, 0));
    EXPECT_TRUE(CLogicMgr::GetSkillLogic(3)->onServerActivateOnce(skill(5, 500), *caster, {}, {}, {}));
    EXPECT_EQ(caster->GetMoveSpeed().Raw(), 10 * 65536);
    EXPECT_EQ(caster->GetPos(), Vector2d::FromInts(10, 30));

    // A knock-back of 3 units in 300 ms away from (15, 30): the time is 19660 raw (19660.8 truncated), and the speed
    // (3 × 65536 << 16) / 19660.
    caster->GetTarDepParams(kSlash).SetTargetPosition(Vector2d::FromInts(15, 30));
    const auto knocked = Creature(2, 100, Vector2d::FromInts(18, 30));
    EXPECT_TRUE(CLogicMgr::GetSkillLogic(4)->onServerActivateOnce(skill(3, 300), *caster, {knocked},
                                                                  Vector2d::FromInts(15, 30), {}));
    // The product is about 1.3 × 10^10 and needs 64 bits. The result is 655386 raw, 26 above an
    // even 10 units a second, because the time was cut short.
    EXPECT_EQ(knocked->GetMoveSpeed().Raw(), int64_t{3} * 65536 * 65536 / 19660);
    EXPECT_EQ(knocked->GetMoveDir(), Vector2d::FromInts(1, 0));
}

// A caster at (20, 40) facing +x: a circle reaches one unit past its radius, a sector takes the half-opening on either
// side of the facing, and a rectangle of length 5 and half width 1 spans 6 units forward and 2 to each side.
TEST_F(Casts, ASkillAreaHitsWhatItsCircleSectorOrRectangleHolds) {
    const auto caster = Creature(1, 100, Vector2d::FromInts(20, 40));
    const auto at = [](float x, float y) {
        return Vector2d{KavoGame::FixedMath::Create(x), KavoGame::FixedMath::Create(y)};
    };
    struct Case {
        // In these cases 0 and 360 give the full circle, 60 a sector, and 180 together with a
        // length the rectangle.
        int32_t angle;
        int32_t radius;
        int32_t len;
        Vector2d target;
        bool hit;
    };
    // Radius 3 reaches 4 units, so x 24 is hit and 24.01 is not. The sector of 60 takes (23, 43),
    // which is 45 degrees off the facing, and leaves out (20, 44) at 90. The rectangle holds x
    // from 20 to 26 and y from 38 to 42.
    const Case cases[] = {
        {0, 3, 0, Vector2d::FromInts(24, 40), true},
        {0, 3, 0, at(24.01f, 40), false},
        {360, 3, 0, Vector2d::FromInts(20, 44), true},
        {60, 10, 0, Vector2d::FromInts(23, 43), true},
        {60, 10, 0, Vector2d::FromInts(20, 44), false},
        {60, 10, 0, Vector2d::FromInts(15, 40), false},
        {180, 1, 5, at(25.9f, 41.9f), true},
        {180, 1, 5, at(25.9f, 38.1f), true},
        {180, 1, 5, at(20.1f, 38.1f), true},
        {180, 1, 5, at(26.1f, 40), false},
        {180, 1, 5, at(23, 42.1f), false},
        {180, 1, 5, at(19.9f, 40), false},
    };
    for (const Case& c : cases) {
        const auto target = Creature(2, 100, c.target);
        // Stealth hides from the search for the nearest enemy, not from an area.
        target->SetState(DState::State_InStealthMode, true);
        Frame();
        std::vector<std::shared_ptr<CCreature>> found;
        auto scan = std::make_shared<TScanAeSkill>();
        scan->targets = &found;
        scan->skillId = kSlash;
        scan->me = caster;
        scan->radius = KavoGame::FixedMath::Create(c.radius);
        scan->len = c.len;
        scan->pos = caster->GetPos();
        scan->dir = Vector2d::FromInts(1, 0);
        scan->angle = c.angle;
        // The scan answers true even when it finds nobody, so a miss is read from the list. The
        // list is handed over by address and has to outlive the call.
        ASSERT_TRUE(m_scene->Scan(ScanMgrEnum::ScanAeSkill, 0, 0, false, scan));
        EXPECT_EQ(found.size(), c.hit ? 1U : 0U)
            << "angle " << c.angle << " at " << KavoGame::FixedMath::ToFloat(c.target.x) << ", "
            << KavoGame::FixedMath::ToFloat(c.target.y);
        // Targets stay on the map between cases. A dead one is passed over, so it cannot be
        // counted for the next case.
        target->SetPropNum(CREATURE_PROPID_HPCUR, 0);
    }
}

// A barrier's square from (7, 8) to (13, 12) round (10, 10).
TEST_F(Casts, ABarrierTakesFriendsAndFoesInsideItButNoNeutralMonsterOrTheDead) {
    const auto at = [](float x, float y) {
        return Vector2d{KavoGame::FixedMath::Create(x), KavoGame::FixedMath::Create(y)};
    };
    // Its first half is the triangle above the diagonal from (7, 8) to (13, 12).
    const auto friendly = Creature(1, 100, at(8, 10));
    // At x 9 the diagonal is at y 9.33, so this one is above it. At x 12.5 the diagonal is at
    // 11.67, so the corner creature at 8.5 is in the second half.
    const auto foe = Creature(2, 100, at(9, 10.5f));
    const auto corner = Creature(2, 100, at(12.5f, 8.5f));
    // Three that must not be found: a neutral one and a dead one, both inside the square, and a
    // living enemy one unit beyond its edge at x 13.
    Creature(0, 100, at(11, 9));
    Creature(2, 100, at(12, 11))->SetPropNum(CREATURE_PROPID_HPCUR, 0);
    Creature(2, 100, at(14, 10));
    Frame();
    for (const bool triangle : {false, true}) {
        std::vector<std::shared_ptr<CCreature>> found;
        auto scan = std::make_shared<TScanAeSkillBarrier>();
        scan->targets = &found;
        scan->radius = 3;
        scan->pos = at(10, 10);
        // The first half is the triangle of pos1, pos2 and pos3; pos4 matters only when the whole
        // square is searched.
        scan->pos1 = at(7, 12);
        scan->pos2 = at(7, 8);
        scan->pos3 = at(13, 12);
        scan->pos4 = at(13, 8);
        scan->isTriangle = triangle;
        ASSERT_TRUE(m_scene->Scan(ScanMgrEnum::ScanAeSkillBarrier, 0, 0, false, scan));
        if (triangle)
            EXPECT_THAT(found, testing::UnorderedElementsAre(friendly, foe)) << "the first half only";
        else
            EXPECT_THAT(found, testing::UnorderedElementsAre(friendly, foe, corner));
    }
}

// A view that keeps the frame and kind of every command it is told, and whether each hit was on a creature.
struct ShotRecorder final : CViewObject {
    // Holds a reference, so the context must outlive the recorder; the fixture's own context does.
    explicit ShotRecorder(const GameServerContext& context) : m_context(context) {}
    void DoCmd(const IFspCmdType& cmd) override {
        m_cmds.emplace_back(m_context.currentFrameIndex, cmd.GetCmdType());
        if (const auto* hit = dynamic_cast<const CmdFspHit*>(&cmd))
            m_onCreature.push_back(hit->bPlayer);
    }
    // A stop reaches the view by this call and not as a command, so it has a list of its own.
    void StopBullet() override { m_stops.push_back(m_context.currentFrameIndex); }
    // Gives the frames in order of arrival; a frame appears twice if two commands of the kind came
    // in it.
    std::vector<int32_t> FramesOf(CmdFspEnum kind) const {
        std::vector<int32_t> frames;
        for (const auto& [frame, cmdKind] : m_cmds)
            if (cmdKind == kind)
                frames.push_back(frame);
        return frames;
    }

    const GameServerContext& m_context;
    std::vector<std::pair<int32_t, CmdFspEnum>> m_cmds;
    std::vector<bool> m_onCreature;
    std::vector<int32_t> m_stops;
};

// Ids for skill objects made by hand, far above those that casts give.
int64_t HandMadeShotUid() {
    // Start does not reset this counter, so no id comes up twice in one run of the program. The
    // first is 900001.
    static int64_t last = 900000;
    return ++last;
}

// A skill object of the bolt's skill made by hand and put on the map; ticks count from the frame it is made in.
template <class Shot>
std::shared_ptr<Shot> MakeShot(CMap& scene, CCreature& owner, const std::shared_ptr<LogicView>& view, Vector2d pos,
                               Vector2d dir, int32_t speed, int32_t st, int32_t ed, int32_t ld, int32_t stay,
                               const std::shared_ptr<CCreature>& target = nullptr) {
    const auto shot = std::make_shared<Shot>(HandMadeShotUid());
    // st is the start delay, ed the end time of the flight, ld the lifetime and stay the time it
    // remains afterwards, all in ms.
    shot->Init(view, kBolt, owner, pos, dir, speed, st, ed, ld, stay, 0);
    // Only a homing shot has a target to set; for the other types the argument goes unused.
    if constexpr (std::is_same_v<Shot, CSkillObjectFlyReach>)
        shot->SetTarget(target);
    EXPECT_TRUE(scene.Enter(shot));
    return shot;
}

TEST_F(Casts, ABulletWaitsItsStartDelayFliesItsEndTimeStaysItsStayTimeAndEndsWithItsLifetime) {
    const auto caster = Creature(1, 1000, Vector2d::FromInts(20, 40));
    Frame();
    struct Case {
        int32_t st, ed, ld, stay;
        int32_t endTick;    // the tick on which it answers that it is over
        int32_t startTick;  // the tick that tells the view it starts, 0 for none
        int32_t stopTick;   // the tick that stops the view's flight, 0 for none
    };
    // A time has run out on the first tick past it. 320 ms are ten ticks exactly, so the end comes
    // in tick 11. 100 ms pass in tick 4 (128), and the lifetime counts through the delay, so that
    // bullet ends in tick 11 as well. 200 ms pass in tick 7 (224), and 200 + 64 in tick 9 (288).
    for (const Case& c : {Case{0, 0, 320, 0, 11, 0, 0}, Case{100, 0, 320, 0, 11, 4, 0}, Case{0, 200, 10000, 0, 7, 0, 0},
                          Case{0, 200, 10000, 64, 9, 0, 7}}) {
        const auto view = std::make_shared<ShotRecorder>(*m_context);
        const int32_t made = m_context->currentFrameIndex;
        // The bullet is held weakly so that its end can be seen, the view strongly so that its
        // record can still be read after that.
        const std::weak_ptr<CSkillObjectFly> bullet = MakeShot<CSkillObjectFly>(
            *m_scene, *caster, view, Vector2d::FromInts(20, 50), Vector2d::up, 5, c.st, c.ed, c.ld, c.stay);
        int32_t ticks = 0;
        while (!bullet.expired() && ticks < 400) {
            Frame();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.endTick) << "start " << c.st << " end " << c.ed << " stay " << c.stay;
        EXPECT_EQ(view->FramesOf(CmdFspEnum::eDynamicEffect),
                  c.startTick ? std::vector{made + c.startTick} : std::vector<int32_t>{})
            << "start " << c.st;
        EXPECT_EQ(view->m_stops, c.stopTick ? std::vector{made + c.stopTick} : std::vector<int32_t>{})
            << "stay " << c.stay;
    }
}

TEST_F(Casts, AShotHomingOnADeadTargetStillStrikesItWithinReachOrEndsOnTheGroundAfterItsEndTime) {
    const auto caster = Creature(1, 1000, Vector2d::FromInts(20, 40));
    const auto near = Creature(2, 500, Vector2d::FromInts(30, 40));
    const auto far = Creature(2, 500, Vector2d::FromInts(80, 40));
    Frame();
    // Both die after they have entered the map, so the shots are given targets that are dead but
    // still there.
    near->SetPropNum(CREATURE_PROPID_HPCUR, 0);
    far->SetPropNum(CREATURE_PROPID_HPCUR, 0);
    ASSERT_TRUE(near->IsDie() && far->IsDie());

    // Without an end time it turns round to the target, which is ten units behind it, and strikes it within 3.
    auto view = std::make_shared<ShotRecorder>(*m_context);
    std::weak_ptr<CSkillObjectFlyReach> shot = MakeShot<CSkillObjectFlyReach>(*m_scene, *caster, view, caster->GetPos(),
                                                                              Vector2d::left, 50, 0, 0, 10000, 0, near);
    for (int32_t i = 0; i < 60 && !shot.expired(); ++i)
        Frame();
    EXPECT_TRUE(shot.expired());
    EXPECT_EQ(view->m_onCreature, std::vector{true}) << "one hit, on the target";

    // With an end time of 64 ms it ends on the first tick past it, with a hit on the ground.
    view = std::make_shared<ShotRecorder>(*m_context);
    const int32_t made = m_context->currentFrameIndex;
    shot = MakeShot<CSkillObjectFlyReach>(*m_scene, *caster, view, caster->GetPos(), Vector2d::right, 50, 0, 64, 10000,
                                          0, far);
    int32_t ticks = 0;
    while (!shot.expired() && ticks < 60) {
        Frame();
        ++ticks;
    }
    // Tick 2 is at 64 ms, which is not yet past the end time; tick 3 is at 96. The target is 60
    // units away and is not reached.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(view->m_onCreature, std::vector{false});
    EXPECT_EQ(view->FramesOf(CmdFspEnum::eHit), std::vector{made + 3});
}

TEST_F(Casts, ABulletThatTouchesATroopCreatureEndsOnItsNextTickWithoutStrikingIt) {
    const auto caster = Creature(1, 1000, Vector2d::FromInts(20, 40));
    // The troop creature has no team: the weak pointer is empty. It is not a CMonster, so Creature
    // cannot make it.
    const auto troop = std::make_shared<CSlgCreature>(std::weak_ptr<CTeam>(), CMonsterMgr::GenerateUid(), 600001,
                                                      SlgCreatureType::Fighter);
    troop->SetPos(Vector2d::FromInts(20, 45));
    ASSERT_TRUE(m_scene->Enter(troop));
    troop->SetPropNum(CREATURE_PROPID_REALCAMP, 2);
    const int32_t hp = troop->GetPropNum(CREATURE_PROPID_HPCUR);
    Frame();
    // A cast away from it gives the caster the skill's logic that a strike would use.
    ASSERT_EQ(Cast(*caster, kBolt, nullptr, caster->GetPos(), Vector2d::down), SystemMessageKey::SYSMSG_OK);
    // Without this check a missing skill logic could be the reason that no strike happens.
    ASSERT_TRUE(caster->GetSkillInfo(kBolt).GetDataLogic());
    const auto view = std::make_shared<ShotRecorder>(*m_context);
    // The bullet has speed 0 and hangs one unit from the troop creature, just within its reach. It
    // touches in tick 1 and is gone in tick 2.
    const std::weak_ptr<CSkillObjectFly> bullet =
        MakeShot<CSkillObjectFly>(*m_scene, *caster, view, Vector2d::FromInts(20, 44), Vector2d::up, 0, 0, 0, 10000, 0);
    int32_t ticks = 0;
    while (!bullet.expired() && ticks < 40) {
        Frame();
        ++ticks;
    }
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(view->m_onCreature.empty()) << "no hit shown";
    EXPECT_EQ(troop->GetPropNum(CREATURE_PROPID_HPCUR), hp);
}

TEST_F(Casts, AChannelledShotGoesOffAtItsDelayAndAgainEachIntervalThatTheChannelStillHolds) {
    const auto caster = Creature(1, 1000, Vector2d::FromInts(20, 40));
    Frame();
    const auto view = std::make_shared<ShotRecorder>(*m_context);
    const int32_t made = m_context->currentFrameIndex;
    // Held strongly, since its flag is read after the last shot. The lifetime of 2000 ms outlasts
    // the 40 frames, or 1280 ms, so it is the channel that stops the shots.
    const std::shared_ptr<CSkillObjectFlyDelay> shot = MakeShot<CSkillObjectFlyDelay>(
        *m_scene, *caster, view, Vector2d::FromInts(30, 40), Vector2d::right, 0, 0, 0, 2000, 0);
    shot->m_channelTime = 1000;
    shot->m_delayTime = 100;
    shot->m_intervalTime = 300;
    for (int32_t i = 0; i < 40; ++i)
        Frame();
    // 100 ms run out in tick 4 with 872 ms of channel left, 300 more in tick 14 with 552 left; the shot due in
    // tick 24 is the last, with 232 left.
    EXPECT_EQ(view->FramesOf(CmdFspEnum::eHit), (std::vector{made + 4, made + 14, made + 24}));
    EXPECT_FALSE(shot->m_isContinue);
}

TEST_F(Casts, ABarrierPlacedAtAPointStandsItsWidthPlusOneEitherWayAndItsRadiusPlusOneAcross) {
    const auto caster = Creature(1, 1000, Vector2d::FromInts(20, 40));
    // The barrier is built directly and not by a cast, so the direction a request would have
    // stored is put in by hand.
    caster->GetTarDepParams(kWall).SetDirection(Vector2d::right);
    const auto barrier = std::make_shared<CSkillObjectBarrier>(HandMadeShotUid());
    barrier->Init(nullptr, kWall, *caster, Vector2d::FromInts(10, 10), Vector2d::right, 0, 0, 0, 10000, 0, 0);
    ASSERT_TRUE(barrier->CreateBarrier());
    // Width 2 and radius 1 round (10, 10) along +x.
    EXPECT_EQ(barrier->GetCorner(1), Vector2d::FromInts(7, 12));
    // Corners 1 and 2 are at the back, 3 and 4 at the front; 1 and 3 have the higher y. Along x it
    // is 10 ± (2 + 1), across 10 ± (1 + 1).
    EXPECT_EQ(barrier->GetCorner(2), Vector2d::FromInts(7, 8));
    EXPECT_EQ(barrier->GetCorner(3), Vector2d::FromInts(13, 12));
    EXPECT_EQ(barrier->GetCorner(4), Vector2d::FromInts(13, 8));
}

TEST_F(Casts, ABulletTouchesACreatureAsFarAsItsRadiusAndNoFurther) {
    const auto caster = Creature(1, 1000, Vector2d::FromInts(20, 40));
    const auto bullet = std::make_shared<CSkillObjectFly>(HandMadeShotUid());
    bullet->Init(nullptr, kBolt, *caster, Vector2d::FromInts(40, 40), Vector2d::up, 0, 0, 0, 10000, 0, 0);
    for (const auto& [y, hit] : {std::pair(41.0f, true), std::pair(41.01f, false)}) {
        const auto target = Creature(2, 100, Vector2d{KavoGame::FixedMath::Create(40), KavoGame::FixedMath::Create(y)});
        Frame();
        auto scan = std::make_shared<TScanAeSkillFly>();
        scan->me = bullet.get();
        scan->pos = bullet->GetPos();
        scan->OwnType = caster->GetClassId();
        scan->Owntid = caster->GetId();
        scan->SkillID = kBolt;
        // The scan comes with a reach of 1, and the distances above, 1 and 1.01, are chosen for
        // it.
        ASSERT_EQ(scan->Radians, 1);
        ASSERT_TRUE(m_scene->Scan(ScanMgrEnum::ScanAeSkillFly, 0, 0, false, scan));
        EXPECT_EQ(scan->target, hit ? std::static_pointer_cast<CObject>(target) : nullptr) << y;
        // The first target would still be in reach on the second pass, so it is killed to leave
        // only the one at 41.01.
        target->SetPropNum(CREATURE_PROPID_HPCUR, 0);
    }
}

using ImpactLogics = Casts;

TEST_F(ImpactLogics, AJumpLandsShortOfItsTargetAndWithoutTimeOrFreeGroundStaysPut) {
    // Creature makes monsters only, so the player gets its health, position and place on the map
    // by hand.
    const auto hero = std::make_shared<CPlayer>(++m_uid);
    hero->SetPropNum(CREATURE_PROPID_HPMAXCUR, 100);
    hero->SetPropNum(CREATURE_PROPID_HPCUR, 100);
    hero->SetPropNum(CREATURE_PROPID_OCCUPATION, 31);
    hero->SetPos(Vector2d::FromInts(10, 40));
    ASSERT_TRUE(m_scene->Enter(hero));
    Frame();
    // Stored under the same skill that the impact is applied with, which is where the jump finds
    // its target.
    hero->GetTarDepParams(kNova).SetTargetPosition(Vector2d::FromInts(30, 40));

    const auto jump = Apply(33006, kNova, *hero, *hero);
    EXPECT_TRUE(hero->CheckState(DState::State_Jump));
    EXPECT_TRUE(hero->IsMoving());
    // It aims 2 units short of the target, 18 units off, in twice its pace of 500 at 65 raw units a ms.
    EXPECT_EQ(hero->GetMoveSpeed().Raw(), int64_t{18} * 65536 * 65536 / (2 * 500 * 65));
    // The flight time is 65000 raw, about 0.99 s, and 40 frames are 1.28 s, so the loop ends with
    // the state and not at its cap.
    for (int32_t i = 0; i < 40 && hero->CheckState(DState::State_Jump); ++i)
        Frame();
    EXPECT_FALSE(hero->CheckState(DState::State_Jump)) << "the jump ends with the impact";
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_GT(hero->GetPos().x, KavoGame::FixedMath::Create(20)) << "it jumped toward the target";
    EXPECT_LT(hero->GetPos().x, KavoGame::FixedMath::Create(30)) << "and landed short of it";

    // A pace of 0 gives no time for the jump, and a target walled in all round gives no landing.
    const Vector2d start = hero->GetPos();
    // Built by hand because Apply passes an empty value list; the 0 given here replaces the pace
    // of the row.
    auto still = std::make_shared<KavoGame::CImpact>();
    ASSERT_TRUE(KavoGame::CImpactMgr::InitImpactFromData(33006, kNova, *still, hero.get(), {0}, 0));
    ASSERT_TRUE(hero->ImpactRegisterImpact(still));
    EXPECT_FALSE(hero->CheckState(DState::State_Jump));
    EXPECT_FALSE(hero->IsMoving());
    const auto wall = std::make_shared<CMapAreaObj>(0, 77);
    wall->SetPos(Vector2d::FromInts(60, 40));
    wall->SetBarrierSize(KavoGame::FixedMath::Create(12), KavoGame::FixedMath::Create(6), Vector2d::right);
    // Comes after the position and the size, from which the blocked ground is worked out, and
    // before the barrier is handed to the map.
    wall->CalcBarrier();
    m_scene->SetPropBarrier(wall, true);
    hero->GetTarDepParams(kNova).SetTargetPosition(Vector2d::FromInts(60, 40));
    Apply(33006, kNova, *hero, *hero);
    EXPECT_FALSE(hero->CheckState(DState::State_Jump));
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_EQ(hero->GetPos(), start);
}

TEST_F(ImpactLogics, AChargeNearItsTargetStaysButStrikesTheEnemiesAroundIt) {
    const auto knight = Creature(1, 1000, Vector2d::FromInts(40, 40));
    const auto foe = Creature(2, 500, Vector2d::FromInts(44, 40));
    const auto friendly = Creature(1, 500, Vector2d::FromInts(38, 40));
    Frame();
    // Nothing has been cast, so the knight's entry for the skill is set up by hand for the strikes
    // to use.
    ASSERT_TRUE(CSkillMgr::instanceSkill(knight->GetSkillInfo(kNova), *knight, kNova, 1));
    knight->GetTarDepParams(kNova).SetTargetObj(foe.get());

    // The foe is 4 units away and the friend 2, both near enough to be struck; only the camp tells
    // them apart.
    Apply(33019, kNova, *knight, *knight);
    EXPECT_TRUE(knight->CheckState(DState::State_Jump));
    EXPECT_FALSE(knight->IsMoving()) << "within 6 units of its target";
    const int32_t struck = foe->GetPropNum(CREATURE_PROPID_HPCUR);
    EXPECT_LT(struck, 500);
    EXPECT_EQ(friendly->GetPropNum(CREATURE_PROPID_HPCUR), 500);
    for (int32_t i = 0; i < 20; ++i)
        Frame();
    EXPECT_LT(foe->GetPropNum(CREATURE_PROPID_HPCUR), struck) << "it strikes again on its interval";
    for (int32_t i = 0; i < 20; ++i)
        Frame();
    EXPECT_FALSE(knight->CheckState(DState::State_Jump));
}

TEST_F(ImpactLogics, AChargeAtATargetThatDiedButIsStillTheTargetLandsSixUnitsShortOfIt) {
    const auto knight = Creature(1, 1000, Vector2d::FromInts(40, 40));
    knight->SetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL, 1000);
    const auto fallen = Creature(2, 500, Vector2d::FromInts(60, 40));
    Frame();
    fallen->SetPropNum(CREATURE_PROPID_HPCUR, 0);
    ASSERT_TRUE(fallen->IsDie());
    ASSERT_TRUE(CSkillMgr::instanceSkill(knight->GetSkillInfo(kNova), *knight, kNova, 1));
    // The target is set after its death, so the charge starts with a target that is already dead.
    knight->GetTarDepParams(kNova).SetTargetObj(fallen.get());

    Apply(33019, kNova, *knight, *knight);
    ASSERT_TRUE(knight->IsMoving()) << "it charges at the target it still has";
    for (int32_t i = 0; i < 200 && knight->IsMoving(); ++i)
        Frame();
    EXPECT_FALSE(knight->IsMoving());
    // It lands 6 units short of (60, 40) on the line from the knight, and stops within a unit and a step of it.
    const Vector2d landing = Vector2d::FromInts(54, 40);
    // Within 2 units of x 54 means between 52 and 56, well short of the target at 60.
    EXPECT_LT(knight->GetPos().Distance(landing), KavoGame::FixedMath::Create(2))
        << "at x " << knight->GetPos().x.Raw();
}

TEST_F(ImpactLogics, AHealScalesByTheSkillsCureFactorsAndStays) {
    const auto healer = Creature(1, 1000, Vector2d::FromInts(40, 40));
    const auto patient = Creature(1, 1000, Vector2d::FromInts(42, 40));
    patient->SetPropNum(CREATURE_PROPID_HPCUR, 100);
    Frame();
    const auto impact = std::make_shared<KavoGame::CImpact>();
    ASSERT_TRUE(KavoGame::CImpactMgr::InitImpactFromData(33020, kNova, *impact, healer.get(), {}, 0));
    // Replaces the skill given at filling, so that the cure factors come from row 3002. It has to
    // happen before registering, because the first heal is done there: 100 + 1000 × 10 % × 150 %
    // is 250.
    impact->m_skillDataId = 3002;
    ASSERT_TRUE(patient->ImpactRegisterImpact(impact));
    EXPECT_EQ(patient->GetPropNum(CREATURE_PROPID_HPCUR), 250) << "10 % of 1000 at 150 %";
    for (int32_t i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(patient->GetPropNum(CREATURE_PROPID_HPCUR), 250 + 2 * 20) << "4 % at 50 % on each of two intervals";
}

TEST_F(ImpactLogics, AShieldWorthItsShareOfMaximumHealthTakesDamageFirstAndGoesAtTheEnd) {
    const auto caster = Creature(2, 1000, Vector2d::FromInts(40, 40));
    const auto holder = Creature(1, 1000, Vector2d::FromInts(42, 40));
    Frame();
    Apply(33021, kNova, *caster, *holder);
    EXPECT_EQ(holder->GetPropNum(CREATURE_SHIELD), 200) << "200 per mille of 1000";
    // A hit of 150 against a shield of 200 leaves 50 on the shield and the health whole.
    Apply(33001, kNova, *caster, *holder);
    EXPECT_EQ(holder->GetPropNum(CREATURE_SHIELD), 50);
    EXPECT_EQ(holder->GetPropNum(CREATURE_PROPID_HPCUR), 1000) << "the shield took the 150";
    for (int32_t i = 0; i < 40; ++i)
        Frame();
    // The 50 not used up go with the impact; they do not turn into health.
    EXPECT_EQ(holder->GetPropNum(CREATURE_SHIELD), 0);
}

TEST_F(ImpactLogics, APropertyChangeKeepsWhatItsIntervalsAddedAfterItEnds) {
    const auto caster = Creature(1, 1000, Vector2d::FromInts(40, 40));
    const auto holder = Creature(1, 1000, Vector2d::FromInts(42, 40));
    holder->SetPropNum(CREATURE_PROPID_HPCUR, 500);
    Frame();
    Apply(33015, kNova, *caster, *holder);
    for (int32_t i = 0; i < 40; ++i)
        Frame();
    // 500 + 3 × 10 is 530. The end of the impact does not take the gain back, unlike the boss
    // defence in the next test.
    EXPECT_EQ(holder->GetPropNum(CREATURE_PROPID_HPCUR), 530) << "three intervals of 10";
}

TEST_F(ImpactLogics, ABossDefenceGoesToTheBossOfTheDisplayTableAndIsTakenBackAtTheEnd) {
    // This boss enters first and stands nearer to the holder than the other, so neither order nor
    // distance can explain which one gets the defence.
    const auto chief = Creature(2, 5000, Vector2d::FromInts(50, 40), 9102);
    const auto boss = Creature(2, 5000, Vector2d::FromInts(50, 50), kBoss);
    const auto holder = Creature(2, 1000, Vector2d::FromInts(42, 40));
    Frame();
    const int32_t defence = boss->GetPropNum(CREATURE_PROPID_RUNE_DEFENCE);
    Apply(33032, kNova, *holder, *holder);
    EXPECT_EQ(boss->GetPropNum(CREATURE_PROPID_RUNE_DEFENCE), defence + 25);
    // Compared with the other boss's starting value, so this relies on both rows beginning with
    // the same defence.
    EXPECT_EQ(chief->GetPropNum(CREATURE_PROPID_RUNE_DEFENCE), defence) << "a boss without display row";
    for (int32_t i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(boss->GetPropNum(CREATURE_PROPID_RUNE_DEFENCE), defence);
}

TEST_F(ImpactLogics, ACastingImpactShootsItsSkillFromTheStartPosition) {
    const auto gunner = Creature(1, 1000, Vector2d::FromInts(20, 40));
    const auto foe = Creature(2, 500, Vector2d::FromInts(26, 40));
    Frame();
    // The position and direction are stored under the skill the impact belongs to, not under the
    // one it shoots.
    CTarDepParams& dep = gunner->GetTarDepParams(kNova);
    dep.SetStartPosition(gunner->GetPos());
    dep.SetDirection(Vector2d::right);
    Apply(33030, kNova, *gunner, *gunner);
    EXPECT_EQ(LiveSkillObjects(), 1u) << "cast at once";
    for (int32_t i = 0; i < 30; ++i)
        Frame();
    EXPECT_LT(foe->GetPropNum(CREATURE_PROPID_HPCUR), 500);
    for (int32_t i = 0; i < 100; ++i)
        Frame();
    EXPECT_EQ(LiveSkillObjects(), 0u);
}

TEST_F(ImpactLogics, SummonsAppearWhereTheirRowsAndTheHoldersFacingPutThem) {
    const auto caller = Creature(2, 1000, Vector2d::FromInts(40, 40));
    caller->SetDir(Vector2d::right, false, true, 0, false);
    Frame();
    // The monsters that the stage placed stay out of the count.
    const size_t placed = CMonsterMgr::Table().All().size() - 1;
    const auto positions = [placed] {
        std::vector<std::pair<float, float>> found;
        const std::vector<std::shared_ptr<CMonster>> all = CMonsterMgr::Table().All();
        for (size_t i = placed; i < all.size(); ++i)
            found.emplace_back(KavoGame::FixedMath::ToFloat(all[i]->GetPos().x),
                               KavoGame::FixedMath::ToFloat(all[i]->GetPos().y));
        return found;
    };

    Apply(33016, 0, *caller, *caller);
    Frame();
    // The caller is the entry at (40, 40); the summon is placed by its row alone and not by where
    // the caller stands.
    EXPECT_EQ(positions(), (std::vector<std::pair<float, float>>{{40, 40}, {30, 40}}))
        << "world units 15, 20 are logic units 30, 40";

    Apply(33024, 0, *caller, *caller);
    Frame();
    const auto all = positions();
    ASSERT_EQ(all.size(), 4u);
    // Facing +x, behind is 1.5 less in x, and right is 2 less in y. Halves have an exact float
    // value, so comparing for equality works.
    EXPECT_EQ(all[2], std::make_pair(38.5f, 38.0f)) << "behind and to the right of its facing";
    EXPECT_EQ(all[3], std::make_pair(38.5f, 42.0f));
    // The same monster as all[2], since the positions begin at index placed.
    const auto escort = CMonsterMgr::Table().All()[placed + 2];
    EXPECT_EQ(escort->GetConfigId(), 150010);
    EXPECT_NE(escort->ImpactGetFirstImpactOfSpecificTypeId(1500101012), nullptr);
}

TEST_F(ImpactLogics, ABossThatHasCastItsRageSkillShrugsOffASkillsStun) {
    const auto calm = Creature(2, 5000, Vector2d::FromInts(40, 40), kBoss);
    const auto raging = Creature(2, 5000, Vector2d::FromInts(40, 42), kBoss);
    for (const auto& boss : {calm, raging})
        boss->SetAiMonster(std::make_shared<CAiMonster>());
    // The two bosses differ in this flag and stand equally far from the hero, so the flag alone
    // decides who is stunned.
    raging->GetAiMonster()->_triggerRage = true;
    const auto hero = Creature(1, 1000, Vector2d::FromInts(42, 41));
    Frame();
    ASSERT_EQ(Cast(*hero, kDaze, nullptr, hero->GetPos(), Vector2d::right), SystemMessageKey::SYSMSG_OK);
    EXPECT_TRUE(calm->CheckState(DState::State_Faint));
    EXPECT_FALSE(raging->CheckState(DState::State_Faint));
}

TEST_F(ImpactLogics, ARagingBossTakesItsAfterRageSequenceFromTheStart) {
    const auto boss = Creature(2, 5000, Vector2d::FromInts(40, 40), kBoss);
    const auto brain = std::make_shared<CAiMonster>();
    // Starts at 1, so that the return to the beginning can be seen.
    brain->_skillSeqIndex = 1;
    boss->SetAiMonster(brain);
    Frame();
    Apply(33017, 0, *boss, *boss);
    EXPECT_TRUE(boss->CheckState(DState::Rage));
    EXPECT_EQ(brain->_fixedSkillSeq, (std::vector<int32_t>{91013, 91011}));
    EXPECT_EQ(brain->_skillSeqIndex, 0);
}

}  // namespace
}  // namespace kavo::test
