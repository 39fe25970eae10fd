/*
 * Tests small engine services that stand on their own: the fixed time step, curves, random
 * integers, stored preferences and the device identifier. The first three are plain calculations
 * and need no fixture. The stored values use the fixture's data folder, either reading back what
 * another process wrote or starting from a file placed there beforehand.
 */
#include <limits>

#include "platform/engine/clock.h"
#include "platform/engine/curve.h"
#include "platform/engine/device.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"
#include "platform/engine/record.h"
#include "support/engine_test.h"

namespace kavo::engine {
namespace {

TEST(Clock, TheFixedStepRefusesAStepThatIsNotAPositiveFiniteNumber) {
    Time::SetFixedDeltaTime(0.02f);
    // NaN compares false with everything, so a test for step <= 0 would not catch it. The last
    // check shows that a refused step leaves 0.02 in place.
    for (float step : {0.0f, -0.032f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_THROW(Time::SetFixedDeltaTime(step), RangeError) << step;
    EXPECT_EQ(Time::FixedDeltaTime(), 0.02f);
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    const auto curve = FromJson<Curve>(R"({"keys": [{"time": 1, "value": 2, "out": 4}, {"time": 3, "value": 6}]})");
    EXPECT_EQ(curve.Evaluate(-5), 2);
    // Halfway between the keys a cubic Hermite curve gives the mean of the values, (2 + 6) / 2 =
    // 4, plus an eighth of the span times the difference of the tangents, 2 * (4 - 0) / 8 = 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 5);
    EXPECT_EQ(curve.Evaluate(9), 6);
    EXPECT_FLOAT_EQ(Curve::Linear(0, 0, 4, 2).Evaluate(1), 0.5f);
}

TEST(Random, IntegersExcludeTheUpperBoundAndRepeatForASeed) {
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int32_t> values(200);
        std::ranges::generate(values, [] { return Random::Range(-1, 2); });
        return values;
    };
    const std::vector<int32_t> values = draw();
    EXPECT_EQ(values, draw());
    EXPECT_THAT(std::set(values.begin(), values.end()), testing::ElementsAre(-1, 0, 1));
    // An empty range returns its bound instead of failing.
    EXPECT_EQ(Random::Range(3, 3), 3);
    // The width of this range does not fit in an int32_t, so computing it in that type would
    // overflow.
    EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

using StoredData = test::EngineTest;

TEST_F(StoredData, PreferencesSurviveAKill) {
    const auto write_and_die = [] {
        Preferences::SetInt("level", 3);
        // The string set next under the same key has to replace this integer, so GetInt later
        // falls back to -1.
        Preferences::SetInt("name", 1);
        Preferences::SetString("name", "城\n\"");
        Preferences::SetFloat("volume", 0.1f);
        // JSON has no NaN. Storing one must not make the other entries unreadable.
        Preferences::SetFloat("broken", NAN);
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
        raise(SIGKILL);
    };
    // The writes happen in a child process, and SIGKILL leaves it no chance to flush or run
    // destructors. What the parent reads was therefore stored by the setters themselves.
    EXPECT_EXIT(write_and_die(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "城\n\"");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StoredData, DamagedPreferencesStartEmpty) {
    // The text breaks off in the middle of an object. Reading it must not throw; the store counts
    // as empty and the log names the file.
    m_data.Write("preferences.json", "{\"integers\": {\"level\": ");
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_TRUE(m_log.Contains("preferences.json"));
}

TEST_F(StoredData, TheDeviceKeepsItsIdentifier) {
    m_data.Write("device_id", std::string(32, 'a'));
    EXPECT_EQ(Device::UniqueIdentifier(), std::string(32, 'a'));
}

}  // namespace
}  // namespace kavo::engine
