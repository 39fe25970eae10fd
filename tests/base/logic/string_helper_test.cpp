/*
 * Checks the text, path and byte helpers first and then the array and bit helpers. Many of them
 * change their argument in place, so the tests pass a local variable and compare it afterwards.
 * Inputs with a NUL inside are built with an explicit length, since a plain literal would end at
 * the first one.
 */
#include "base/logic/string_helper.h"

#include <gtest/gtest.h>

#include "base/digest.h"
#include "base/logic/shortcuts.h"

namespace kavo::KavoGame {
namespace {

TEST(StringHelper, StripsOnlyTheCharactersAskedFor) {
    std::string text = "a b\tc\r\n<d>\"e\"";
    // With only the third flag set the space goes and the tab stays, so the two have separate
    // flags.
    StringHelper::Strip(text, false, false, true, false, false, false, false);
    EXPECT_EQ(text, "ab\tc\r\n<d>\"e\"");
    StringHelper::Strip(text, true, true, true, true, true, true, true);
    EXPECT_EQ(text, "abcde");
}

TEST(StringHelper, GivesFoldersATrailingBackslashAndFilesNone) {
    const std::pair<std::string, std::string> cases[] = {
        {"Data/Maps", "data\\maps\\"},
        {"Data/Map.bin", "data\\map.bin"},
        {".Hidden", ".hidden\\"},
        {"A//B/", "a\\b\\"},
        {"", "\\"},
    };
    // Each pair is copied because StandardPath rewrites its argument. A name counts as a file when
    // it has an extension; the leading dot of ".Hidden" doesn't make one, so it is treated as a
    // folder.
    for (auto [path, expected] : cases) {
        StringHelper::StandardPath(path);
        EXPECT_EQ(path, expected);
    }
}

TEST(StringHelper, ReadsTextFromBytesUpToTheFirstNul) {
    EXPECT_EQ(StringHelper::GetUTF8StringByBytes(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(StringHelper::GetString(std::string("x\0y", 3)), "x");
    EXPECT_EQ(StringHelper::GetUnicodeStringByBytes(std::string("h\0\xe9\0", 4)), "h\u00e9");
    // The bytes are read in pairs, low byte first. A single byte left at the end becomes the
    // replacement character and isn't dropped.
    EXPECT_EQ(StringHelper::GetUnicodeStringByBytes(std::string("h\0x", 3)), "h\uFFFD");
    EXPECT_EQ(StringHelper::GetBytesByStr("  x \t"), "x");
    EXPECT_EQ(StringHelper::GetBytesByStr(""), "");

    Bytes destination = "......";
    StringHelper::GetBytesByBytes(destination, "abc");
    // The copy starts at the front and leaves the rest alone. A source longer than the
    // destination, 8 bytes against 6, raises and doesn't make it grow.
    EXPECT_EQ(destination, "abc...");
    EXPECT_THROW(StringHelper::GetBytesByBytes(destination, "too long"), RangeError);
    EXPECT_EQ(ToHex(StringHelper::GetMD5("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Shortcuts, ShiftsRunsThatOverlapThemselves) {
    std::vector<int32_t> right = {0, 1, 2, 3, 4, 5};
    // Elements 1 to 3 move to 3 to 5; the end index 4 is exclusive. Copying from the front would
    // overwrite index 3 before it was read and leave 1 at the end, so the copy direction must
    // follow the sign of the offset.
    Shortcuts::Shift(right, 1, 4, 2);
    EXPECT_EQ(right, (std::vector<int32_t>{0, 1, 2, 1, 2, 3}));
    std::vector<int32_t> left = {0, 1, 2, 3, 4, 5};
    Shortcuts::Shift(left, 2, 6, -2);
    EXPECT_EQ(left, (std::vector<int32_t>{2, 3, 4, 5, 4, 5}));
    EXPECT_THROW(Shortcuts::Shift(left, 4, 6, 1), RangeError);
    // A zero offset returns before the range is checked, so the end 9 raises nothing on six
    // elements.
    Shortcuts::Shift(left, 4, 9, 0);
    Shortcuts::ClearArray(left);
    EXPECT_EQ(left, std::vector<int32_t>(6, 0));
}

TEST(Shortcuts, TakesBitIndexesModuloTheMaskWidth) {
    uint64_t wide = 0;
    Shortcuts::SetBitTrue(wide, 40);
    // Bit 104 is 104 - 64 = 40 in a 64-bit mask. In the 32-bit mask below, 33 becomes 1, which
    // gives the value 2.
    EXPECT_TRUE(Shortcuts::GetBit(wide, 104));
    EXPECT_FALSE(Shortcuts::GetBit(wide, 41));
    Shortcuts::SetBitTrue(wide, 63);
    EXPECT_EQ(wide, (uint64_t{1} << 40) | (uint64_t{1} << 63));
    Shortcuts::SetBitFalse(wide, 104);
    EXPECT_EQ(wide, uint64_t{1} << 63);

    uint32_t narrow = 0;
    Shortcuts::SetBitTrue(narrow, 33);
    EXPECT_EQ(narrow, 2u);
    EXPECT_TRUE(Shortcuts::GetBit(narrow, 1));
    Shortcuts::SetBitFalse(narrow, 1);
    EXPECT_EQ(narrow, 0u);
}

}  // namespace
}  // namespace kavo::KavoGame
