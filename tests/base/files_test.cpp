#include "base/files.h"

#include <gmock/gmock.h>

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
