/*
 * Checks the file helpers of CFileUtil, QZFileUtil and Coder, called from C++ and from Lua. The
 * tests work mainly on files under m_data and judge a call by its result, by the lines in m_log
 * and by the announcements that the fixture's listeners put into m_messages. A save that fails on
 * another thread is announced at the next Step, so it matters whether a check comes before or
 * after that Step.
 */
#include <thread>

#include "core/bus/msg_manager.h"
#include "core/config/c_file_util.h"
#include "core/config/qz_file_util.h"
#include "game_support/game_test.h"
#include "platform/engine/dispatcher.h"

namespace kavo {
namespace {

using testing::ElementsAre;

class Files : public test::GameTest {
protected:
    Files() {
        // The key is a std::string of its own and is captured by value, since the listeners run
        // after the loop variable has gone.
        for (const std::string key : {"system:action_disk_full", "system:file_unauthorized_error"})
            MsgManager::AddListener(key, [this, key] {
                EXPECT_TRUE(engine::Dispatcher::IsMainThread());
                m_messages.push_back(key);
            });
        Lua().SetGlobal("dir", m_data.Path().native());
    }

    std::vector<std::string> m_messages;
};

TEST_F(Files, TextSavesAddALineBreakAndReadsDropAByteOrderMark) {
    const std::string path = m_data / "a.txt";
    EXPECT_EQ(CFileUtil::SaveFile(path, "one"), 0);
    CFileUtil::AppendFileSameLine(path, "t");
    CFileUtil::AppendFile(path, "wo");
    EXPECT_EQ(CFileUtil::LoadFile(path), "one\ntwo\n");

    // The explicit length of 4 keeps the zero byte in the UTF-16 texts, where a plain literal
    // would be cut off. é is U+00E9, stored low byte first in one and high byte first in the
    // other.
    for (const Bytes& stored : {Bytes("\xEF\xBB\xBFé"), Bytes("\xFF\xFE\xE9\0", 4), Bytes("\xFE\xFF\0\xE9", 4)})
        EXPECT_EQ(CFileUtil::LoadFile(m_data.Write("marked", stored)), "é");
}

TEST_F(Files, AFullDiskIsAnnouncedOnTheMainThread) {
    // Writes to /dev/full fail on Linux as on a full disk. The join ends the save before the
    // check, so an empty m_messages shows that the announcement waits for the main thread and is
    // not merely late.
    std::jthread([] { EXPECT_EQ(CFileUtil::SaveFile("/dev/full", "text"), -1); }).join();
    EXPECT_TRUE(m_messages.empty());
    Step();
    // On the main thread no Step is needed: the second message is there as soon as the call
    // returns.
    EXPECT_FALSE(CFileUtil::SaveObject("bytes", "/dev/full"));
    EXPECT_THAT(m_messages, ElementsAre("system:action_disk_full", "system:action_disk_full"));
}

TEST_F(Files, OfOtherErrorsOnlyARefusedAccessIsAnnounced) {
    EXPECT_EQ(CFileUtil::LoadFile(m_data / "missing"), "");
    // The message text does not count: an Error that says "Disk full" gives -1 without an
    // announcement, while the error code permission_denied brings one.
    EXPECT_EQ(CFileUtil::FileAction([] { throw Error("Disk full"); }), -1);
    CFileUtil::FileAction(
        [] { throw std::filesystem::filesystem_error("", std::make_error_code(std::errc::permission_denied)); });
    EXPECT_THAT(m_messages, ElementsAre("system:file_unauthorized_error"));
}

TEST_F(Files, AFailedByteSaveLeavesNoFile) {
    const std::string path = m_data.Write("a", "old");
    // Three bytes are asked for from a text of two, so the save fails. The old content is not kept
    // either: the path reads as missing afterwards.
    EXPECT_FALSE(CFileUtil::SaveObject("ab", 3, path));
    EXPECT_TRUE(m_log.Contains("SAVE_FILE_FAIL:["));
    EXPECT_EQ(CFileUtil::LoadObject(path), std::nullopt);
}

TEST_F(Files, SavingNoBytesDeletesTheFileAndAFolderThatExistsIsCreatedAgainWithoutError) {
    const std::string path = m_data.Write("a", "old");
    EXPECT_TRUE(CFileUtil::SaveObject(std::nullopt, path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(CFileUtil::LoadObject(path), std::nullopt);
    EXPECT_EQ(CFileUtil::CreateDirectory(m_data.Path().native()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(m_data.Path()));
    EXPECT_THAT(m_log.Errors(), ElementsAre());
    EXPECT_TRUE(m_messages.empty());
}

TEST(FileTexts, LoseTheirTrailingNonLettersOrAllButTheirLastSegment) {
    const std::pair<std::string_view, std::string_view> symbols[] = {
        {"abc12;", "abc"}, {"123", ""}, {"", ""}, {"a1b", "a1b"}};
    for (const auto& [text, stripped] : symbols)
        EXPECT_EQ(CFileUtil::SkipLastSymble(text), stripped) << text;
    EXPECT_EQ(CFileUtil::GetSubPath("ui/scene/map", "/"), "map");
    EXPECT_EQ(CFileUtil::GetSubPath("map", "/"), "map");
    EXPECT_EQ(CFileUtil::GetSubPath("a::b", "::"), ":b") << "one character past where the separator begins";
}

TEST_F(Files, PackedAddressesAreTriedThreeTimes) {
    EXPECT_EQ(CFileUtil::LoadObject("jar:file://" + m_data.Write("a", "bytes").native()), "bytes");
    EXPECT_EQ(m_log.Count("[FILE Content]5"), 1);
    EXPECT_EQ(CFileUtil::LoadObject("jar:file:///missing"), std::nullopt);
    EXPECT_EQ(m_log.Count("[WWW Error]read streaming file error!  "), 3);
}

TEST_F(Files, RepeatedLinesAreReportedOnce) {
    // The entry known counts as seen before the file is read, so the first line is already a
    // repeat, and it matches without its carriage return. The line new occurs three times and is
    // logged once; the line once is not logged.
    OrderedMap<std::string, std::string> seen{{"known", "known"}};
    CFileUtil::ReadFileInLine(m_data.Write("a", "known\r\nnew\n\nonce\nnew\nnew\n"), seen);
    EXPECT_THAT(m_log.Lines(), ElementsAre("[]:known", "[]:new"));
}

TEST_F(Files, AnUnreadableFileIsNotAMissingOne) {
    // A regular file that no user can read from its start.
    const std::string unreadable = "/proc/self/mem";
    std::string text;
    EXPECT_EQ(QZFileUtil::LoadEncryptString(unreadable, text), -1);
    EXPECT_EQ(QZFileUtil::LoadStreamingAssetsString(unreadable, text), -1);
    EXPECT_EQ(QZFileUtil::LoadEncryptString(m_data / "missing", text), 0);
    EXPECT_EQ(QZFileUtil::LoadStreamingAssetsString(m_data / "missing", text), 0);
}

TEST_F(Files, ScriptsGetACodeAndThenTheText) {
    // Lua gets the out parameter as a second result, whether nil is passed for it or it is left
    // out. Text that was not encrypted gives -1 but is still returned, with the line break that
    // SaveString added.
    RunLua(R"(
        local path = dir .. "/secret"
        assert(QZFileUtil.SaveEncryptString("héllo", path) == 0)
        local code, text = QZFileUtil.LoadEncryptString(path, nil)
        assert(code == 0 and text == "héllo")

        QZFileUtil.SaveString(path, "plain!")
        code, text = QZFileUtil.LoadEncryptString(path)
        assert(code == -1 and text == "plain!\n")

        assert(QZFileUtil.SaveEncryptString("x", dir .. "/no/folder") == -1)
        assert(QZFileUtil.SaveBytes(path, "\0\255") == 0 and QZFileUtil.LoadBytes(path) == "\0\255")
        assert(QZFileUtil.DeleteFile(path) == 0 and QZFileUtil.DeleteFile(path) == 0)
        assert(QZFileUtil.LoadBytes(path) == nil)
        assert(QZFileUtil.FileAction(function() error("no") end) == -1)
    )");
}

TEST_F(Files, TheCoderTakesBytesOrAPathAndTracksItsErrors) {
    m_data.Write("a.zip", CFileUtil::CompressBytes("abc"));
    // GzipRead and ZipRead take the data itself or a path. With nil for the out parameter they
    // return a flag and the text; GzipRead without it returns just the text, or nil on failure.
    // Each of the four bad inputs tracks one message.
    RunLua(R"(
        assert(Coder.SetBytes("abc") ~= "abc" and Coder.SetBytes(Coder.SetBytes("abc")) == "abc")
        local ok, data = Coder.GzipWrite("abc", nil)
        assert(ok and Coder.GzipRead(data) == "abc")
        assert(Coder.GzipWrite("in a file", dir .. "/a.gz"))
        assert(select(2, Coder.GzipRead(dir .. "/a.gz", nil)) == "in a file")
        assert(select(2, Coder.ZipRead(dir .. "/a.zip", nil)) == "abc")
        local zip = QZFileUtil.LoadBytes(dir .. "/a.zip")
        local zipped, unzipped = Coder.ZipRead(zip, nil)
        assert(zipped and unzipped == "abc")
        local gunzipped, text = Coder.GzipRead(data, nil)
        assert(gunzipped and text == "abc")

        local texts = {}
        Coder.OnLogTrack = function(_, text) texts[#texts + 1] = text end
        assert(Coder.GzipRead("not gzip") == nil)
        assert(Coder.ZipRead(dir .. "/a.gz", nil) == false)
        assert(Coder.GzipRead("\31\139 damaged", nil) == false)
        assert(Coder.ZipRead("PK\3\4 damaged", nil) == false)
        assert(texts[1] == "[Coder.GzipRead]Decompress by bytes error" and #texts == 4)
        assert(texts[3] == "[Coder.GzipRead]Decompress by bytes error")
        assert(texts[4] == "[CFileUtil.DecompressBytesByZipInternal]Decompress Error")
    )");
}

}  // namespace
}  // namespace kavo
