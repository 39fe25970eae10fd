/*
 * Checks how seconds, frame counts and day spans are turned into text.
 */
#include <gtest/gtest.h>

#include "fight/core/c_global_common_mgr.h"

namespace kavo {
namespace {

TEST(FightTimeTexts, GiveTwoDigitFieldsForPositiveAndNegativeTimes) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Each field keeps its own sign: -65 splits into -1 and -5. Hours appear once reached, as for
    // 3725.
    for (const Case& c :
         {Case{59, "00:59"}, Case{3725, "01:02:05"}, Case{0, "00:00"}, Case{-5, "00:-05"}, Case{-65, "-01:-05"}})
        EXPECT_EQ(CGlobalCommonMgr::GetTimeStringFromSeconds(c.seconds), c.text) << c.seconds;
    // 1875 frames of 32 ms are 60 seconds.
    EXPECT_EQ(CGlobalCommonMgr::GetTimeStringFromFrameCount(1875), "01:00");
    EXPECT_EQ(CGlobalCommonMgr::Span2Str(86400 + 2 * 3600 + 3 * 60 + 4), "1天 02:03:04");
}

}  // namespace
}  // namespace kavo
