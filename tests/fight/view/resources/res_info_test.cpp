/*
 * Covers the fight's resource table and the tables that depend on it. Entries are written to
 * bytes, read by ResInfosResource and then looked up through static calls by id or name. Because
 * that table is shared, a test that needs entries reads its own first. The preload table resolves
 * names through it, while the last test writes the CSV form and reads it back.
 */
#include <gtest/gtest.h>

#include "fight/config/tables/preload_csv.h"
#include "fight/host/client_presentation.h"
#include "fight/view/resources/fight_assets_fixture.h"
#include "fight/view/resources/res_infos_resource.h"
#include "support/log_capture.h"

namespace kavo::KavoGame {
namespace {

// Designated initialisers run in order, so strUrl is built from the name before strName moves it
// away.
ResInfo Entry(int32_t id, std::string name, std::string type = "nono") {
    return {.nResID = id, .strUrl = "u/" + name, .strName = std::move(name), .iType = std::move(type), .m_size = 7};
}

// The reader is a temporary; what it has read stays available through the static lookups.
bool Read(const std::vector<ResInfo>& entries) {
    return ResInfosResource(std::make_shared<ResInfo>()).Read(test::FightAssetsTest::TableFile(entries));
}

TEST(ResInfosResource, KeepsTheFirstOfAnIdOrANameAndLogsOnlyTheRepeatedId) {
    test::LogCapture log;
    // The second entry is dropped whole, so fx_b is not found by name either. The third stays
    // under id 2, but the name fx_a still leads to id 1. An entry with an empty name can be found
    // by its id.
    ASSERT_TRUE(Read({Entry(1, "fx_a"), Entry(1, "fx_b"), Entry(2, "fx_a"), Entry(3, "")}));
    EXPECT_EQ(log.Count("重复的资源ID---1"), 1);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(ResInfosResource::GetResInfo(1)->strName, "fx_a");
    EXPECT_EQ(ResInfosResource::GetResInfo("fx_a")->nResID, 1);
    EXPECT_EQ(ResInfosResource::GetResInfo(2)->m_size, 7);
    EXPECT_EQ(ResInfosResource::GetResInfo(3)->strUrl, "u/");
    EXPECT_EQ(ResInfosResource::GetResInfo("fx_b"), nullptr);
    EXPECT_TRUE(log.Contains("无法获取资源:fx_b"));
}

TEST(ResInfosResource, ReplacesTheTableAndKeepsWhatADamagedFileHeldBeforeTheDamage) {
    // Entry 9 is there so that its absence below proves the old table was replaced, not added to.
    ASSERT_TRUE(Read({Entry(9, "old")}));
    Bytes file = test::FightAssetsTest::TableFile({Entry(1, "a"), Entry(2, "b")});
    // The cut falls in the last entry, so entry 1 is still read whole. Read returns true because
    // it kept something.
    file.resize(file.size() - 3);
    test::LogCapture log;
    EXPECT_TRUE(ResInfosResource(std::make_shared<ResInfo>()).Read(file));
    EXPECT_NE(ResInfosResource::GetResInfo(1), nullptr);
    EXPECT_EQ(ResInfosResource::GetResInfo(2), nullptr);
    EXPECT_EQ(ResInfosResource::GetResInfo(9), nullptr);
    EXPECT_TRUE(log.Contains("资源表文件已损坏"));

    // A count far beyond the data allocates nothing for it.
    Bytes huge = test::FightAssetsTest::TableFile({});
    // The count stands at the front of the file, so changing its fourth byte raises it from 0
    // while no entry follows.
    huge[3] = '\x7f';
    EXPECT_FALSE(ResInfosResource(std::make_shared<ResInfo>()).Read(huge));
    EXPECT_FALSE(Read({}));
    EXPECT_FALSE(ResInfosResource(std::make_shared<ResInfo>()).Read({}));
}

TEST(PreLoadCsv, GathersTheResourceTablesIdsOfEveryRowOfAnIdAndType) {
    InstallClientPresentation();
    ASSERT_TRUE(Read({Entry(10, "hero"), Entry(11, "sword"), Entry(12, "boom")}));
    PreLoadCsv preload;
    // Row a gives 10 and 11 from its models and 12 from its sound. In row b, "bad" and "x:y:z" are
    // not a pair around one colon and "nothing" is unknown, so only its sound adds 10. Repeats are
    // kept, hence 10, 11, 12, 10.
    ASSERT_TRUE(
        preload.Load(BytesView("bz,Index,Type,Model,Skill,Sound\n0,1,2,3,4,5\nstring,int,int,string,string,string\n"
                               "a,1,2,x:hero|x:sword,,x:boom\nb,1,2,bad|x:y:z,x:nothing,x:hero\nc,1,3,x:sword,,\n")));
    test::LogCapture log;
    EXPECT_EQ(preload.GetData(1, 2), (std::vector<int32_t>{10, 11, 12, 10}));
    EXPECT_TRUE(log.Contains("预加载资源所填格式不对：bad"));
    EXPECT_TRUE(log.Contains("预加载资源所填格式不对：x:y:z"));
    EXPECT_TRUE(log.Contains("无法获取资源:nothing")) << "the resource table's own error first";
    EXPECT_TRUE(log.Contains("预加载资源表所填资源为空：nothing"));
    // Index 2 has no row and is passed over; index 1 with type 3 finds row c.
    EXPECT_EQ(preload.GetData(std::vector<int32_t>{2, 1}, 3), (std::vector<int32_t>{11}));
    EXPECT_TRUE(preload.GetData(std::nullopt, 2).empty());
}

TEST(ResInfo, NamesTheTypeOfANameByItsWholeNameOrPrefix) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"allresinfo", "resInfo"},  {"static_shader", "preShaderInfo"},
        {"fx_hit", "effectInfo"},   {"C_hero", "nono"},
        {"hero", "nono"},           {"lm_level1", "lightMapInfo"},
        {"scene_1_a", "ModelInfo"}, {"t_x", "textureInfo"},
        {"cfg_x", "sceneCfgInfo"}};
    for (const auto& [name, type] : cases)
        EXPECT_EQ(ResInfo::PrefixString2Type(name), type) << name;
    // The prefix ends with the first underscore, which it includes, whatever follows.
    EXPECT_EQ(ResInfo::GetPrefixString("scene_1_a"), "scene_");
    // A known prefix is not enough: the manifest ending rules the first file out, and the last has
    // no known prefix.
    EXPECT_FALSE(ResInfo::IsMainResFile("fx_a.manifest"));
    EXPECT_TRUE(ResInfo::IsMainResFile("alllua_x"));
    EXPECT_FALSE(ResInfo::IsMainResFile("zz_x"));
}

