#include "base/files.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/settings.h"
#include "support/temp_folder.h"

namespace kavo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AFailedReplacementLeavesNothingBehind) {
    const test::TempFolder folder;
    folder.Write("taken/inner", "old");
    EXPECT_THROW(files::Replace(folder / "taken", "new"), FileError);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    EXPECT_EQ(files::Read(folder / "taken/inner"), "old");
}

TEST(Files, TwoProcessesReplacingOneFileEachLeaveAWholeCopy) {
    const test::TempFolder folder;
    const std::filesystem::path path = folder / "shared";
    const auto replace_often = [&](std::string_view contents) {
        for (int i = 0; i < 500; ++i)
            files::Replace(path, contents);
    };
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        try {
            replace_often("child");
        } catch (...) {
            std::_Exit(1);
        }
        std::_Exit(0);
    }
    EXPECT_NO_THROW(replace_often("parent"));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_THAT(files::Read(path), testing::AnyOf("child", "parent"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, ReportsAFullDiskAndRefusesAZeroByteInAName) {
    EXPECT_THAT([] { files::Write("/dev/full", "x"); }, ThrowsMessage<FileError>(HasSubstr("Disk full")));
    const test::TempFolder folder;
    EXPECT_FALSE(files::TryRead(folder.Write("a", "x").string() + std::string("\0b", 2)));
}

TEST(Settings, OverridesKeepTheNamesAndKindsOfTheDefaults) {
    const test::TempFolder folder;
    settings::Load(folder.Write("a.json", R"({"probe": {"size": 1, "name": "a", "on": false}})"));
    settings::Set("probe.name", "12");
    settings::Set("probe.on", "true");
    settings::Load(folder.Write("b.json", R"({"probe": {"size": 2}})"));
    EXPECT_EQ(settings::Text("probe.name"), "12");
    EXPECT_TRUE(settings::Flag("probe.on"));
    EXPECT_EQ(settings::Integer("probe.size"), 2);

    EXPECT_THROW(settings::Set("probe.other", "1"), ContentError);
    EXPECT_THROW(settings::Set("probe.size", "big"), ContentError);
    EXPECT_THAT([&] { settings::Load(folder.Write("c.json", R"({"probe": {"size": "x"}})")); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("c.json"), HasSubstr("probe.size"))));
}

}  // namespace
}  // namespace kavo
