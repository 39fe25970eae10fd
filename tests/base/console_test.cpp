#include "base/console.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace kavo {
namespace {

TEST(Console, AFloodOfOneLineIsWrittenTenTimesAndThenAtPowersOfTenWithItsCount) {
    test::LogCapture log;
    for (int i = 0; i < 100000; ++i) {
        console::LogError("the same line");
        console::LogError(i % 2 ? "odd" : "even");
    }
    console::LogWarning("the same line");
    const std::vector<std::string> lines = log.Lines();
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

}  // namespace
}  // namespace kavo
