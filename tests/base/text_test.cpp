/*
 * Covers the small text tools side by side: splitting and trimming, UTF-16 counting and decoding,
 * dates, addresses, patterns, and digests with Base64. Many cases feed broken input, since these
 * functions differ in how they answer it: some put U+FFFD in its place, some pass it through and
 * some raise.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include "base/date_time.h"
#include "base/digest.h"
#include "base/error.h"
#include "base/files.h"
#include "base/regex.h"
#include "base/uri.h"
#include "base/utf16.h"
#include "support/temp_folder.h"

namespace kavo {
namespace {

using testing::ElementsAre;

// Splitting keeps empty parts, and an empty text is one empty part. ReplaceAll does not search the
// text it has put in, or the first case would not end, and an empty search text changes nothing.
// ToUpper lets a byte that is no UTF-8 pass as it is.
TEST(Text, SplitsTrimsAndChangesCase) {
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(Trim("\u3000 a 好\t\n"), "a 好");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_EQ(ToUpper("aé\xFFя"), "AÉ\xFFЯ");
}

// Positions count UTF-16 units, and a character beyond U+FFFF takes two: 1 + 1 + 2 gives 4. The
// substring of two units from 1 cuts the last character in half, and the half becomes U+FFFD.
TEST(Utf16, CountsUnitsAndReplacesWhatIsNoCharacter) {
    EXPECT_EQ(Utf16Length("a好😀"), 4);
    EXPECT_EQ(Utf16Substring("a好😀b", 2), "😀b");
    EXPECT_EQ(Utf16Substring("a好😀b", 1, 2), "好\uFFFD");
    EXPECT_EQ(DecodeUtf8("a\xE5"), "a\uFFFD");
    EXPECT_THROW(Utf16Substring("ab", 3), RangeError);
    // Start plus count would overflow 32 bits, so the range has to be checked without forming that
    // sum in an int32_t.
    EXPECT_THROW(Utf16Substring("ab", 1, INT32_MAX), RangeError);
}

TEST(Utf16, DecodesLittleEndianBytes) {
    using namespace std::string_view_literals;
    // The bytes 7D 59 make U+597D, and 3D D8 00 DE make the pair D83D DE00. The sv suffix keeps
    // the zero bytes, at which a plain literal would end.
    EXPECT_EQ(DecodeUtf16Le("a\0}Y=\xD8\0\xDE"sv), "a好😀");
    // A lone surrogate and an odd last byte are no characters.
    EXPECT_EQ(DecodeUtf16Le("=\xD8x\0y"sv), "\uFFFDx\uFFFD");
    EXPECT_EQ(DecodeUtf16Le(""), "");
}

// hh counts from 1 to 12, so 22:13 is written 10:13 PM and midnight is 12 AM. Times before 1970
// are negative.
TEST(DateTime, FormatsAndReadsEnglishUtc) {
    EXPECT_EQ(DateTime::FromUnixSeconds(1700000000).Format("MMM MMMM dd,yyyy hh:mm:ss tt"),
              "Nov November 14,2023 10:13:20 PM");
    EXPECT_EQ(DateTime::FromUnixSeconds(-86400).Format("MM/dd/yyyy hh tt"), "12/31/1969 12 AM");
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), RangeError);

    const char* pattern = "yyyy-MM-ddTHH:mm:ss";
    EXPECT_EQ(DateTime::TryParseExact("2023-11-14T22:13:20", pattern)->UnixSeconds(), 1700000000);
    // In turn: a day that 2023 lacks, a space where the pattern has a T, hour 24, and a text that
    // ends early.
    for (const char* text : {"2023-02-29T00:00:00", "2023-11-14 22:13:20", "2023-11-14T24:00:00", "2023"})
        EXPECT_FALSE(DateTime::TryParseExact(text, pattern)) << text;
}

// EscapeUri keeps the characters that divide an address, while EscapeUrl escapes / and & too,
// because its text is a single value. Unescaping turns + into a space and leaves a broken escape
// as it stands.
TEST(Uri, EscapesAnAddressOrOneValue) {
    EXPECT_EQ(EscapeUri("a://b/c d?e=100%&é"), "a://b/c%20d?e=100%25&%C3%A9");
    EXPECT_EQ(EscapeUrl("a/b&c_d"), "a%2Fb%26c_d");
    EXPECT_EQ(UnescapeUrl("a+%2b%C3%A9%zz%4"), "a +é%zz%4");
}

TEST(Regex, MatchesUnicodeAndStepsOverEmptyMatches) {
    EXPECT_TRUE(Regex(R"(^\w+$)").IsMatch("名字_é1"));
    EXPECT_THAT(Regex("(x)?(b)(y)?")
                    .Match("a\xFF"
                           "b")
                    ->m_groups,
                ElementsAre("b", "", "b", ""));
    // The pattern matches four times: empty before the first character, at x, empty before b, and
    // empty at the end. After an empty match the search has to move on by a whole character, not a
    // byte. The replacement goes in literally, so $0 has no special meaning.
    EXPECT_EQ(Regex("x*").Replace("好xb", "$0"), "$0好$0$0b$0");
    EXPECT_EQ(Regex("a").ReplaceFirst("banana", "o"), "bonana");
}

TEST(Regex, RaisesForABadPatternAndForEndlessBacktracking) {
    EXPECT_THROW(Regex("("), FormatError);
    // Sixty letters can be split between the two plus signs in 2^59 ways, and the final b makes
    // every one fail. The matcher has to give up with an error instead of trying them.
    EXPECT_THROW(Regex("^(a+)+$").IsMatch(std::string(60, 'a') + "b"), Error);
}

TEST(Digest, AgreesWithKnownValues) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The second argument carries on from an earlier checksum, so the two calls together give the
    // checksum of 123456789.
    EXPECT_EQ(Crc32("56789", Crc32("1234")), 0xCBF43926u);
    EXPECT_EQ(ToBase64("ab\xFF"
                       "c"),
              "YWL/Yw==");
    EXPECT_EQ(FromBase64("YWL/\nYw=="),
              "ab\xFF"
              "c");
    // Empty text decodes to empty bytes, which is a result. The texts below give no result at all:
    // a group cut short, padding in the wrong place, padding alone and a foreign character.
    EXPECT_EQ(FromBase64(""), "");
    for (const char* text : {"YWL", "Y=L/", "====", "YW*/"})
        EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Digest, OfAFileIsThatOfItsBytesHoweverManyPiecesItTakes) {
    const test::TempFolder folder;
    for (const size_t size : {size_t{0}, size_t{1}, size_t{65536}, size_t{200'001}}) {
        Bytes bytes(size, '\0');
        // The pattern repeats every 251 bytes, a length that does not divide 65536, so pieces of
        // that size that were swapped or read twice would change the digest.
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7 % 251);
        EXPECT_EQ(Md5HexOfFile(folder.Write("file", bytes)), Md5Hex(bytes)) << size;
    }
    Md5Stream pieces;
    pieces.Add("a");
    // An empty piece must leave the digest as it was.
    pieces.Add("");
    pieces.Add("bc");
    EXPECT_EQ(pieces.Hex(), Md5Hex("abc"));
    EXPECT_THROW(Md5HexOfFile(folder / "missing"), FileError);
}

}  // namespace
}  // namespace kavo
