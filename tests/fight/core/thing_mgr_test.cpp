/*
 * Checks how the fight's static registry files, finds, removes and cleans up objects by kind and
 * uid. Counting subclasses stand in for real things, so a test can read off which objects a
 * removal or a clean-up reached. Troops follow their own rule and outlast both. The last test runs
 * on the game fixture, because it loads a timeline table and plays a script timeline before the
 * clean-up.
 */
#include <gtest/gtest.h>

#include "fight/ai/skills/c_skill_object_mgr.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/troops/c_slg_creature_mgr.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "game_support/game_test.h"
#include "tests/fight/fight_tables_support.h"

namespace kavo {
namespace {

// Inherits the constructors of Base, so each object is built with its usual arguments. The
// override counts and does not call the Destory of Base, so none of the base's own teardown runs
// here.
template <class Base>
struct Counted : Base {
    using Base::Base;
    void Destory() override { ++destroyed; }
    int destroyed = 0;
};

TEST(ThingManager, FindsThingsByKindAndUidWherePlayersComeFirst) {
    auto player = std::make_shared<Counted<CPlayer>>(0);
    auto monster = std::make_shared<Counted<CMonster>>(0, 0);
    auto bullet = std::make_shared<Counted<CSkillObjectFly>>(0);
    CThingMgr::AddThing(EThingType::THINGCLASS_ACTOR, 0, player);
    CThingMgr::AddThing(EThingType::THINGCLASS_MONSTER, 0, monster);
    CThingMgr::AddThing(EThingType::THINGCLASS_Skill, 0, bullet);
    // The kind and the object disagree in this add and the next: a player as a monster, a monster
    // as a barrier. Neither can be found afterwards under the kind and uid given.
    CThingMgr::AddThing(EThingType::THINGCLASS_MONSTER, 5, player);
    CThingMgr::AddThing(EThingType::THINGCLASS_BARRIER, 6, monster);

    EXPECT_EQ(CThingMgr::GetCreature(0), player) << "uid 0 is a real uid, and the hero answers first";
    EXPECT_EQ(CThingMgr::GetCreature(EThingType::THINGCLASS_MONSTER, 0), monster);
    // The bullet is filed under this kind and uid, as the next check shows, but it is no creature,
    // so the creature lookup answers null.
    EXPECT_EQ(CThingMgr::GetCreature(EThingType::THINGCLASS_Skill, 0), nullptr);
    EXPECT_EQ(CThingMgr::GetThing(EThingType::THINGCLASS_Skill, 0), bullet);
    EXPECT_EQ(CThingMgr::GetThing(EThingType::THINGCLASS_MONSTER, 5), nullptr) << "a hero is no monster";
    EXPECT_EQ(CThingMgr::GetThing(EThingType::THINGCLASS_BARRIER, 6), nullptr);

    // A uid is unique only within its kind. Three things share uid 0 here, and removing the
    // monster leaves the hero of the same uid in place.
    CThingMgr::RemoveThing(EThingType::THINGCLASS_MONSTER, 0);
    EXPECT_EQ(monster->destroyed, 1);
    EXPECT_EQ(CThingMgr::GetCreature(0), player);
    EXPECT_TRUE(player->IsPlayer() && player->IsCreature() && !player->IsMaster());
    EXPECT_TRUE(bullet->IsFlySkill() && !bullet->IsCreature());
}

TEST(ThingManager, ACleanUpDestroysTheFightsThingsButKeepsTheTroops) {
    InstallTroopLink();
    auto player = std::make_shared<Counted<CPlayer>>(1);
    auto troop = std::make_shared<Counted<CSlgCreature>>(std::weak_ptr<CTeam>(), 1, 1, SlgCreatureType::Fighter);
    CThingMgr::AddThing(EThingType::THINGCLASS_ACTOR, 1, player);
    CThingMgr::AddThing(EThingType::THINGCLASS_SLGCREATURE, 1, troop);
    // Removing a troop by its kind has no effect: the lookup that follows still returns it.
    CThingMgr::RemoveThing(EThingType::THINGCLASS_SLGCREATURE, 1);
    EXPECT_EQ(CThingMgr::GetCreature(EThingType::THINGCLASS_SLGCREATURE, 1), troop);
    CThingMgr::CleanUp();
    EXPECT_EQ(player->destroyed, 1);
    EXPECT_EQ(CThingMgr::GetCreature(1), nullptr);
    EXPECT_EQ(troop->destroyed, 0);
    EXPECT_EQ(CSlgCreatureMgr::Table().Count(), 1);
}

class ThingManagerWithTimelines : public test::GameTest {};

TEST_F(ThingManagerWithTimelines, ACleanUpReleasesTheScriptTimelinesBeforeTheThings) {
    test::LoadTables(
        {{KavoGame::eAllCSV::eAC_CsvTimelineCfg,
          "Index,ResId,Start,Duration,Layer,BlackMask,HideHead,Bgm,BindRes,Track,Parent,BornPos,EndChat,Fresh\n"
          "0,1,2,3,4,5,6,7,8,9,10,11,12,13\n"
          "int,int,int,int,int,bool,bool,string,int,string,string,string,int,int\n"
          "1036,340001035,0,300,5,0,0,,0,,,,0,0\n"}});
    EntityMgr::CreateInstance(true);
    TimelineManager& timelines = *TimelineManager::CreateInstance(true);
    timelines.PlayTimeLineByLua(1036, Vector3(0), Vector3(0), nullptr);
    // Without this check the final expectation would also pass if the timeline had never started.
    ASSERT_TRUE(timelines.ScriptTimelines().Contains(1036));
    CThingMgr::CleanUp();
    EXPECT_FALSE(timelines.ScriptTimelines().Contains(1036));
}

}  // namespace
}  // namespace kavo
