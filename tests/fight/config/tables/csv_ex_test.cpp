/*
 * Checks reading a table from text, its typed getters, and the wrapper that loads a table once and
 * writes it back. A text needs three header lines, the column names, their titles and their types,
 * before any row. Structural faults make loading return false, mostly with a logged message, while
 * a getter never fails and falls back to a default. The expected log texts are part of the checks,
 * so changing a message in the reader breaks tests here.
 */
#include "fight/config/tables/csv_ex.h"

#include <gtest/gtest.h>

#include "base/enum_names.h"
#include "base/files.h"
#include "fight/config/tables/csv_ex_wrapper.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace kavo::KavoGame {
namespace {

constexpr std::string_view kHeader = "id,name,value\n编号,名字,数值\nint,string,float\n";

// East is set to 2, so South is 3 and the number 1 has no member.
KAVO_ENUM(Facing, North, East = 2, South);

struct Recorder final : CsvExWrapper {
    void _Load() override { ++m_loads; }
    int m_loads = 0;
};

TEST(CsvEx, StoresRowsWithAKeyUntilTheFirstEmptyLine) {
    CsvEx csv;
    // Mixes three line endings after a byte-order mark. Rows whose key is nothing or only spaces
    // are skipped without ending the table, while 0 and a tab count as keys. The kept rows are
    // therefore 1, 0 and the tab's, and the empty line hides row 7.
    const std::string text =
        "\xEF\xBB\xBFid,name,value\r\n编号,名字,数值\rint,string,float\n"
        "1,a,1.5\r\n,,\n   ,b,2\n0,,\n\t,c,3\n\n7,late,9\n";
    ASSERT_TRUE(csv.LoadText(text));
    ASSERT_EQ(csv.GetRows(), 3);
    EXPECT_EQ(csv.m_strArrEName, (std::vector<std::string>{"id", "name", "value"}));
    EXPECT_EQ(csv.m_IndexType, (std::vector<CsvEx::eTypes>{CsvEx::TypeInt, CsvEx::TypeString, CsvEx::Typefloat}));
    EXPECT_EQ(csv.m_dt[1], (std::vector<std::string>{"0", "", ""}));
    EXPECT_EQ(csv.GetData(2, 1), "c");

    CsvEx empty;
    // An empty line right after the header ends the table at once, which still counts as loaded.
    EXPECT_TRUE(empty.LoadText(std::string(kHeader) + "\n1,a,b\n"));
    EXPECT_EQ(empty.GetRows(), 0);
    EXPECT_FALSE(CsvEx().LoadText(""));
    EXPECT_FALSE(CsvEx().LoadText("id,name\n编号,名字\n"));
}

TEST(CsvEx, RefusesRepeatedColumnNames) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Columns are numbered from 0. A repeat is reported twice, once for the pair of columns and
    // once with the whole header line, and two nameless columns repeat each other as well.
    const std::vector<Case> cases = {
        {"id,name,id\na,b,c\nint,int,int\n", "第0列id和第2列id重复"},
        {"id,name,id\na,b,c\nint,int,int\n", "表头第一行重复！读取失败!id,name,id"},
        {"id,,\na,b,c\nint,int,int\n", "第1列和第2列重复"},
        {"id,name\n编号,编号\nint,int\n", "表头第二行重复！读取失败!编号,编号"},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        EXPECT_FALSE(CsvEx().LoadText(c.text)) << c.text;
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
    }
}

TEST(CsvEx, ComparesTheCellCountsOfMirroredRowsOnly) {
    // Row i is compared with row n-1-i. Widths 5, 3, 5 pass because the middle row meets only
    // itself; 5, 5, 4 below fail on rows 0 and 2. The header's three columns play no part.
    EXPECT_TRUE(CsvEx().LoadText(std::string(kHeader) + "1,2,3,4,5\n2,2,2\n3,2,3,4,5\n"));

    test::LogCapture log;
    CsvEx csv;
    EXPECT_FALSE(csv.LoadText(std::string(kHeader) + "1,2,3,4,5\n2,2,3,4,5\n3,2,3,4\n"));
    // The rows stay readable even though loading returned false.
    EXPECT_EQ(csv.GetRows(), 3);
    EXPECT_EQ(log.Lines(console::Level::Warning),
              (std::vector<std::string>{
                  "表格行数：3", "第0行：列数5，内容:1、2、3、4、5、", "行列不匹配，第2行：列数4，内容:3、2、3、4、",
                  "Csv文件检测到行列不匹配，检测是否使用了英文逗号','，如果使用了，请改成中文逗号'，'"}));
}

