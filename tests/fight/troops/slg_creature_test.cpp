/*
 * Checks how troop creatures take their values from the monster table, cast skills, pass damage on
 * to their team, tell friend from enemy and turn at their slot, and how the map converts
 * positions. Most tests put creatures on the stage's map, change a monster row beforehand where
 * they need other values, and then call the creature directly with a frame number or run whole
 * frames. Figures are looked at after a few frames have run. The last test needs no map and works
 * on the static creature table alone.
 */
#include <gtest/gtest.h>

#include "fight/config/tables/monster_tables.h"
#include "fight/troops/c_slg_creature.h"
#include "fight/troops/c_slg_creature_mgr.h"
#include "fight/troops/c_slg_map.h"
#include "fight/troops/c_team.h"
#include "fight/troops/fight_slg_inspector.h"
#include "fight/view/entities/effect_entity.h"
#include "game_support/game_test.h"
#include "platform/engine/random.h"
#include "tests/fight/troops/troop_stage.h"

namespace kavo::test {
namespace {

constexpr float kFrameSeconds = 0.032f;

/// Troop creatures, alone or in a team of the hero alone, on a troop map.
class TroopCreatures : public GameTest {
protected:
    TroopCreatures() : m_map(m_stage.OpenMap()) {}
    ~TroopCreatures() override { CTeamMgr::UnInitStatics(); }

    std::shared_ptr<CSlgCreature> Lone(int64_t id, int32_t monster, int32_t camp) {
        // The empty weak pointer means the creature has no team. All creatures made here stand on
        // the same spot, and the camp is set as a property once the creature is on the map. A
        // refused Enter fails the test but still returns the creature.
        const auto creature =
            std::make_shared<CSlgCreature>(std::weak_ptr<CTeam>(), id, monster, SlgCreatureType::Fighter);
        creature->SetPos(m_map->WorldPosToVec2d(Vector3(50, 0, 50)));
        EXPECT_TRUE(m_map->Enter(creature));
        creature->SetPropNum(CREATURE_PROPID_REALCAMP, camp);
        return creature;
    }
    static std::shared_ptr<CTeam> HeroTeam(int32_t hp, Quaternion dir = Quaternion(1, 0, 0, 0)) {
        SlgTeamInput input;
        input.HeroId = 610012;
        input.MaxHP = hp;
        return CTeam::New(9, TeamCamp::Player, input, Vector3(50, 0, 50), dir, false, true);
    }
    void Frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            Step(1, kFrameSeconds);
            m_stage.Present(kFrameSeconds);
        }
    }
    /// A monster row of the stage's table, changed.
    static KavoGame::MonsterCSV& Row(int32_t id) {
        const auto* table = KavoGame::CsvMgr::Instance()->GetCsv<KavoGame::CsvMonsterCfg>(KavoGame::eAC_CsvMonsterCfg);
        // The table hands out constant rows, so the cast lets a test edit one in place. The row
        // must exist, as the pointer is not checked, and the edit has to come before the creature
        // that should read it is made.
        return const_cast<KavoGame::MonsterCSV&>(*table->GetMonsterCSV(id));
    }

    // Declared ahead of m_map, because members are built in this order and m_map's initializer
    // already calls OpenMap on the stage.
    TroopStage m_stage;
    std::shared_ptr<CSLGMap> m_map;
};

