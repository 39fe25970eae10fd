/*
 * Tests file replacement and reading against a real temporary folder, and the settings that are
 * loaded from JSON files. Replacement must be all or nothing: a reader finds one whole version,
 * and no helper file stays behind, even when it fails or two processes compete. For settings, the
 * first load that names a key fixes its kind, and later loads and Set calls may only change the
 * value.
 */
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
    // A folder that is not empty cannot be replaced by a file, which forces the failure.
    folder.Write("taken/inner", "old");
    EXPECT_THROW(files::Replace(folder / "taken", "new"), FileError);
    // One entry, the folder itself, means that no temporary file was left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    EXPECT_EQ(files::Read(folder / "taken/inner"), "old");
}

TEST(Files, TwoProcessesReplacingOneFileEachLeaveAWholeCopy) {
    const test::TempFolder folder;
    const std::filesystem::path path = folder / "shared";
    // Large enough that the two writes overlap. Each round, a child forked from the same state of the process and
    // its parent start together.
    const std::string by_child(4 * 1024 * 1024, 'c');
    const std::string by_parent(4 * 1024 * 1024, 'p');
    for (int round = 0; round < 10; ++round) {
        // The pipe is a starting gate: the child blocks in read until the parent sends a byte.
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(start[1]);
            char go = 0;
            // Exit codes tell the failures apart: 2 for a gate that did not open, 1 for a
            // replacement that threw.
            int code = ::read(start[0], &go, 1) == 1 ? 0 : 2;
            try {
                files::Replace(path, by_child);
            } catch (...) {
                code = 1;
            }
            // Leaves at once, so the child does not run the test framework's remaining tests or
            // the exit handlers it inherited.
            std::_Exit(code);
        }
        ::close(start[0]);
        EXPECT_EQ(::write(start[1], "g", 1), 1);
        ::close(start[1]);
        EXPECT_NO_THROW(files::Replace(path, by_parent)) << "round " << round;
        int status = 0;
        // Both replacements must be over before the file is read and the folder counted.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        const Bytes left = files::Read(path);
        ASSERT_TRUE(left == by_child || left == by_parent) << "a copy of " << left.size() << " bytes";
        ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}

TEST(Files, ReportsAFullDiskAndRefusesAZeroByteInAName) {
    // On Linux, writing to /dev/full fails as if no space were left.
    EXPECT_THAT([] { files::Write("/dev/full", "x"); }, ThrowsMessage<FileError>(HasSubstr("Disk full")));
    const test::TempFolder folder;
    // Passed on as a C string, this name would end at the zero byte and open the existing file
    // "a".
    EXPECT_FALSE(files::TryRead(folder.Write("a", "x").string() + std::string("\0b", 2)));
}

TEST(Settings, OverridesKeepTheNamesAndKindsOfTheDefaults) {
    const test::TempFolder folder;
    settings::Load(folder.Write("a.json", R"({"probe": {"size": 1, "name": "a", "on": false}})"));
    settings::Set("probe.name", "12");
    settings::Set("probe.on", "true");
    // This file names only size, so the values set for name and on must survive it.
    settings::Load(folder.Write("b.json", R"({"probe": {"size": 2}})"));
    // The default is a string, so "12" stays text and is not turned into a number.
    EXPECT_EQ(settings::Text("probe.name"), "12");
    EXPECT_TRUE(settings::Flag("probe.on"));
    EXPECT_EQ(settings::Integer("probe.size"), 2);

    EXPECT_THROW(settings::Set("probe.other", "1"), ContentError);
    EXPECT_THROW(settings::Set("probe.size", "big"), ContentError);
    // The message must name both the file and the setting, so that a bad file can be found.
    EXPECT_THAT([&] { settings::Load(folder.Write("c.json", R"({"probe": {"size": "x"}})")); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("c.json"), HasSubstr("probe.size"))));
}

}  // namespace
}  // namespace kavo
