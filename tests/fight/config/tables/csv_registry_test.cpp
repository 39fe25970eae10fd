/*
 * Packs table texts into one binary file, unpacks it into the registered tables, and checks what
 * survives bad input. A table that cannot be read is reported and the rest go on loading, and a
 * damaged file keeps whatever came before the damage. The registry is a singleton shared by the
 * tests, so each test that reads it starts it again through Registry() to get empty tables. The
 * last test covers the packer's own choice of files in a folder.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "fight/config/tables/csv_list_resource.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/config/tables/show_tables.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "tools/packer/table_pack.h"

namespace kavo::KavoGame {
namespace {

const std::string kHeroes = "Id,Name\n编号,名字\nint,string\n31,Nova\n32,Rook\n";
// The row is wider than its two-column header, which loading accepts. The skills are read from the
// cell at index 10, so the filler cells must stay.
const std::string kMonsters = "ID,Name\n编号,名字\nint,string\n9001,x,Boss,1,1,0,0,0,0,0,11|12\n";
// The repeated column name makes this text fail to load.
const std::string kBrokenHeroes = "Id,Id\n编号,名字\nint,string\n31,Other\n";

// Init registers the tables, so it runs before the map is handed to the loader.
CsvMgr& Registry() {
    CsvMgr& registry = *CsvMgr::CreateInstance(false);
    registry.Init();
    CsvListResource::SetCsvList(registry.m_mapCSV);
    return registry;
}

bool Unpack(const std::vector<packer::TableText>& tables) {
    return CsvListResource().OnLoadedLogic(packer::PackTables(tables));
}

TEST(CsvListResource, LoadsEachEntryIntoItsTableWhateverTheOrderAndSkipsKeysWithoutOne) {
    CsvMgr& registry = Registry();
    test::LogCapture log;
    // The monsters are packed ahead of the heroes, and the entry between them has no table: it is
    // skipped without an error.
    ASSERT_TRUE(Unpack({{eAC_CsvMonsterCfg, kMonsters}, {eAC_PreLoad, "whatever"}, {eAC_CsvPlayerCfg, kHeroes}}));
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_NE(registry.GetCsv<CsvPlayerCfg>(eAC_CsvPlayerCfg)->GetData(32), nullptr);
    EXPECT_EQ(registry.GetCsv<CsvPlayerCfg>(eAC_CsvPlayerCfg)->GetData(32)->Name, "Rook");
    EXPECT_EQ(registry.GetCsv<CsvMonsterCfg>(eAC_CsvMonsterCfg)->GetMonsterCSV(9001)->lSkill,
              (std::vector<int32_t>{11, 12}));
    // Asking for a table under another table's type gives null instead of a wrongly typed pointer.
    EXPECT_EQ(registry.GetCsv<CsvMonsterCfg>(eAC_CsvPlayerCfg), nullptr);
    // A pack of no tables is valid, whereas no bytes at all are refused.
    EXPECT_TRUE(Unpack({}));
    EXPECT_FALSE(CsvListResource().OnLoadedLogic({}));
}

TEST(CsvListResource, KeepsTheFirstTextThatLoadsAndNamesATableThatFails) {
    CsvMgr& registry = Registry();
    test::LogCapture log;
    // The first text fails and leaves the table unloaded, so the second loads. The third is then
    // ignored, which is why hero 33 is missing.
    ASSERT_TRUE(Unpack({{eAC_CsvPlayerCfg, kBrokenHeroes},
                        {eAC_CsvPlayerCfg, kHeroes},
                        {eAC_CsvPlayerCfg, "Id,Name\n编号,名字\nint,string\n33,Late\n"}}));
    EXPECT_TRUE(log.Contains("策划请注意**************************加载csv错误:csvplayercfg"));
    const CsvPlayerCfg* heroes = registry.GetCsv<CsvPlayerCfg>(eAC_CsvPlayerCfg);
    EXPECT_NE(heroes->GetData(31), nullptr);
    EXPECT_EQ(heroes->GetData(33), nullptr);

    log.Clear();
    ASSERT_TRUE(Unpack({{eAC_CsvGuideCfg, "Index,Index\n编号,时间\nint,int\n1,2\n"}}));
    EXPECT_TRUE(log.Contains("加载csv错误:guide表"));
}

TEST(CsvListResource, KeepsTheTablesBeforeTheDamageOfATruncatedFile) {
    CsvMgr& registry = Registry();
    const Bytes whole = packer::PackTables({{eAC_CsvPlayerCfg, kHeroes}, {eAC_CsvMonsterCfg, kMonsters}});
    Bytes lying_length = whole;
    // The file holds a 4-byte count, then for each table a 4-byte key, a 4-byte length and the
    // text. This offset is the second table's length, which becomes 2147483647, far more than the
    // bytes that follow.
    lying_length.replace(4 + 8 + kHeroes.size() + 4, 4, "\xFF\xFF\xFF\x7F");
    // In order: the last text is 3 bytes short, the second length is cut after 2 of its 4 bytes,
    // the length is too large, and the file ends inside the count.
    for (const Bytes& damaged : {whole.substr(0, whole.size() - 3), whole.substr(0, 4 + 8 + kHeroes.size() + 6),
                                 lying_length, Bytes("\x05\x00", 2)}) {
        // Fresh tables each time, so heroes loaded in an earlier round cannot satisfy the check
        // below.
        Registry();
        test::LogCapture log;
        EXPECT_TRUE(CsvListResource().OnLoadedLogic(damaged));
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(registry.GetCsv<CsvMonsterCfg>(eAC_CsvMonsterCfg)->GetMonsterCSV(9001), nullptr);
        // Only the two-byte file is too short to hold the heroes.
        if (damaged.size() > 4 + 8 + kHeroes.size())
            EXPECT_NE(registry.GetCsv<CsvPlayerCfg>(eAC_CsvPlayerCfg)->GetData(31), nullptr);
    }
}

TEST(CsvListResource, ReadsAStepAngleWithAPieceThatIsNoNumberAsZeroAndLoadsTheTablesAfterIt) {
    CsvMgr& registry = Registry();
    // One bad piece zeroes the whole vector, so 1_x_3 is not read as (1, 0, 3), and an empty piece
    // between separators counts as bad. Too few pieces also give zero, but without a report.
    const struct {
        std::string m_angle;
        Vector3 m_vector;
        bool m_reported;
    } kAngles[] = {{"1_x_3", {}, true}, {"0_30_0", {0, 30, 0}, false},     {"1__3", {}, true}, {"1_2", {}, false},
                   {"", {}, false},     {"1.5_-2_0", {1.5f, -2, 0}, false}};
    std::string steps =
        "c0,c1,c2,c3,c4,c5,c6,c7,c8,c9,c10\n列0,列1,列2,列3,列4,列5,列6,列7,列8,列9,列10\n"
        "int,string,string,int,string,int,int,int,int,int,string\n";
    // All rows share key 5, so GetStep(5) returns them in file order and an index into kAngles is
    // also the row number in the message.
    for (const auto& each : kAngles)
        steps += "5,a,s,1,,0,0,0,0,0," + each.m_angle + "\n";
    test::LogCapture log;
    ASSERT_TRUE(Unpack({{eAC_CsvSkillShowStepCfg, steps}, {eAC_CsvEffectCfg, "Id,resId\n编号,资源\nint,int\n1,10\n"}}));

    const auto& read = registry.GetCsv<CsvSkillShowStepCfg>(eAC_CsvSkillShowStepCfg)->GetStep(5);
    ASSERT_EQ(read.size(), std::size(kAngles));
    for (size_t row = 0; row < read.size(); ++row) {
        EXPECT_EQ(read[row]->vAngle, kAngles[row].m_vector) << kAngles[row].m_angle;
        EXPECT_EQ(log.Count("第" + std::to_string(row) + "行第10列“" + kAngles[row].m_angle + "”"),
                  kAngles[row].m_reported ? 1 : 0)
            << kAngles[row].m_angle;
    }
    EXPECT_EQ(log.Count("CsvSkillShowStepCfg"), 2);
    ASSERT_NE(registry.GetCsv<CsvEffectCfg>(eAC_CsvEffectCfg)->GetData(1), nullptr) << "the table after it loads";
    EXPECT_EQ(registry.GetCsv<CsvEffectCfg>(eAC_CsvEffectCfg)->GetData(1)->resId, 10);
}

TEST(CsvMgr, NamesTablesInLowerCaseAndRegistersFreshTablesAtEachStart) {
    CsvMgr& registry = Registry();
    // Names are stored in lower case and the lookup does not fold its argument, so the capital G
    // finds nothing.
    EXPECT_EQ(registry.GetType("guide表"), eAC_CsvGuideCfg);
    EXPECT_EQ(registry.GetType("Guide表"), eAC_None);
    EXPECT_EQ(registry.GetName(eAC_CsvSceneCfg), "场景配置表");
    EXPECT_EQ(registry.GetName(eAC_PreLoad), "");

    ASSERT_TRUE(Unpack({{eAC_CsvPlayerCfg, kHeroes}}));
    // Starting again drops the loaded rows. The next unpacking reaches the new tables without
    // another SetCsvList.
    registry.Init();
    EXPECT_EQ(registry.m_mapCSV.size(), 41u);
    EXPECT_EQ(registry.GetCsv<CsvPlayerCfg>(eAC_CsvPlayerCfg)->GetData(31), nullptr);
    ASSERT_TRUE(Unpack({{eAC_CsvPlayerCfg, kHeroes}}));
    EXPECT_NE(registry.GetCsv<CsvPlayerCfg>(eAC_CsvPlayerCfg)->GetData(31), nullptr);

    registry.RemoveCSV(eAC_CsvPlayerCfg);
    // Despite its name, the call does not bring a removed table back.
    EXPECT_EQ(registry.GetOrCreateGetCsv(eAC_CsvPlayerCfg), nullptr);
    registry.Destroy();
    EXPECT_EQ(registry.GetType("csvmonstercfg"), eAC_None);
}

TEST(TablePacker, PacksAFolderOfTablesNamedByTheirRegisteredNamesOrKeys) {
    test::TempFolder folder;
    // The packer matches file names without regard to case, unlike GetType, and takes a number as
    // the table's key: 16 is the monster table. The text file is ignored, but a .csv with an
    // unknown name throws, so a misspelt table is not silently left out.
    files::Write(folder / "CSVPLAYERCFG.csv", kHeroes);
    files::Write(folder / "16.csv", kMonsters);
    files::Write(folder / "notes.txt", "not a table");
    EXPECT_EQ(packer::PackTableFolder(folder.Path()),
              packer::PackTables({{eAC_CsvMonsterCfg, kMonsters}, {eAC_CsvPlayerCfg, kHeroes}}));

    files::Write(folder / "nosuchtable.csv", kHeroes);
    EXPECT_THROW(packer::PackTableFolder(folder.Path()), Error);
}

}  // namespace
}  // namespace kavo::KavoGame