TEST_F(TroopCreatures, TakeHitPointsFigureAndSkillsFromTheirMonsterRowOrElseTheFallbackRow) {
    Row(600002).lMaxHp = 300;
    Row(600002).lSkill = {5, 6};
    Row(600003).lSkill = {7};
    Row(600004).lSkill = {};
    struct Case {
        int32_t monster;
        int32_t hp;
        int32_t skill;
        int32_t heroSkill;
    };
    int64_t id = 1;
    // The first entry of lSkill is the normal skill and the second the hero skill, so {5, 6} gives
    // 5 and 6 while {7} leaves the hero skill at 0. An empty list gives skill 140001, as does
    // monster 42, which takes the fallback row.
    for (const Case& c :
         {Case{42, 100, 140001, 0}, Case{600002, 300, 5, 6}, Case{600003, 100, 7, 0}, Case{600004, 100, 140001, 0}}) {
        const auto creature = Lone(id++, c.monster, 1);
        EXPECT_EQ(creature->GetHP(), c.hp) << c.monster;
        EXPECT_EQ(creature->GetSkillID(), c.skill) << c.monster;
        EXPECT_EQ(creature->GetHeroSkillID(), c.heroSkill) << c.monster;
        // Two seconds at 0.032 s a frame are 62.5 frames, of which 62 count.
        EXPECT_EQ(creature->GetSkillCdFrame(), 62) << "two seconds of the default skill";
        EXPECT_EQ(creature->GetPropNum(CREATURE_PROPID_ACCELERATE), 1000);
    }
    Frames(2);
    const auto figure = std::dynamic_pointer_cast<SpriteEntity>(m_map->GetSlgCreatureList()[0]->FirstEntity());
    ASSERT_TRUE(figure && figure->GetObject());
    EXPECT_FALSE(figure->GetObject()->ActiveSelf()) << "a creature nobody let move yet stays unseen";
    EXPECT_EQ(figure->GetScale(), Vector3(0.002f));
}

// A creature that cannot enter, with neither its own monster row nor the fallback row, is not listed either: the
// inspector's first creature is one on the map.
TEST_F(TroopCreatures, ACreatureThatCannotEnterIsNotListed) {
    Lone(1, 600002, 1);
    auto* table = const_cast<KavoGame::CsvMonsterCfg*>(
        KavoGame::CsvMgr::Instance()->GetCsv<KavoGame::CsvMonsterCfg>(KavoGame::eAC_CsvMonsterCfg));
    // Cleared after the first creature has entered, so that one stays on the map while the next
    // finds no row at all.
    table->Clear();
    const auto stray = std::make_shared<CSlgCreature>(std::weak_ptr<CTeam>(), 2, 600002, SlgCreatureType::Fighter);
    EXPECT_FALSE(m_map->Enter(stray));
    ASSERT_EQ(m_map->GetSlgCreatureList().size(), 1u);
    EXPECT_EQ(m_map->GetSlgCreatureList()[0]->GetId(), 1);
}

TEST_F(TroopCreatures, TheFirstCastWaitsUpToTwentyNineFramesAndLaterCastsTheCooldownToo) {
    engine::Random::Seed(11);
    const auto target = Lone(100, 600001, 2);
    int32_t castAtOnce = 0;
    for (int64_t id = 1; id <= 60; ++id) {
        const auto creature = Lone(id, 600001, 1);
        creature->CastSkill(*target, 200);
        const int32_t next = creature->GetNextCanSkillFrame();
        // The two outcomes cannot be confused. A cast at frame 200 puts the next one at 262 to
        // 291, while a creature that has to wait gets a frame from 200 to 229. One told to wait
        // until 212 casts there, and its next cast then falls between 274 and 303.
        if (next >= 200 + 62) {
            ++castAtOnce;
            EXPECT_LE(next, 200 + 62 + 29);
        } else {
            EXPECT_GE(next, 200);
            EXPECT_LE(next, 229);
            creature->CastSkill(*target, next);
            EXPECT_GE(creature->GetNextCanSkillFrame(), next + 62);
            EXPECT_LE(creature->GetNextCanSkillFrame(), next + 62 + 29);
        }
    }
    // With thirty possible waits, 0 to 29, sixty creatures should draw a 0 about twice, so ten
    // leaves ample room.
    EXPECT_LE(castAtOnce, 10) << "only a draw of 0 casts at once";
}

TEST_F(TroopCreatures, AHeroSkillCountsTheWholeSecondsOfItsCoolTimeAsFrames) {
    Row(600002).lSkill = {140001, 140001};
    const auto target = Lone(100, 600001, 2);
    const auto hero = Lone(1, 600002, 1);
    hero->CastHeroSkill(*target, 50);
    // The 2000 ms become 2, which is added to the frame as it stands: 50 + 2 = 52. A normal cast
    // would add 62 frames or more.
    EXPECT_EQ(hero->GetNextCanSkillFrame(), 52) << "2000 ms";
    const auto plain = Lone(2, 600001, 1);
    plain->CastHeroSkill(*target, 50);
    EXPECT_EQ(plain->GetNextCanSkillFrame(), 0) << "no hero skill";
}