TEST(CsvEx, GettersReadCellsAndGiveTheirDefaultsOutsideOrOnBadText) {
    CsvEx csv;
    // Only the text 1 reads as true, not "true" or 42. Splitting drops empty pieces, so 1;;2;3
    // gives (1, 2, 3), while a piece that is no number counts as 0, so 3|x||4 gives (3, 0, 4).
    ASSERT_TRUE(csv.LoadText(std::string(kHeader) + "1, 42 ,true,-1,4.5,1;;2;3,3|x||4,1_0_0_1,1_0_x_1,1_0_0\n"));
    EXPECT_EQ(csv.GetIntData(0, 1), 42);
    EXPECT_EQ(csv.GetIntData(0, 4), 0);
    EXPECT_EQ(csv.GetUIntData(0, 0), 1u);
    EXPECT_EQ(csv.GetUIntData(0, 3), 0u);
    EXPECT_FLOAT_EQ(csv.GetFloatData(0, 4), 4.5f);
    EXPECT_TRUE(csv.GetBoolData(0, 0));
    EXPECT_FALSE(csv.GetBoolData(0, 2));
    EXPECT_FALSE(csv.GetBoolData(0, 1));
    EXPECT_EQ(csv.GetVector3Data(0, 5, ';'), Vector3(1, 2, 3));
    EXPECT_EQ(csv.GetVector3Data(0, 9, '_'), Vector3(1, 0, 0));
    EXPECT_EQ(csv.GetVector3Data(0, 6, '|'), Vector3(3, 0, 4));
    EXPECT_EQ(csv.GetVector3Data(0, 4, ';'), Vector3(0, 0, 0));
    EXPECT_EQ(csv.GetIntArrayData(0, 6, '|'), (std::vector<int32_t>{3, 0, 4}));
    EXPECT_EQ(csv.GetColorData(0, 7), (Color{1, 0, 0, 1}));
    {
        // A colour needs four pieces. Three give black silently; four with one that is no number
        // give black and a warning.
        test::LogCapture log;
        EXPECT_EQ(csv.GetColorData(0, 9), kBlack);
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(csv.GetColorData(0, 8), kBlack);
        EXPECT_EQ(log.Lines(console::Level::Warning).size(), 1u);
    }

    // The row has cells 0 to 9 and is the only one, so column 10 and row 1 are the first positions
    // outside.
    EXPECT_EQ(csv.GetData(0, 10), "");
    EXPECT_EQ(csv.GetData(1, 0), "");
    EXPECT_EQ(csv.GetIntData(5, 1), 0);
    EXPECT_TRUE(csv.GetIntArrayData(0, 10, '|').empty());
    EXPECT_EQ(csv.GetColorData(3, 3), kBlack);

    CsvEx kinds;
    ASSERT_TRUE(kinds.LoadText(std::string(kHeader) + "East,3,south\n"));
    EXPECT_EQ(kinds.GetEnumData<Facing>(0, 0), Facing::East) << "a member's name";
    EXPECT_EQ(kinds.GetEnumData<Facing>(0, 1), Facing::South) << "or its number";
    EXPECT_EQ(kinds.GetEnumData<Facing>(0, 2), Facing::North) << "names are case-sensitive";
    EXPECT_EQ(kinds.GetEnumData<Facing>(4, 0), Facing::North);
}

TEST(CsvExWrapper, LoadsOnceAndTriesAgainAfterAFailure) {
    Recorder table;
    EXPECT_FALSE(table.Load(BytesView("id,id\n")));
    EXPECT_FALSE(table.m_bLoaded);
    EXPECT_EQ(table.m_loads, 0);

    EXPECT_TRUE(table.Load(BytesView(std::string(kHeader) + "1,a,1\n")));
    // The table is already loaded, so this returns true without reading the new text: the row
    // count stays 1 and the cell stays "a".
    EXPECT_TRUE(table.Load(BytesView(std::string(kHeader) + "2,b,2\n3,c,3\n")));
    EXPECT_EQ(table.m_loads, 1);
    EXPECT_EQ(table.GetFileNums(), 1);
    EXPECT_EQ(table.m_csv.GetData(0, 1), "a");
}

TEST(CsvExWrapper, WritesRowsAsWideAsTheFirstWithNoLineEndAfterTheLast) {
    struct Keep final : CsvExWrapper {
        void _Save() override {}
    };
    test::TempFolder folder;
    Keep table;
    table.SetTitle({"编号", "名字", "数值"}, {"id", "name", "value"},
                   {CsvEx::TypeInt, CsvEx::TypeString, CsvEx::Typefloat});
    // The short row is padded to three cells, the one with a blank key is left out, and the extra
    // fourth cell is dropped.
    table.m_csv.m_dt = {{"1", "a", "1"}, {"2", "b"}, {" ", "skipped", "x"}, {"3", "c", "3", "extra"}};
    // The flag lets Save create the missing folder "out"; with false, as in the next test, Save
    // fails and creates nothing.
    ASSERT_TRUE(table.Save(folder / "out" / "t.csv", true));
    EXPECT_EQ(files::Read(folder / "out" / "t.csv"), std::string(kHeader) + "1,a,1\n2,b,\n3,c,3");
}

TEST(CsvExWrapper, SaveFailsWhenThereIsNoPathOrTheFileCannotBeWritten) {
    test::TempFolder folder;
    Recorder table;
    test::LogCapture log;
    EXPECT_FALSE(table.Save("", false));
    EXPECT_TRUE(log.Contains("[E]CSV_Save::请传入保存路径，因为运行时load方式为 bytes"));

    EXPECT_FALSE(table.Save(folder / "missing" / "t.csv", false));
    EXPECT_TRUE(log.Contains("Cann't Open csv  errinfo="));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(CsvExWrapper, SemicolonsStandForCommas) {
    // The bytes are the full-width semicolon in UTF-8. The literal is split so that the "c" is not
    // read as another hex digit of the escape. Saving writes only the plain semicolon.
    EXPECT_EQ(CsvExWrapper::LoadStringWithComma("a;b\xEF\xBC\x9B"
                                                "c"),
              "a,b,c");
    EXPECT_EQ(CsvExWrapper::SaveStringWithComma("a,b"), "a;b");
}

}  // namespace
}  // namespace kavo::KavoGame
