/*
 * Checks which bundles a scene needs before a fight, and in what order. Small CSV tables describe
 * two heroes, one scene, its placed monsters and the monsters' models, and the resource table
 * turns each id into a bundle path. SceneMgr then follows the ids from table to table and returns
 * the paths without repeats. The tables and the resource entries have to be in place before it is
 * asked.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fight/view/resources/res_infos_resource.h"
#include "fight/view/scene_mgr.h"
#include "game_support/game_test.h"
#include "tests/fight/fight_tables_support.h"

namespace kavo::test {
namespace {

using KavoGame::eAllCSV;

// Each table starts with three heading rows, for names, column numbers and types, and the data
// follows. Hero 31 has skin 150001, hero 32 has none.
constexpr std::string_view kHeroes =
    "Id,Name,IconRes,SkinID,TauntRatio,FollowPos,ToFollowDis,ScanDis,HeadType,CriticalRate,Speed,EnergyMax,"
    "EnergyHitEarn,CriticalAddPer,EnergyUnderAttack,TriggerPassive,DeadSound\n"
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\n"
    "int,string,int,int,int,string,float,float,int,int,int,int,int,int,int,string,int\n"
    "31,Nova,0,150001,100,2;0;-1,3.5,6,1,0,3,100,5,150,10,,0\n"
    "32,Bare,0,0,100,2;0;-1,3.5,6,1,0,3,100,5,150,10,,0\n";
constexpr std::string_view kScene =
    "SceneId,ResId,Size,LightMap,FogColor,FogDist,Bgm,SceneType,Static,Height,Unused,PreMonsters,PreTimelines,"
    "PreEffects,PreSounds\n"
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14\n"
    "uint,uint,string,int,string,string,int,int,int,int,int,string,string,string,string\n"
    "1,100,1_1_1,0,0.5_0.5_0.6_1,,0,1,0,0,0,9002,340000001,,6001\n";
// Monster 9002 is placed here and is also in the scene's PreMonsters, so its model 160002 is
// reached twice but may appear once.
constexpr std::string_view kPlaced =
    "MapId,Guid,MonsterId,Pos,Dir,Scale,Len,Width,Special,BornAnim\n"
    "0,1,2,3,4,5,6,7,8,9\n"
    "int,int,int,string,float,string,float,float,int,int\n"
    "1,1,9001,3;0.5;-4,180,,1,1,0,0\n"
    "1,2,130000,3;0.5;-4,180,,1,1,0,0\n"
    "1,3,9002,3;0.5;-4,180,,1,1,0,0\n";

// Only the id and the model differ between monsters. The model has to stay the eighth value, under
// column number 7, or the list would look up the wrong resource.
std::string MonsterRow(int32_t id, int32_t model) {
    return std::to_string(id) + ",m,m,1,1,0,2," + std::to_string(model) +
           ",500,2,0,1,1,0,0,40,10,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
}

class StageDownloads : public GameTest {};

TEST_F(StageDownloads, ListEachBundleOnceInTheOrderOfHeroesSceneMonstersAndPreloads) {
    const std::string monsters =
        "ID,Name,Remark,Type,VolRatio,AI,Camp,Model,MaxHp,MoveSpeed,Skills,Length,Width,Patrol,Barrier,Attack,"
        "Defence,DieEffect,DieSkill,DieLeave,Energy,HPHeight,IsBoss,CritRate,CritAdd,EnergyMax,EnergyHit,RageHp,"
        "RageSkill,BossSec,BossAtk,CanLock,MiniMap,RageAttack,BornAction,Faint\n"
        "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35\n"
        "int,string,string,int,float,int,int,int,int,int,string,float,float,int,int,int,int,int,int,int,int,float,"
        "bool,int,int,int,int,int,int,int,int,bool,bool,int,int,int\n" +
        MonsterRow(9001, 160001) + MonsterRow(9002, 160002) + MonsterRow(130000, 160999);
    LoadTables({{eAllCSV::eAC_CsvPlayerCfg, kHeroes},
                {eAllCSV::eAC_CsvMapCfg, kMaps},
                {eAllCSV::eAC_CsvSceneCfg, kScene},
                {eAllCSV::eAC_CsvMapMonCfg, kPlaced},
                {eAllCSV::eAC_CsvMonsterCfg, monsters}});
    auto& entries = KavoGame::ResInfosResource::Table().m_mapIDResInfo;
    // 160999, the model of monster 130000, gets an entry too. Its absence from the result
    // therefore shows that the monster was skipped, not that its path was unknown. 992 is named by
    // none of the tables written above, yet it closes the list.
    for (const int32_t id : {150001, 100, 160001, 160002, 160999, 340000001, 6001, 992}) {
        auto entry = std::make_shared<KavoGame::ResInfo>();
        entry->nResID = id;
        entry->strUrl = "u/" + std::to_string(id);
        entries.Set(id, entry);
    }

    EXPECT_EQ(
        SceneMgr::GetDownloadAssetListBySceneId(1, {31, 32}),
        (std::vector<std::string>{"fightgame/u/150001", "fightgame/u/100", "fightgame/u/160002", "fightgame/u/160001",
                                  "fightgame/u/340000001", "fightgame/u/6001", "fightgame/u/992"}))
        << "a skin of 0 adds nothing, the scene's own monsters come first, 130000 is no monster to place, and "
           "150001 keeps the place of the hero's skin";
    // An unknown scene gives an empty list, not an error.
    EXPECT_EQ(SceneMgr::GetDownloadAssetListBySceneId(77, {}), std::vector<std::string>{}) << "no map row";
}

}  // namespace
}  // namespace kavo::test