TEST_F(TroopCreatures, OnlyCriticalHitsReachTheTeamAtMostATenthOfItsHitPoints) {
    const auto team = HeroTeam(2000);
    const std::shared_ptr<CSlgCreature> hero = team->GetHero();
    struct Case {
        int32_t increment;
        bool critical;
        int32_t change;
    };
    // The team goes from 2000 to 1995, 1795 and 1845, and stays there. The cap is a tenth of the
    // maximum: 200, where a tenth of the current 1995 would give 199. An increment of 0 still
    // costs 5 when it is critical, and healing passes in full.
    for (const Case& c : {Case{0, true, -5}, Case{-1000, true, -200}, Case{50, true, 50}, Case{-100, false, 0}}) {
        const int32_t before = team->GetCurHP();
        hero->HealthIncrement(c.increment, nullptr, c.critical, false, 0, false);
        EXPECT_EQ(team->GetCurHP() - before, c.change) << c.increment;
    }
    EXPECT_EQ(hero->GetHP(), 100) << "the creature's own hit points stay";
}

TEST_F(TroopCreatures, CampTwoIsEverybodysEnemyItsOwnAndItselfIncluded) {
    const auto middle = Lone(1, 600001, 2);
    const auto other = Lone(2, 600001, 2);
    const auto player = Lone(3, 600001, 0);
    const auto monster = Lone(4, 600001, 1);
    const auto friendOf = Lone(5, 600001, 1);
    // Camps 0 and 1 are enemies of each other and friends among themselves. Camp 2 has no friends,
    // and a null creature is nobody's enemy.
    EXPECT_TRUE(middle->isEnemy(other.get()));
    EXPECT_TRUE(middle->isEnemy(middle.get()));
    EXPECT_TRUE(player->isEnemy(middle.get()));
    EXPECT_TRUE(player->isEnemy(monster.get()));
    EXPECT_FALSE(monster->isEnemy(friendOf.get()));
    EXPECT_FALSE(monster->isEnemy(nullptr));
}

TEST_F(TroopCreatures, AtItsSlotACreatureTurnsToTheTeamsFacingBeforeItCountsAsArrived) {
    const auto team = HeroTeam(100);
    const std::shared_ptr<CSlgCreature> hero = team->GetHero();
    Frames(2);
    ASSERT_TRUE(hero->FirstEntity()->IsInited());
    hero->SetSlgCreatureDir(AngleAxis(90, Vector3(0, 1, 0)));
    const Vector3 slot = hero->FirstEntity()->GetPos();
    // Starts at 1 because the call that returns true ends the loop without running its body. The
    // slot is the hero's own position, so turning is all that is left: 90 / 11.52 is 7.8, hence
    // eight turning calls and a ninth that arrives. The limit of 20 ends the loop if it does not.
    int32_t calls = 1;
    while (!hero->UpdateUniqueMov(0, slot, 0.0001f, CTeam::ToMovSqrDis) && calls < 20) {
        EXPECT_EQ(hero->GetCurAnim(), SlgCreatureAnim::Run);
        ++calls;
    }
    EXPECT_EQ(calls, 9) << "90 degrees at 11.52 a call, then the arrival";
    EXPECT_EQ(hero->GetCurAnim(), SlgCreatureAnim::Idle);
    hero->PlayAnimation(SlgCreatureAnim::Attack);
    EXPECT_EQ(hero->GetCurAnim(), SlgCreatureAnim::Attack);
    EXPECT_EQ(std::static_pointer_cast<SpriteEntity>(hero->FirstEntity())->AnimationId(), 1) << "only recorded";
}

