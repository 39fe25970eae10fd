/*
 * Runs CPlayer against small hero, skill, level and sound tables written here as CSV text. Each
 * table has three heading lines (column names, column numbers, types) before its rows. The fixture
 * loads them before a test makes a hero, and a hero finds its rows through its occupation
 * property. The tests then follow start skill levels, taunt, level changes, energy from damage and
 * the death sound.
 */
#include <memory>

#include <gtest/gtest.h>

#include "fight/core/c_player.h"
#include "fight/core/c_player_mgr.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/entities/sound_mgr.h"
#include "game_support/game_test.h"
#include "support/log_capture.h"
#include "tests/fight/fight_tables_support.h"

namespace kavo {
namespace {

using KavoGame::eAllCSV;

constexpr std::string_view kHeroes =
    "Id,Name,IconRes,SkinID,TauntRatio,FollowPos,ToFollowDis,ScanDis,HeadType,CriticalRate,Speed,EnergyMax,"
    "EnergyHitEarn,CriticalAddPer,EnergyUnderAttack,TriggerPassive,DeadSound\n"
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\n"
    "int,string,int,int,int,string,float,float,int,int,int,int,int,int,int,string,int\n"
    "41,Nova,0,0,100,2;0;-1,3.5,6,1,0,3,100000,5,150,10,,6009\n"
    "42,Rook,0,0,120,2;0;-1,3.5,6,1,0,3,100,5,150,10,,0\n"
    "43,Vega,0,0,120,2;0;-1,3.5,6,1,0,3,100,5,150,10,,0\n";
// Hero 41's start skills in table order: slots 0, 2, 1, 3 and -1.
constexpr std::string_view kStartSkills =
    "OccuId,SkillId,SkillName,SkillLv,SkillIndex,PreSkillId,PreSkillName,PreSkillLv,OpenLv,NeedActorLv,IsAttr\n"
    "0,1,2,3,4,5,6,7,8,9,10\n"
    "int,int,string,int,int,int,string,int,int,string,bool\n"
    "41,4100,a,1,0,0,,0,1,1,0\n"
    "41,4102,b,1,2,0,,0,1,1,0\n"
    "41,4101,c,1,1,0,,0,1,1,0\n"
    "41,4103,d,1,3,0,,0,1,1,0\n"
    "41,4109,e,1,-1,0,,0,1,1,0\n";
// One row serves both levels of hero 41: columns with a bar hold one value per level, so MaxHP is
// 1000 at level 1 and 1200 at level 2.
constexpr std::string_view kLevels =
    "HeroId,Levels,NormalSkillLv,MaxHP,Speed,Attack,Defence,Exp,EnergyMax,Unused,BulletMax\n"
    "0,1,2,3,4,5,6,7,8,9,10\n"
    "int,int,int,string,int,string,string,int,int,int,int\n"
    "41,2,1,1000|1200,3,100|120,50|60,0,100,0,30\n";
// Headings without rows, so the lookup of hero 41's death sound fails and leaves a log line to
// check.
constexpr std::string_view kSounds =
    "Id,Type,ResId,Loop,Describe\n"
    "0,1,2,3,4\n"
    "int,int,int,bool,string\n";

class Players : public test::GameTest {
protected:
    Players() {
        test::LoadTables({{eAllCSV::eAC_CsvPlayerCfg, kHeroes},
                          {eAllCSV::eAC_CsvPlayerInitSkillCfg, kStartSkills},
                          {eAllCSV::eAC_CsvPlayerLevelPropCfg, kLevels},
                          {eAllCSV::eAC_CsvSoundCfg, kSounds}});
    }
    // The player is not added to CPlayerMgr; a test that needs it there does so itself.
    static std::shared_ptr<CPlayer> Hero(int64_t uid, int32_t heroId) {
        auto player = std::make_shared<CPlayer>(uid);
        player->SetPropNum(CREATURE_PROPID_OCCUPATION, heroId);
        return player;
    }
};

TEST_F(Players, StartLevelsGoToTheSkillsOfSlotsOneAndTwoInTableOrder) {
    const auto hero = Hero(1, 41);
    // The list is used up in table order, not by slot: 4100 is skipped, 4102 takes 7, 4101 takes
    // 8, 4103 is skipped and 4109 takes 9.
    hero->SetSkillLv({7, 8, 9});
    EXPECT_EQ(hero->GetSkillLvBySkillId(4102), 7) << "slot 2 comes first in the table";
    EXPECT_EQ(hero->GetSkillLvBySkillId(4101), 8);
    EXPECT_EQ(hero->GetSkillLvBySkillId(4109), 9) << "a negative slot takes part";
    EXPECT_EQ(hero->GetSkillLvBySkillId(4100), 1) << "slot 0 takes none";
    EXPECT_EQ(hero->GetSkillLvBySkillId(4103), 1) << "slot 3 takes none";

    const auto short_list = Hero(2, 41);
    short_list->SetSkillLv({7});
    EXPECT_EQ(short_list->GetSkillLvBySkillId(4102), 7);
    EXPECT_EQ(short_list->GetSkillLvBySkillId(4101), 1) << "beyond the list a skill starts at level 1";
}

TEST_F(Players, TheHighestTauntIsTheFirstPlayerOfTheGreatestRatio) {
    EXPECT_EQ(CPlayerMgr::GetMaxTauntPlayer(), nullptr);
    // The taunt ratios are 100, 120 and 120, so hero 42 beats hero 41 and hero 43 only ties with
    // it.
    CPlayerMgr::Add(1, Hero(1, 41));
    CPlayerMgr::Add(2, Hero(2, 42));
    CPlayerMgr::Add(3, Hero(3, 43));
    EXPECT_EQ(CPlayerMgr::GetMaxTauntPlayer(), CPlayerMgr::Get(2)) << "a tie keeps the earlier player";
    // The manager is static, so its players would otherwise still be there after this test.
    CPlayerMgr::CleanUp();
}

TEST_F(Players, ALevelGivesASkillPointAndTheLevelsPropsAndAHeroWithoutRowsStays) {
    const auto hero = Hero(1, 41);
    hero->SetLevel(1);
    // Loads the level 1 values first, so that the later rise from 1000 to 1200 shows that the
    // level change replaced them.
    hero->SetPublicPropList(1);
    EXPECT_EQ(hero->GetMaxHP(), 1000);
    // The new level comes first and the old one second; one level gained gives one skill point.
    hero->HandleLevelChange(2, 1);
    EXPECT_EQ(hero->GetLevel(), 2);
    EXPECT_EQ(hero->GetPropNum(CREATURE_PROPID_HEROCOMBAT_LEVEL), 2);
    EXPECT_EQ(hero->GetPropNum(CREATURE_PROPID_HEROCOMBAT_SKILLVALUE), 1);
    EXPECT_EQ(hero->GetMaxHP(), 1200);
    EXPECT_EQ(hero->GetPropNum(CREATURE_PROPID_RUNE_ATTACK), 120);

    // A level beyond the table's reads its last row, so the hero still rises.
    hero->HandleLevelChange(3, 2);
    EXPECT_EQ(hero->GetLevel(), 3);
    EXPECT_EQ(hero->GetPropNum(CREATURE_PROPID_HEROCOMBAT_SKILLVALUE), 2);
    EXPECT_EQ(hero->GetMaxHP(), 1200);

    // Hero 99 has no row in the tables, so the change stops before the level or the skill points
    // are touched.
    const auto unknown = Hero(2, 99);
    unknown->SetLevel(1);
    unknown->HandleLevelChange(2, 1);
    EXPECT_EQ(unknown->GetLevel(), 1) << "a hero without level rows keeps its level";
    EXPECT_EQ(unknown->GetPropNum(CREATURE_PROPID_HEROCOMBAT_SKILLVALUE), 0);
}

TEST_F(Players, AHitEarnsEnergyInThirtyTwoBitsAndADeathPlaysTheHerosSound) {
    test::LogCapture log;
    // The death below plays a sound, so the entity and sound managers are created first.
    EntityMgr::CreateInstance(true);
    SoundMgr::CreateInstance(true);
    const auto hero = Hero(1, 41);
    hero->SetLevel(1);
    hero->SetPublicPropList(1);
    hero->OnDamage(55, nullptr, false, 0, nullptr, false, false);
    // The 10 is the hero's EnergyUnderAttack from the table, so damage taken, not dealt, earns the
    // energy here.
    EXPECT_EQ(hero->GetPropNum(CREATURE_PROPID_ENERGY), 55) << "55 x 10 x 100 / 1000";
    // 4,000,000 x 10 x 100 wraps to -294,967,296 in 32 bits: a loss, which the energy's floor stops at 0.
    hero->OnDamage(4'000'000, nullptr, false, 0, nullptr, false, false);
    // Divided by 1000 the wrapped product is a loss of about 294,967, far more than the 55 held.
    EXPECT_EQ(hero->GetPropNum(CREATURE_PROPID_ENERGY), 0);
    EXPECT_EQ(hero->GetDeadSoundId(), 6009);
    hero->OnDie(nullptr);
    // The message names 6009, which proves that OnDie passed the hero's DeadSound on to the sound
    // lookup.
    EXPECT_TRUE(log.Contains("音效表无此音乐：6009"));
}

}  // namespace
}  // namespace kavo
