/*
 * Checks how the console limits what it writes, reading the output back through a LogCapture that
 * each test sets up before logging. Repeats are counted per text and level, without the stamp, and
 * are thinned to the first ten and then powers of ten. Overlong messages are cut between
 * characters, with a note of the number of bytes dropped.
 */
#include "base/console.h"

#include <gtest/gtest.h>

#include "base/log_text.h"
#include "support/log_capture.h"

namespace kavo {
namespace {

TEST(Console, AFloodOfOneLineIsWrittenTenTimesAndThenAtPowersOfTenWithItsCount) {
    test::LogCapture log;
    // The alternating line shows that repeats need not be consecutive: "odd" and "even" each occur
    // 50000 times in between.
    for (int i = 0; i < 100000; ++i) {
        console::LogError("the same line");
        console::LogError(i % 2 ? "odd" : "even");
    }
    console::LogWarning("the same line");
    const std::vector<std::string> lines = log.Lines();
    // Ten plain lines, four at 100, 1000, 10000 and 100000, and one for the warning, which has a
    // count of its own.
    EXPECT_EQ(log.Count("the same line"), 10 + 4 + 1);
    EXPECT_EQ(log.Count("odd"), 10 + 3);
    EXPECT_TRUE(log.Contains("the same line (repeated 100 times)"));
    EXPECT_TRUE(log.Contains("the same line (repeated 100000 times)"));
    EXPECT_TRUE(log.Contains("odd (repeated 10000 times)"));
    EXPECT_EQ(lines.back(), "the same line") << "another level is another line";
}

TEST(Console, LinesThatDifferAreAllWritten) {
    test::LogCapture log;
    for (int i = 0; i < 1000; ++i)
        console::Log("line " + std::to_string(i));
    EXPECT_EQ(log.Lines().size(), 1000u);
}

TEST(LogText, CutsToALengthBetweenCharactersAndSaysHowMuchWasCut) {
    // A cut that would split a character moves back to its start. In the third case byte 2 is the
    // middle of a two-byte character, so one byte stays and three of the four go.
    const std::pair<std::pair<std::string_view, size_t>, std::string_view> cases[] = {
        {{"short", 5}, "short"},
        {{"abcdef", 3}, "abc... (3 bytes cut)"},
        {{"a\xC3\xA9z", 2}, "a... (3 bytes cut)"},
        {{"ab\xF0\x9F\x98\x80", 5}, "ab... (4 bytes cut)"},
        // Not UTF-8: the cut moves back no further than a character could reach.
        {{"\x80\x80\x80\x80\x80\x80", 5}, "\x80\x80... (4 bytes cut)"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(CutToLength(input.first, input.second), expected) << input.first;
}

TEST(Console, LinesThatDifferOnlyInTheirStampAreRepeats) {
    test::LogCapture log;
    for (int i = 0; i < 200; ++i)
        console::WriteStamped(console::Level::Error, std::to_string(i) + ">", "stamped");
    // 200 repeats give the first ten and the one at 100, which carries the stamp current at that
    // moment, 99.
    EXPECT_EQ(log.Count("stamped"), 10 + 1);
    EXPECT_TRUE(log.Contains("0>stamped"));
    EXPECT_TRUE(log.Contains("99>stamped (repeated 100 times)"));
}

TEST(Console, AMessageLongerThanTheBoundIsCutWithANoteOfWhatWasLeftOut) {
    test::LogCapture log;
    console::WriteStamped(console::Level::Info, "1.5>", std::string(1024 * 1024, 'x'));
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines.front();
    // The run of x starts right after the four characters of the stamp, so the stamp does not use
    // up the bound: 1048576 - 983040 leaves 65536 bytes of message.
    EXPECT_EQ(line.find(std::string(kLongestMessage, 'x')), 4u);
    EXPECT_TRUE(line.ends_with("x... (983040 bytes cut)")) << line.substr(line.size() - 40);
}

}  // namespace
}  // namespace kavo
