/*
 * Pins down helpers that clean text, bring paths into one form and turn bytes into text. Strip,
 * StandardPath and GetBytesByBytes change the argument they are given, while the reading functions
 * return a new value.
 */
#include "base/string_helper.h"

#include <gtest/gtest.h>

#include "base/digest.h"
#include "base/error.h"

namespace kavo::KavoGame {
namespace {

// With the third flag alone, just the space goes and the tab stays. The second call works on what
// the first one left, and with every flag set the remaining tab, line break, angle brackets and
// quotes go too.
TEST(StringHelper, StripsOnlyTheCharactersAskedFor) {
    std::string text = "a b\tc\r\n<d>\"e\"";
    StringHelper::Strip(text, false, false, true, false, false, false, false);
    EXPECT_EQ(text, "ab\tc\r\n<d>\"e\"");
    StringHelper::Strip(text, true, true, true, true, true, true, true);
    EXPECT_EQ(text, "abcde");
}

// Names become lower case, and runs of slashes become one backslash. A dot inside the last name
// marks a file, but a leading dot does not, so .Hidden counts as a folder.
TEST(StringHelper, GivesFoldersATrailingBackslashAndFilesNone) {
    const std::pair<std::string, std::string> cases[] = {
        {"Data/Maps", "data\\maps\\"},
        {"Data/Map.bin", "data\\map.bin"},
        {".Hidden", ".hidden\\"},
        {"A//B/", "a\\b\\"},
        {"", "\\"},
    };
    // The pair is taken by value because StandardPath writes its result into the path.
    for (auto [path, expected] : cases) {
        StringHelper::StandardPath(path);
        EXPECT_EQ(path, expected);
    }
}

// The lengths are passed along because a string built from the bare literal would end at the first
// NUL. The two-byte form is little-endian, and an odd byte at the end becomes U+FFFD.
TEST(StringHelper, ReadsTextFromBytesUpToTheFirstNul) {
    EXPECT_EQ(StringHelper::GetUTF8StringByBytes(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(StringHelper::GetString(std::string("x\0y", 3)), "x");
    EXPECT_EQ(StringHelper::GetUnicodeStringByBytes(std::string("h\0\xe9\0", 4)), "h\u00e9");
    EXPECT_EQ(StringHelper::GetUnicodeStringByBytes(std::string("h\0x", 3)), "h\uFFFD");
    EXPECT_EQ(StringHelper::GetBytesByStr("  x \t"), "x");
    EXPECT_EQ(StringHelper::GetBytesByStr(""), "");

    // Three bytes replace the first three of six and the rest stay. The next text has eight bytes
    // and must raise, as the destination does not grow.
    Bytes destination = "......";
    StringHelper::GetBytesByBytes(destination, "abc");
    EXPECT_EQ(destination, "abc...");
    EXPECT_THROW(StringHelper::GetBytesByBytes(destination, "too long"), RangeError);
    EXPECT_EQ(ToHex(StringHelper::GetMD5("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace kavo::KavoGame