TEST_F(TroopCreatures, TheMapConvertsHomeCityWorldAndLogicPositionsForTheScripts) {
    m_stage.m_battleAxis->SetPosition(Vector3(10, 0, 20));
    Lua().SetGlobal("map", std::static_pointer_cast<CSLGMap>(m_map));
    // Home city (1, 0, 2), world (41, 0, 42) and logic (62, 44) are the same place. Logic
    // coordinates are fixed point with 65536 to the unit and are compared exactly, the float
    // positions within 1e-4.
    RunLua(R"lua(
        local V = KavoGame.Vector2d
        local near = function(a, b) return math.abs(a - b) < 1e-4 end
        local logic = map:localPosToVector2d(Vector3(1, 0, 2))
        assert(logic.x == 62 * 65536 and logic.y == 44 * 65536, logic.x)
        local world = map:ToWorldPos(V(62, 44))
        assert(near(world.x, 41) and world.y == 0 and near(world.z, 42))
        local back = map:WorldPosToVec2d(world)
        assert(back.x == logic.x and back.y == logic.y)
        local local_ = map:WorldPosToLocalPos(Vector3(41, 0, 42))
        assert(near(local_.x, 1) and near(local_.z, 2))
        assert(near(map:LocalPosToVec3(Vector3(1, 0, 2)).x, 41))
        assert(map:GetSlgCreatureList().Count == 0)
        assert(KavoGame.CSLGMap(7, 8):GetSceneId() == 7)
    )lua");
    // Initialised again without a home city axis: LocalPosToVec3 then logs and returns zero, while
    // WorldPosToLocalPos raises a Lua error.
    m_map->InitByLua({}, m_stage.m_sceneRoot, m_stage.m_battleAxis);
    EXPECT_EQ(m_map->LocalPosToVec3(Vector3(1, 0, 2)), Vector3(0));
    EXPECT_TRUE(m_log.Contains("------>>>>_mainCityAxisParent = null!!!!!"));
    EXPECT_FALSE(LuaError("map:WorldPosToLocalPos(Vector3(1, 0, 2))").empty()) << "the other conversions need it";

    CSLGMap::DestroyInstance();
    EXPECT_EQ(CSLGMap::Current(), m_map) << "the troop map stays filed";
    // m_map still holds the old map, so a new one cannot reuse its address and the comparison is
    // reliable.
    EXPECT_NE(m_stage.OpenMap(), m_map);
}

TEST_F(TroopCreatures, TheInspectorRunsTheFirstCreatureAlongTheHomeCitysAxis) {
    const auto first = Lone(1, 600001, 1);
    Lone(2, 600001, 2);
    Frames(2);
    const Ref<FightSlgInspector> inspector = Node::Create("inspector")->AddComponent<FightSlgInspector>();
    inspector->PlayRunAnimation();
    EXPECT_EQ(std::static_pointer_cast<SpriteEntity>(first->FirstEntity())->AnimationId(), 3);
    inspector->MoveTo();
    Frames(60);
    EXPECT_LT(first->GetPos().x, m_map->localPosToVector2d(Vector3(4, 0, 0)).x);
    Frames(65);
    // The way to x = 4 is cut into 120 parts and the run ends on part 119, at about 3.967. By now
    // 125 frames have passed, so the creature has come to rest short of 4.
    EXPECT_EQ(first->GetPos(), m_map->localPosToVector2d(Vector3(119 * 4.0f / 120, 0, 0)));
}

TEST(TroopCreatureTable, KeepsTheFirstCreatureFiledUnderAUid) {
    const auto first = std::make_shared<CSlgCreature>(std::weak_ptr<CTeam>(), 7, 1, SlgCreatureType::Fighter);
    const auto second = std::make_shared<CSlgCreature>(std::weak_ptr<CTeam>(), 7, 1, SlgCreatureType::Rider);
    CSlgCreatureMgr::Add(7, first);
    // Both creatures use uid 7 and differ in type. The second Add must not replace the first, and
    // a uid nobody filed gives an empty pointer.
    CSlgCreatureMgr::Add(7, second);
    EXPECT_EQ(CSlgCreatureMgr::Get(7), first);
    EXPECT_FALSE(CSlgCreatureMgr::Get(8));
}

}  // namespace
}  // namespace kavo::test
