/*
 * Checks the wrappers for enciphering and unzipping with the switch off, and their limits on
 * length. Failure shows as a negative code, or as an empty text from the string functions.
 */
#include "core/config/external_lib.h"

#include <gtest/gtest.h>

#include "base/zip.h"
#include "core/config/const.h"
#include "support/temp_folder.h"

namespace kavo::ExternalLib {
namespace {

TEST(ExternalLib, StringsAreEncipheredEvenWhenTheSwitchIsOff) {
    Const::WITH_ENCRYPT = false;
    const std::string sealed = EncryptString("héllo");
    EXPECT_EQ(sealed.find("llo"), std::string::npos);
    EXPECT_EQ(DecryptString(sealed + "\n"), "héllo");
}

TEST(ExternalLib, AFailedStringOperationGivesNoText) {
    EXPECT_EQ(DecryptString(EncryptString("earlier").substr(4)), "");
    EXPECT_EQ(EncryptString(""), "");

    // The buffers are sized at first use, whenever and by whichever caller that was, and keep that size.
    const auto fits = [](size_t length) { return !EncryptString(std::string(length, 'x')).empty(); };
    // Adds falling powers of two as long as the sum still fits. With a limit of 10 it would take
    // 8, refuse 12, take 10 and refuse 11.
    size_t longest = 0;
    for (size_t step = size_t{1} << 20; step > 0; step /= 2)
        if (fits(longest + step))
            longest += step;
    ASSERT_GT(longest, 0u);
    ASSERT_LT(longest, size_t{1} << 20);
    Const::GET_PARAM_LENGTH = Const::GET_PARAM_LENGTH * 4;
    EXPECT_TRUE(fits(longest));
    EXPECT_FALSE(fits(longest + 1));

    // Addresses have four times the room.
    std::string url;
    EXPECT_GT(EncryptUrl(std::string(2 * longest, 'x'), url), 0);
    EXPECT_LT(EncryptUrl(std::string(8 * longest, 'x'), url), 0);
}

TEST(ExternalLib, PassesThroughWhatFitsUnlessForced) {
    Const::WITH_ENCRYPT = false;
    Bytes out;
    EXPECT_EQ(EncryptUrl("url", out), 0);
    EXPECT_EQ(out, "url");
    // Zero means that the content was passed on unchanged, whereas UnzipContent returns the
    // length, here 3.
    EXPECT_EQ(DecryptContent("abc", out, 4), 0);
    EXPECT_EQ(out, "abc");
    EXPECT_EQ(UnzipContent("abc", out, 4), 3);
    EXPECT_LT(UnzipContent("abcd", out, 4), 0);
    EXPECT_LT(DecryptContent("abcd", out, 4), 0);
    EXPECT_EQ(out, "");
    // The last argument forces the inflating although the switch is off.
    EXPECT_EQ(UnzipContent(zip::Deflate("abcd"), out, 4, true), 4);

    const test::TempFolder folder;
    // Success here does not mean that an output file exists: with the switch off, none is written.
    EXPECT_EQ(EncryptFile(folder.Write("in", "text"), folder / "out"), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

}  // namespace
}  // namespace kavo::ExternalLib
