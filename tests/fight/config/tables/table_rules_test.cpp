/*
 * Pins down how the fight tables read their cells, using rows written directly in the tests. Load
 * wraps the rows in generated heading lines and feeds the text to a new table, after which the
 * tests query its lookups and the captured log. Much of it concerns bad input: repeated ids, lists
 * that are too short, cells that are no number and lookups that find nothing, which the tables do
 * not all treat alike. A log capture must be alive before the load or lookup whose message is
 * checked, and is cleared where older messages would blur a later check.
 */
#include <gtest/gtest.h>

#include "base/logic/game_stream.h"
#include "base/logic/stream.h"
#include "fight/config/tables/ai_tables.h"
#include "fight/config/tables/event_tables.h"
#include "fight/config/tables/guide_tables.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/config/tables/map_tables.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/config/tables/show_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/config/tables/spawn_tables.h"
#include "fight/config/tables/text_tables.h"
#include "fight/config/tables/timeline_tables.h"
#include "support/log_capture.h"

namespace kavo::KavoGame {
namespace {

/// A table loaded from its data rows, each padded with empty cells to the widest.
template <class T>
std::shared_ptr<T> Load(const std::vector<std::string>& rows) {
    // Starts at 1 because a row without a comma still has one cell. Every comma counts as a
    // separator, so lists inside a cell have to use other signs, such as ; or |.
    size_t width = 1;
    for (const std::string& row : rows)
        width = std::max<size_t>(width, std::count(row.begin(), row.end(), ',') + 1);
    std::string english, chinese, types;
    // The numbers keep the column names distinct. The names mean nothing and the type line says
    // int even above text cells, so these tests rely on the tables taking cells by position.
    for (size_t col = 0; col < width; ++col) {
        english += (col ? ",c" : "c") + std::to_string(col);
        chinese += (col ? ",列" : "列") + std::to_string(col);
        types += col ? ",int" : "int";
    }
    std::string text = english + "\n" + chinese + "\n" + types + "\n";
    // Adds the missing commas: with a width of 4, the row 1,10 has one comma and gets 4 - 1 - 1 =
    // 2 more. The width is the maximum over all rows, so the difference cannot go below zero.
    for (const std::string& row : rows)
        text += row + std::string(width - 1 - std::count(row.begin(), row.end(), ','), ',') + "\n";
    auto table = T::CreateCSV();
    // Load is expected to succeed even when single rows are refused; a test sees a refused row
    // only through the lookups and the log.
    EXPECT_TRUE(table->Load(BytesView(text)));
    return table;
}

TEST(HeroTables, ReadHeroesLevelsStarsAndSkillsByTheirRules) {
    test::LogCapture log;
    const auto heroes = Load<CsvPlayerCfg>(
        {"31,a,0,0,0,2;0;-1,3.5,0,0,0,0,0,0,0,0,5|3,0", "32,b,0,0,0,1;2", "33,c,0,0,0,1;x;2", "31,again"});
    // The cell 2;0;-1 comes out doubled. With two parts, as for hero 32, the position falls back
    // to zero and the row stays; a part that is no number, as in 1;x;2, costs hero 33 the whole
    // row.
    EXPECT_EQ(heroes->GetData(31)->FollowPos, Vector3(4, 0, -2));
    EXPECT_EQ(heroes->GetData(31)->Name, "a");
    EXPECT_EQ(heroes->GetData(32)->FollowPos, Vector3(0, 0, 0));
    // Without a list the count is the largest int32, in effect no limit. With 5|3 the level picks
    // the entry counted from 1, so level 2 gives 3.
    EXPECT_EQ(heroes->GetData(32)->GetTriggerPassiveCountBySkillLv(1), 2147483647);
    EXPECT_EQ(heroes->GetData(31)->GetTriggerPassiveCountBySkillLv(2), 3);
    EXPECT_EQ(heroes->GetData(33), nullptr);
    EXPECT_EQ(log.Errors().size(), 2u);
    // Rows are counted from zero after the heading lines, so row 2 is the one of hero 33.
    EXPECT_TRUE(log.Contains("[E]CsvPlayerCfg::第2行"));

    log.Clear();
    // Hero 31 claims three levels but lists only two health values, 100|200. The row is still
    // loaded: level 2 has 200, and level 3, which has no value, gets 0.
    const auto levels = Load<CsvPlayerLevelPropCfg>({"31,3,1,100|200,3,1|2|3,1|2|3,0,0,0,9"});
    EXPECT_TRUE(log.Contains("[E]PlayerLevelPropCfg::英雄的等级属性个数和总等级不匹配，请检查配置表!!!"));
    EXPECT_TRUE(log.Contains("[E]PlayerLevelPropCfg::英雄:31 的血量配置有问题,请检查配置表!!!"));
    EXPECT_EQ(levels->GetHeroLevelPropConfor(31, 2)->nMaxHP, 200);
    EXPECT_EQ(levels->GetHeroLevelPropConfor(31, 3)->nMaxHP, 0);
    // Levels outside 1 to 3, below as well as above, are answered with the top level and not with
    // null. Null is left for a hero the table does not know.
    for (const int32_t level : {0, 5})
        EXPECT_EQ(levels->GetHeroLevelPropConfor(31, level)->nHerolevel, 3);
    EXPECT_TRUE(log.Contains("[E]RPG战斗玩家等级属性:::获取英雄类型:31 等级:5 失败，请检查配置表"));
    EXPECT_EQ(levels->GetHeroLevelPropConfor(40, 1), nullptr);
    EXPECT_TRUE(log.Contains("玩家类型:40不存在 请检查配表"));

    // The first row of a hero counts: star 1 keeps 1 from 1|2, where the second row would have
    // made it 9.
    const auto stars = Load<CsvPlayerExtraCfg>({"31,2,1|2,3|4,5|6", "31,1,9,9,9"});
    EXPECT_EQ(stars->GetData(31, 1)->HPAdditional, 1);
    EXPECT_EQ(stars->GetData(31, 2)->DefAdditional, 6);
    // Cleared so that the next check proves silence: a star that a known hero lacks is null
    // without a message, while an unknown hero is logged.
    log.Clear();
    EXPECT_EQ(stars->GetData(31, 3), nullptr);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(stars->GetData(40, 1), nullptr);
    EXPECT_TRUE(log.Contains("获取英雄星级失败 id:40 星级:1"));

    const auto skills = Load<CsvPlayerInitSkillCfg>(
        {"31,1,x,1,2,0,x,0,1,1|5,0", "31,2,x,1,2,0,x,0,1,,1", "31,1,x,7,2,0,x,0,1,1,0", "32,3,x,1,0,0,x,0,1,1||2,0"});
    // Here the later row wins: skill 1 is given twice and ends with level 7 from the third row.
    // Skills 1 and 2 share index 2, and the lookup by index answers with skill 1.
    EXPECT_EQ(skills->GetPlayerInitSkillBySkillId(31, 1)->nSkillLv, 7);
    EXPECT_EQ(skills->GetPlayerInitSkillByIndex(31, 2)->nSkillId, 1);
    EXPECT_TRUE(skills->GetPlayerInitSkillBySkillId(31, 2)->IsAttrSkill);
    EXPECT_EQ(skills->GetPlayerInitSkillBySkillId(31, 2)->GetMaxLv(), 0);
    EXPECT_EQ(skills->GetPlayeSkillIndexBySkillId(31, 9), -1);
    // The only row of hero 32 has a gap in its list, 1||2, and the hero ends up unknown.
    EXPECT_EQ(skills->GetPlayerSkill(32), nullptr);

    log.Clear();
    const auto shows = Load<CsvHeroShowCfg>({"1,0,1_2_3", "2", "1", "3"});
    EXPECT_EQ(shows->GetData(1)->ResPosition, Vector3(1, 2, 3));
    // A repeated id ends the reading of this table: hero 2 stands before the second 1 and is kept,
    // hero 3 after it is never read. Positions here are split by _ and are not doubled.
    EXPECT_NE(shows->GetData(2), nullptr);
    EXPECT_EQ(shows->GetData(3), nullptr);
    EXPECT_TRUE(log.Contains("CsvHeroShowCfg表中有重复字段:1"));
}

TEST(MonsterTables, ReadMonstersAndWriteEveryColumnBack) {
    std::string row = "9001,named,shown,1,1.5,1,2,3,500,2,11|12,1,1,0,01,40,10,0,0,0,5,2.2,true";
    // Columns 31 and 32 are flags.
    const auto cell = [](int32_t col) { return col == 31 || col == 32 ? 1 : col; };
    // Columns 23 to 35 carry their own number, so two columns swapped on reading or writing would
    // show up as a wrong value.
    for (int32_t col = 23; col <= 35; ++col)
        row += "," + std::to_string(cell(col));
    const auto monsters = Load<CsvMonsterCfg>({row, "9002,x,x,1,1,1,2,3,500,2,,1,1,0,1"});
    const MonsterCSV& monster = *monsters->GetMonsterCSV(9001);
    // The second cell, named, does not reach Name; the third one lands in strRemark.
    EXPECT_EQ(monster.Name, "");
    EXPECT_EQ(monster.strRemark, "shown");
    EXPECT_TRUE(monster.bIsBarrier);
    EXPECT_FALSE(monster.IsBoss);
    EXPECT_EQ(monster.FaintPercent, 35);
    EXPECT_EQ(monsters->GetMonsterCSV(9002), nullptr);

    // Puts the parsed fields back into m_csv, which is then written to the stream. It has to run
    // first, or the stream would carry the cells as they were loaded.
    monsters->_Save();
    auto reread = CsvMonsterCfg::CreateCSV();
    auto memory = std::make_shared<MemoryStream>();
    JGameStream stream(memory);
    monsters->m_csv.Save(&stream);
    // Cut to Length() because the buffer may be longer than what was written. The lines below read
    // the new table, so a failed load must stop the test here.
    ASSERT_TRUE(reread->Load(BytesView(memory->Buffer()->substr(0, memory->Length()))));
    // The word true in this column was not taken as a set flag and is written back as 0.
    EXPECT_EQ(reread->m_csv.GetData(0, 22), "0");
    for (int32_t col = 23; col <= 35; ++col)
        EXPECT_EQ(reread->m_csv.GetIntData(0, col), cell(col)) << col;
    EXPECT_EQ(reread->GetMonsterCSV(9001)->lSkill, (std::vector<int32_t>{11, 12}));

    test::LogCapture log;
    // Reading ends at the second 5, so boss 6 is there and boss 7 is not.
    const auto bosses = Load<CsvBossInfoCfg>({"5", "6", "5", "7"});
    EXPECT_NE(bosses->GetData(6), nullptr);
    EXPECT_EQ(bosses->GetData(7), nullptr);
    EXPECT_TRUE(log.Contains("CsvBossInfoCfg表中有重复字段:5"));

    const auto sequences = Load<CsvBossSkillSequence>({"9001,2,11|12", "9001,1,13", "9001,1,14"});
    // For a repeated pair of boss and sequence the first row stays, 13 and not 14. The rows need
    // not come in sequence order.
    EXPECT_EQ(*sequences->GetSkillSequence(9001, 1), std::vector<int32_t>{13});
    EXPECT_EQ(*sequences->GetSkillSequence(9001, 2), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(sequences->GetSkillSequence(9001, 3), nullptr);
}

TEST(SkillTables, FindSkillsImpactsFactorsAndAnimatorParameters) {
    const auto data = Load<CsvSkillDataCfg>({"1,n,d,0,800,0,0,1,80,100|120|150", "2,n,d,0,0,0,0,0,80"});
    EXPECT_EQ(data->GetSkillData(1)->GetDamageFactorBySkillLv(2), 120);
    // Level 5 lies past 100|120|150 and gives 100, not the last entry. A row without the list uses
    // its single factor in the cell before, 80.
    EXPECT_EQ(data->GetSkillData(1)->GetDamageFactorBySkillLv(5), 100);
    EXPECT_EQ(data->GetSkillData(2)->GetDamageFactorBySkillLv(3), 80);
    EXPECT_EQ(data->GetSkillData(2)->GetCureFactorBySkillLv(1), 100);
    EXPECT_EQ(data->GetSkillCoolTime(1), 800);
    // An unknown skill gives -1, which a caller can tell from a real cool time of 0.
    EXPECT_EQ(data->GetSkillCoolTime(9), -1);

    const auto impacts = Load<CsvStdImpactCfg>({"7,a,1", "8,b,2", "7,c,3"});
    EXPECT_EQ(impacts->GetImpactInfo(7)->LogicId, 1);
    // Both rows with id 7 stay in the list, and the lookup answers with the first.
    EXPECT_EQ(impacts->m_skillBuffCSV.size(), 3u);

    test::LogCapture log;
    const auto factors = Load<CsvFactorCfg>({"0,1.5", "1,2", "0,3", "2,4"});
    EXPECT_FLOAT_EQ(factors->GetData(0), 1.5f);
    // Factor 2 comes after the repeated 0, where reading stopped. A missing factor reads as 0 and
    // not as an error, so a caller cannot tell it from a factor of 0.
    EXPECT_FLOAT_EQ(factors->GetData(2), 0);
    EXPECT_TRUE(log.Contains("CsvFactorCfg表中有重复字段:0"));

    const auto animations = Load<CsvAnimatorParaCfg>({"5,run,1,2,a;;b,0"});
    EXPECT_TRUE(animations->GetCSV(5)->CanInterrupt);
    // Empty names are kept here, so the position of b in the list stays 2. The event parameters
    // further down drop empty parts instead.
    EXPECT_EQ(animations->GetCSV(5)->StateNames, (std::vector<std::string>{"a", "", "b"}));
}

TEST(SkillTables, BindKindsNameTheBonesOfTheirConstants) {
    using enum SBindPont::eBindType;
    // The bare names are the enumerators brought in by using enum; those written with SBindPont::
    // are bone names, even where both are spelled alike. Shoot shares the bone of Blood, and the
    // two creature positions have none, like the numbers 0 and 14 at the edges of the range.
    const struct {
        int32_t kind;
        const char* bone;
    } cases[] = {{static_cast<int32_t>(Attack), SBindPont::ATTACK01_R},
                 {static_cast<int32_t>(Blood), SBindPont::BLOOD},
                 {static_cast<int32_t>(Hit), SBindPont::HIT},
                 {static_cast<int32_t>(Shadow), SBindPont::SHADOW},
                 {static_cast<int32_t>(Shoot), SBindPont::BLOOD},
                 {static_cast<int32_t>(CreaturePos), nullptr},
                 {static_cast<int32_t>(CreatureHeadPos), nullptr},
                 {static_cast<int32_t>(Head), SBindPont::HEAD},
                 {static_cast<int32_t>(Chest), SBindPont::CHEST},
                 {static_cast<int32_t>(Origin), SBindPont::ORIGIN},
                 {static_cast<int32_t>(LRHand), SBindPont::LeftHand},
                 {static_cast<int32_t>(ATTACK02_R), SBindPont::ATTACK02_R},
                 {13, SBindPont::RightHand},
                 {0, nullptr},
                 {14, nullptr}};
    for (const auto& c : cases) {
        const char* bone = SBindPont::GetBindPont(c.kind);
        // Null is turned into a word first, because a std::string must not be built from a null
        // pointer. The strings are compared by content, not by address.
        EXPECT_EQ(bone ? std::string(bone) : "(none)", c.bone ? std::string(c.bone) : "(none)") << c.kind;
    }
    // The loop compares constants with constants and would not notice a changed spelling; this
    // line fixes one of them as text.
    EXPECT_STREQ(SBindPont::ATTACK02_R, "r_attack02");
}

TEST(AiTables, GroupOperationsByStageAndPlayerInTableOrder) {
    const auto operations = Load<CsvPlayerAIOperationCfg>({"3,1,7,1,1,a", "3,2,7,2,1,b", "3,1,7,0,3,c"});
    const auto& players = *operations->m_Data.Find(3);
    // Two rows share stage 3, player 1 and id 7. Both are kept in table order and the lookup
    // answers with the first, a.
    EXPECT_EQ(players.Find(1)->size(), 2u);
    EXPECT_EQ(operations->GetCSVData(3, 1, 7)->Para1, "a");
    // The fourth cell is 1 here and 2 for the other player: a value other than 0 is not enough to
    // make it a queue.
    EXPECT_TRUE(operations->GetCSVData(3, 1, 7)->IsQueue);
    EXPECT_FALSE(operations->GetCSVData(3, 2, 7)->IsQueue);
    EXPECT_EQ(operations->GetCSVData(4, 1, 7), nullptr);

    const auto ai = Load<CsvMonsterAICfg>({"1,0,0,0,0,0,true"});
    EXPECT_FALSE(ai->GetAICSV(1)->IsEvade);
}

TEST(TextTables, ReadParametersAndTheTimeThresholds) {
    test::LogCapture log;
    const auto params = Load<SystemParamCsv>({"TIMEEXPUNIT,0,1+0|2+60|3+120", "A,5,x", "A,6,y"});
    struct Case {
        int32_t time;
        int32_t unit;
    };
    // Each part is unit+threshold, and the highest threshold not above the time decides: 119 is
    // still below 120 and gives unit 2, while 60 itself already counts. A time below them all,
    // such as -5, gets the first unit.
    for (const Case c : {Case{130, 3}, {60, 2}, {119, 2}, {0, 1}, {-5, 1}})
        EXPECT_EQ(params->GetTimeUpExpUnit(c.time), c.unit) << c.time;
    EXPECT_EQ(params->GetSystemParamNumValue("A", 0), 5);
    EXPECT_EQ(params->GetSystemParamStrValue("B", "none"), "none");
    EXPECT_TRUE(log.Contains("systemparamcsv重复键值A。。"));

    EXPECT_FALSE(params->ParseTimeUpExpUnit("1+0|2"));
    // A failed parse does not restore the old thresholds: the three from the load are gone, and
    // the pair read before the broken part stays.
    EXPECT_EQ(params->m_vecTimeUpExpUnit.size(), 1u);
    EXPECT_TRUE(log.Contains("systemParam.csv 中 TIMEEXPUNIT 格式配置出错！！！"));

    const auto texts = Load<CsvTextCfg>({"2,hello,first", "1,hello,second"});
    // Texts are found by their key, hello, and not by the number in front; the first row with a
    // key wins.
    EXPECT_EQ(texts->GetData("hello"), "first");

    using namespace StringCfgUtility;
    // 0 and NULL both stand for no list. JoinArray with 0 as its last argument writes an empty
    // list in a form that reads back as none. Empty parts are skipped, but a part that is no
    // number becomes 0.
    EXPECT_FALSE(ParseIntArray("0"));
    EXPECT_FALSE(ParseIntArray("NULL"));
    EXPECT_EQ(*ParseIntArray("3;;4"), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(*ParseIntArray("3;x"), (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(JoinArray(";", std::vector<int32_t>{1, 2}, "0"), "1;2");
    EXPECT_EQ(JoinArray(";", std::vector<int32_t>{}, "0"), "0");
    EXPECT_EQ(ReverseParseVector3({1.5f, 0, -2}), "1.5;0;-2");
    // A fourth part is ignored, and the numbers are taken as they stand. A part that is no number
    // yields no vector at all, unlike in an int list.
    EXPECT_EQ(*ParseVector3("1.5;0;-2;9"), Vector3(1.5f, 0, -2));
    EXPECT_FALSE(ParseVector3("1;x;2"));
    EXPECT_EQ(*ParseColor32("255;0;10;1"), (Color32{255, 0, 10, 1}));
    EXPECT_FALSE(ParseColor32("256;0;0;0"));
}

TEST(MapTables, ReadMapsScenesAndAreas) {
    test::LogCapture log;
    const auto maps =
        Load<CsvMapCfg>({"1,10,n,p,0,0,12.5;-3", "1,11,n,p,0,0,", "2,0,n,p,0,0,12.5;x", "3,0,n,p,0,0,12.5"});
    // The second row for map 1 replaces the id 10 by 11, but its empty position leaves the one
    // from the first row in place.
    EXPECT_EQ(maps->GetMapInfoCSV(1)->m_CId, 11);
    EXPECT_EQ(maps->GetMapInfoCSV(1)->m_createPos, Vector2(12.5f, -3));
    EXPECT_EQ(maps->GetMapInfoCSV(2)->m_createPos, Vector2(12.5f, 0));
    EXPECT_EQ(log.Count("maplist CreatePos配置错误"), 1);
    // A table object that has loaded nothing itself returns the very same row, so map rows are not
    // private to the object that read them.
    EXPECT_EQ(CsvMapCfg::CreateCSV()->GetMapInfoCSV(1), maps->GetMapInfoCSV(1));

    const auto scenes =
        Load<CsvSceneCfg>({"1,2,10_2_30,0,1_0_0_1,5;9,0,0,0,0,0,1001;;1002;", "2,2,10_2,0,,5", "3,2,10_x_3", "1,9"});
    EXPECT_EQ(scenes->GetSceneInfo(1)->m_reLoadMonsterId, (std::vector<int32_t>{1001, 1002}));
    EXPECT_EQ(scenes->GetSceneInfo(1)->m_ResID, 2u);
    EXPECT_FLOAT_EQ(scenes->GetSceneInfo(1)->m_fogDistanceEnd, 9);
    // A size of two parts, 10_2, reads as zero and keeps the scene; 10_x_3 costs scene 3 its row.
    // The fog cell likewise needs both distances, and a lone 5 leaves the start at 0.
    EXPECT_EQ(scenes->GetSceneInfo(2)->m_vSize, Vector3(0, 0, 0));
    EXPECT_EQ(scenes->GetSceneInfo(2)->m_fogDistanceStart, 0);
    EXPECT_EQ(scenes->GetSceneInfo(3), nullptr);
    EXPECT_TRUE(log.Contains("获取无效场景数据：3"));
    EXPECT_TRUE(log.Contains("[E]场景配置表::第3行"));

    const auto areas = Load<CsvMapAreaCfg>({"5,1,0,4,8,2,3,0,NULL", "5,1,7,0,0,0,0,0,12;;13"});
    // Only x and z have cells, 4 and 8. They are not doubled, and y is 0.
    EXPECT_EQ(areas->GetCSVData(5, 1)->Pos, Vector3(4, 0, 8));
    EXPECT_FALSE(areas->GetCSVData(5, 1)->EnterEvents);
    EXPECT_EQ(areas->GetCSVData(6, 1), nullptr);
}

TEST(SpawnAndEventTables, ReadPlacementsSpawnersShotsAndPatrolPoints) {
    const auto placed = Load<CsvMapMonCfg>({"1,1,9,3;0.5;-4,90,,1,1,0,0", "1,2,9,1;2,0,1;2,1,1,0,0"});
    const auto& monsters = *placed->GetMonListFromSceneID(1);
    // Placements are doubled, 3;0.5;-4 becoming 6, 1, -8. An empty scale means 1 on each axis,
    // whereas one with two parts gives zero.
    EXPECT_EQ(monsters[0]->pos, Vector3(6, 1, -8));
    EXPECT_EQ(monsters[0]->scale, Vector3(1, 1, 1));
    EXPECT_EQ(monsters[1]->pos, Vector3(0, 0, 0));
    EXPECT_EQ(monsters[1]->scale, Vector3(0, 0, 0));
    EXPECT_EQ(placed->GetMonListFromSceneID(2), nullptr);

    test::LogCapture log;
    const auto spawners = Load<CsvMonsterSpawnerCfg>({"1,1,9,0,10;0;20", "1,1,8,0,1;1;1", "1,2,9,0,1;1"});
    // Spawner positions are not doubled, and a position of two parts loses the row here instead of
    // reading as zero. The repeated spawner 1 keeps monster 9 from its first row.
    EXPECT_EQ(spawners->GetCSVData(1, 1)->RefreshPos, Vector3(10, 0, 20));
    EXPECT_EQ(spawners->GetCSVData(1, 1)->MonsterId, 9);
    EXPECT_EQ(spawners->GetCSVData(1, 2), nullptr);
    EXPECT_TRUE(log.Contains("[E]CsvMonsterSpawnerCfg::第2行"));

    const auto shots = Load<CsvGameShotCfg>({"1,1,0,,0,3;4"});
    EXPECT_FALSE(shots->GetCSVData(1, 1)->StartEvents);
    EXPECT_EQ(*shots->GetCSVData(1, 1)->EndEvents, (std::vector<int32_t>{3, 4}));
    const auto events = Load<CsvGameEventCfg>({"1,1,1,7||8", "1,2,50,", "2,3,0,x"});
    // The gap in 7||8 is dropped. An empty cell gives an empty list, not a missing event.
    EXPECT_EQ(events->GetCSVData(1, 1)->EventParas, (std::vector<std::string>{"7", "8"}));
    EXPECT_TRUE(events->GetCSVData(1, 2)->EventParas.empty());
    EXPECT_EQ(events->GetCSVData(1, 3), nullptr);

    const auto points = Load<CsvPointsCfg>({"1,2,1,1.5,-2,0", "1,2,1,9,9,0"});
    // 1.5 is doubled to 3 and held as 3 × 65536; -2 becomes -4 × 65536. The repeated point is
    // logged and does not replace the first.
    EXPECT_EQ(points->GetCSVData(1, 2, 1)->Point.x.Raw(), 196608);
    EXPECT_EQ(points->GetCSVData(1, 2, 1)->Point.y.Raw(), -262144);
    EXPECT_TRUE(log.Contains("[E]巡逻点：::巡逻点所以重复 stage=1 Id= 2"));
}

TEST(ShowTables, FindStepsEffectsSoundsAndPictures) {
    const auto steps = Load<CsvSkillShowStepCfg>(
        {"5,a,s,1,,0,0,0,0,0,0_30_0,1", "5,b,s,3,,12,0,0,0,0,,2", "6,c,s,3,,-1", "5,d,s,3,,12"});
    // The reference is to a result list that the next GetStep call refills: after the lookup of
    // skill 6 it has one entry. A caller that needs the steps for longer has to copy them.
    const auto& first = steps->GetStep(5);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->vAngle, Vector3(0, 30, 0));
    EXPECT_TRUE(first[0]->server_needFly);
    EXPECT_FALSE(first[1]->server_needFly);
    steps->GetStep(6);
    EXPECT_EQ(first.size(), 1u);
    std::vector<int32_t> effects{1};
    // What was in the list stays in front, and the effect 12 of two steps is added twice. The step
    // with an empty effect cell adds nothing.
    EXPECT_EQ(steps->GetEffectResBySkillId(effects, 5), (std::vector<int32_t>{1, 12, 12}));
    CsvSkillShowStepCfg::Steps flights;
    steps->GetFlyData(flights, 5);
    EXPECT_EQ(flights.size(), 2u);
    EXPECT_EQ(steps->GetHitData(5), nullptr);

    test::LogCapture log;
    const auto shows = Load<CsvSkillShowCfg>({"7,a,1,100", "7,b,2,200"});
    EXPECT_EQ(shows->GetData(7)->lifeTime, 100);
    EXPECT_TRUE(log.Contains("CsvSkillShowCfg表中有重复id:7"));
    const auto textures = Load<CsvTextureCfg>({"1,a,x", "2,a,y", "1,a,z", "3,a,w"});
    EXPECT_EQ(textures->GetData(3), nullptr);
    EXPECT_TRUE(log.Contains("CsvTextureCfg表中有重复字段:1"));
    log.Clear();
    const auto effects_table = Load<CsvEffectCfg>({"1,10", "1,11"});
    EXPECT_EQ(effects_table->GetData(1)->resId, 10);
    // A repeated effect keeps its first row without any message, unlike the tables above; the log
    // was cleared to show this.
    EXPECT_TRUE(log.Errors().empty());
}

TEST(TimelineTables, GroupRowsIntoTimelines) {
    test::LogCapture log;
    // A row with an id opens a timeline, and the -1 rows below belong to it until the next id. Row
    // 0 has no timeline above it and is reported. The position 1.5;2 lacks a part, so it is logged
    // and timeline 5 keeps a zero position.
    const auto timelines = Load<CsvTimelineCfg>({"-1,0,0,0,0,0,0,,1,t,p,,0,0", "5,1,0,0,0,0,0,,0,,,,0,0",
                                                 "-1,0,0,0,0,0,0,,1,t,p,1.5;2,0,0", "-1,0,0,0,0,0,0,,2,t,p,,0,0",
                                                 "6,1,0,0,0,0,0,,0,,,,0,0", "-1,0,0,0,0,0,0,,3,t,p,1;2;3,0,0", "5,1"});
    EXPECT_TRUE(log.Contains("加载TimelineCSV错误  当前行:0不属于任何一个timeline的index"));
    EXPECT_EQ(timelines->GetData(5)->BindList.size(), 2u);
    EXPECT_EQ(timelines->GetData(5)->BornPos.x.Raw(), 0);
    EXPECT_EQ(timelines->GetData(6)->BindList.size(), 1u);
    EXPECT_TRUE(log.Contains("TimelineMonster  BornPos配置错误"));
    EXPECT_TRUE(log.Contains("TimelineCSV重复ID：5"));

    const auto subtitles = Load<CsvTimelineSubtitleCfg>({"7,1,30:10", "7,2,30", "8,1,0:5", "7,3,0:5"});
    // Rows of one id must stand together: the last row of timeline 7 comes after timeline 8, is
    // reported as a repeat and is not added.
    EXPECT_EQ(subtitles->GetData(7)->EventList.size(), 2u);
    // Faulty regions are logged but kept: 30:10 keeps its start of 30, and 30 without an end gets
    // 0. The argument is a position from zero, while the messages name the index cell of the row.
    EXPECT_EQ(subtitles->GetData(7)->GetTLSubtitleData(0)->FrameRegion.StartFrame, 30);
    EXPECT_EQ(subtitles->GetData(7)->GetTLSubtitleData(1)->FrameRegion.EndFrame, 0);
    EXPECT_EQ(subtitles->GetData(7)->GetTLSubtitleData(2), nullptr);
    EXPECT_TRUE(log.Contains("timeline字幕表中行数据有问题 endRegion比StartRegion小 timelineId:7 index:1"));
    EXPECT_TRUE(log.Contains("timeline字幕表中行数据有问题 timelineId:7 index:2"));
    EXPECT_TRUE(log.Contains("Timeline字幕表有重复的配置字段:7"));
}

TEST(GuideTables, ReadGuidesDialogueAndDifficulty) {
    test::LogCapture log;
    const auto levels = Load<CsvPassLevelCfg>({"1,,1|2,1.5|2|1,,,,,,,", "2,1|1|1", "1,1|1|1"});
    // Of the three difficulty cells the first is empty and skipped, 1|2 has too few parts and is
    // logged, and only 1.5|2|1 is stored, under 3, its column number.
    EXPECT_EQ(levels->GetData(1)->dicPassLevel.size(), 1u);
    EXPECT_FLOAT_EQ(levels->GetData(1)->dicPassLevel.At(3).MaxHp, 1.5f);
    EXPECT_TRUE(log.Contains("CsvPassLevelCfg表中难度配置错误"));
    EXPECT_TRUE(log.Contains("CsvPassLevelCfg表中有重复字段:1"));

    const auto chats = Load<CsvChatCfg>({"1", "2", "2", "3"});
    EXPECT_EQ(chats->GetData(3), nullptr);
    EXPECT_TRUE(log.Contains("CsvChatCfg表中有重复字段:2"));

    const auto guides = Load<CsvSkillGuideCfg>({"10,31,1,1,a,0", "11,31,1,0,b,0", "10,31,1,0,c,0"});
    // Rows are grouped by id even with another id between them, unlike in the timelines. For the
    // same hero and skill the first row answers.
    EXPECT_EQ(guides->GetData(10)->GuideDataList.size(), 2u);
    EXPECT_EQ(guides->GetData(10)->GetSingleData(31, 1)->GuideText, "a");
    const auto views = Load<CsvGuideCfg>({"1,100", "1,200", "2,300"});
    EXPECT_EQ(views->GetData(1)->DestroyTime, 100);
    // A repeated guide is logged and skipped but does not end the reading, so guide 2 after it is
    // still loaded.
    EXPECT_EQ(views->GetData(2)->DestroyTime, 300);
    EXPECT_TRUE(log.Contains("GuideCSV重复ID：1"));
}

}  // namespace
}  // namespace kavo::KavoGame
