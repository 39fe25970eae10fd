/*
 * Tests helpers that turn times, numbers, node names and device details into text or classes,
 * mostly through tables of input and expected result. The plain tests need no set-up, while the
 * UtilDevice ones run in the game fixture and describe a made-up device through settings. Many
 * rows sit right at a limit, so a comparison changed from less to less-or-equal shows up as a
 * failed row.
 */
#include "core/util/util_text.h"

#include <set>

#include "base/settings.h"
#include "core/config/const.h"
#include "core/config/device.h"
#include "core/config/util_device.h"
#include "core/time/util_time.h"
#include "game_support/game_test.h"
#include "platform/engine/device.h"

namespace kavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(UtilTime, WritesDurationsAndDates) {
    // Negative spans count as zero. SecToHMS lets hours grow past a day, 360000 s being 100 hours,
    // whereas SecToDHMS splits days off and leaves out hours that are zero: 86400 gives 1d 00:00.
    // The dates are in UTC, where 1700000000 is 22:13.
    const std::pair<std::string, const char*> cases[] = {
        {Util::TimeFormat(9), "09"},
        {Util::TimeFormat(10), "10"},
        {Util::SecToHMS(3661), "01:01:01"},
        {Util::SecToHMS(360000), "100:00:00"},
        {Util::SecToHMS(-10), "00:00:00"},
        {Util::SecToHM(3661), "01:01"},
        {Util::SecToDHMS(59), "00:59"},
        {Util::SecToDHMS(90061), "1d 01:01:01"},
        {Util::SecToDHMS(86400), "1d 00:00"},
        {Util::SecToString(86401), "1d1s"},
        {Util::SecToString(3661), "1h1m1s"},
        {Util::SecToString(-1), "0s"},
        {Util::GetMonthDayTimeTelve(1700000000), "Nov 14,10:13 PM"},
        {Util::GetTimeString(1700000000), "November 14,22:13 PM"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(UtilText, ShortensLargeNumbers) {
    // Negative numbers pass unshortened, and zero decimals means no rounding at all. 999999 rounds
    // up within its unit to 1000k, while 999999999999 becomes 1t. The largest values stop at
    // 999.99t.
    const std::tuple<int64_t, int32_t, const char*> cases[] = {
        {-5000, 2, "-5000"},     {999, 2, "999"},         {1500, 2, "1.5k"},
        {999999, 2, "1000k"},    {1234567, 2, "1.23m"},   {1234567, 0, "1.234567m"},
        {2500000000, 2, "2.5b"}, {999999999999, 2, "1t"}, {INT64_MAX, 2, "999.99t"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(Util::LongValueToString(value, decimals), text);
}

TEST(UtilText, GroupsDigitsRoundsToEvenAndNamesLanguages) {
    // INT64_MIN has no positive counterpart in 64 bits, so grouping cannot simply negate the
    // number first.
    const std::pair<int64_t, const char*> grouped[] = {{0, "0"},          {999, "999"},
                                                       {1000, "1,000"},   {1234567, "1,234,567"},
                                                       {-1234, "-1,234"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& [value, text] : grouped)
        EXPECT_EQ(Util::LongValueToCommaString(value), text);

    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
    EXPECT_EQ(Util::Round({0.5f, 1.5f, -2.5f}), glm::vec3(0, 2, -2));
    // With no values the result is the one any value would beat, so it must not be taken for a
    // real maximum.
    EXPECT_EQ(Util::Max({}), INT64_MIN);
    EXPECT_EQ(Util::Min({}), INT64_MAX);
    EXPECT_EQ(Util::Max({-3, 7, 2}), 7);

    // Ids on either side of the known range, here -1 and 21, fall back to english.
    const std::pair<int32_t, const char*> languages[] = {
        {0, "english"}, {-1, "english"}, {21, "english"}, {3, "portugal"}, {7, "traditional_chinese"}, {20, "czech"}};
    for (const auto& [id, name] : languages)
        EXPECT_EQ(Util::GetCurLanguageString(id), name);
}

TEST(UtilText, ReadsTheParametersOfANodeName) {
    // AddParam(3) puts [3] in front of the name. The empty pair gives no parameter, and the stray
    // closing bracket and the unclosed opening one are ignored.
    EXPECT_THAT(Util::GetParamList(Util::AddParam(3) + "cell[][a]]x["), ElementsAre("3", "a"));
    EXPECT_THAT(Util::GetParamList("cell[1"), IsEmpty());
    // A parameter runs from an opening bracket to the next closing one, so another opening bracket
    // in between belongs to its text.
    EXPECT_THAT(Util::GetParamList(Util::AddParam("a[b") + "[[c]]item"), ElementsAre("a[b", "[c"));
    // The id is taken from the second parameter and is larger than 32 bits can hold.
    EXPECT_EQ(Util::GetIapProjectIdByItemName("[x][5000000000]item"), 5000000000);
    EXPECT_EQ(Util::GetIapInstantIdByItemName("[x][5000000000]item"), 0);
}

TEST(UtilText, ARandomRangeIncludesBothEnds) {
    // The second range ends at INT32_MAX, where adding one to make the upper end inclusive would
    // overflow.
    for (const int32_t low : {1, INT32_MAX - 1}) {
        std::set<int32_t> seen;
        // With two equally likely values, 200 draws miss one of them with a chance of about 2 to
        // the power of -199.
        for (int i = 0; i < 200; ++i)
            seen.insert(Util::RandomRange(low, low + 1));
        EXPECT_THAT(seen, ElementsAre(low, low + 1));
    }
}

using UtilDevice = test::GameTest;

TEST_F(UtilDevice, MakesTheSystemsTextsSafeForAnAddress) {
    settings::Set("device.model", "iPhone10 X&Y,3");
    settings::Set("device.operating_system", "");
    // The model is cut at the comma, its space becomes an underscore and the ampersand is
    // percent-encoded.
    EXPECT_EQ(Util::GetDevice(), "iPhone10_X%26Y");
    EXPECT_EQ(Util::GetOS(), "none");

    settings::Set("device.model", "iPad7,5");
    iOSDeviceType kind{};
    int32_t generation = 0;
    // The generation is the number before the comma, so iPad7,5 gives 7.
    EXPECT_TRUE(Util::GetiOSDeviceType(kind, generation));
    EXPECT_EQ(std::pair(kind, generation), std::pair(iOSDeviceType::iPad, 7));
    // The device text is kept from the first call and ignores the new model, which
    // GetiOSDeviceType did read.
    EXPECT_EQ(Util::GetDevice(), "iPhone10_X%26Y");
}

TEST_F(UtilDevice, AHalfwaySquareScreenIsATabletOnlyWhereTheBuildAllows) {
    engine::Screen::SetResolution(1000, 1500);
    EXPECT_FALSE(Util::IsIpad());
    Const::State().IS_IPAD = true;
    EXPECT_TRUE(Util::IsIpad());
}

TEST_F(UtilDevice, EveryDeviceIsInExactlyOneClass) {
    // One weak value is enough for low: at most 1500 MHz, at most 2000 MB of memory or under 1024
    // MB for graphics. High needs more than 2200 MHz and more than 3000 MB with no weak value; the
    // rest is medium. Each row puts at least one value at such a limit.
    const std::tuple<const char*, const char*, const char*, char> devices[] = {
        {"1501", "2001", "1024", 'm'}, {"1500", "9000", "9000", 'l'}, {"9000", "2000", "9000", 'l'},
        {"9000", "9000", "1023", 'l'}, {"2201", "3001", "1024", 'h'}, {"2200", "9000", "9000", 'm'},
        {"9000", "3000", "9000", 'm'}};
    for (const auto& [mhz, memory, graphics_memory, expected] : devices) {
        settings::Set("device.cpu_mhz", mhz);
        settings::Set("device.memory_mb", memory);
        settings::Set("device.graphics_memory_mb", graphics_memory);
        // All three answers are compared together, so a device that falls into two classes, or
        // into none, fails.
        EXPECT_THAT(
            (std::array{QZUtil::IsLowProfileDevice(), QZUtil::IsMediumProfileDevice(), QZUtil::IsHighProfileDevice()}),
            ElementsAre(expected == 'l', expected == 'm', expected == 'h'))
            << mhz << " " << memory << " " << graphics_memory;
    }
}

}  // namespace
}  // namespace kavo