TEST(AllResInfoCsv, WritesItsRowsSortedByIdAndReadsThemBack) {
    AllResInfoCsv table;
    table.SetTitle({"a", "b", "c", "d", "e", "f", "g"}, {"a", "b", "c", "d", "e", "f", "g"},
                   std::vector<CsvEx::eTypes>(7, CsvEx::TypeString));
    // The ids are stored as 5, then 2, so finding 2 in the first row proves the sort. The
    // dependency flag of entry 5 then appears as "1" in column 5 of the second row.
    table.m_lstResinfo = {std::make_shared<ResInfo>(Entry(5, "b")), std::make_shared<ResInfo>(Entry(2, "a"))};
    table.m_lstResinfo[0]->m_bDepend = true;
    table._Save();
    ASSERT_EQ(table.m_csv.GetRows(), 2);
    EXPECT_EQ(table.m_csv.GetData(0, 0), "2");
    EXPECT_EQ(table.m_csv.GetData(1, 5), "1");
    AllResInfoCsv copy;
    ASSERT_TRUE(copy.Load(table.m_csv.ToText()));
    EXPECT_EQ(copy.m_mapIDResInfo.Get(5)->strUrl, "u/b");
    EXPECT_TRUE(copy.m_mapNameResInfo.Get("b")->m_bDepend);
}

}  // namespace
}  // namespace kavo::KavoGame
