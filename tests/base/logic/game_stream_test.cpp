/*
 * Fixes the byte layout of the game stream and its behaviour at the limits of what backs it: a
 * growing memory stream, an array of fixed length, a file, or nothing. Writers run through a
 * helper that returns the bytes they produced, and those bytes are compared as hex or read back in
 * the same order. The format carries no field tags, so reads must follow the order and widths of
 * the writes. Failure is reported through return values and a remembered flag, not by raising.
 */
#include "base/logic/game_stream.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace kavo::KavoGame {
namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// The cast to an unsigned byte keeps values from 80 up at two digits where char is signed. The
// last space is cut so that the text compares equal to the literals.
std::string Hex(const Bytes& bytes) {
    std::string text;
    for (const char byte : bytes)
        text += fmt::format("{:02X} ", static_cast<uint8_t>(byte));
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

Bytes Written(const std::function<void(JGameStream&)>& write) {
    auto memory = std::make_shared<MemoryStream>();
    JGameStream stream(memory);
    write(stream);
    // Only the written length is taken, so room in the buffer past the end of the data can't reach
    // the comparison.
    return memory->Buffer()->substr(0, static_cast<size_t>(memory->Length()));
}

TEST(JGameStream, EncodesEachKindLittleEndianWithoutPadding) {
    struct Case {
        std::function<void(JGameStream&)> write;
        std::string bytes;
    };
    const Case cases[] = {
        {[](JGameStream& s) { s.WriteInt(1); }, "01 00 00 00"},
        {[](JGameStream& s) { s.WriteUShort(0x1234); }, "34 12"},
        {[](JGameStream& s) { s.WriteFloat(1.0f); }, "00 00 80 3F"},
        {[](JGameStream& s) { s.WriteBool(true); }, "01"},
        {[](JGameStream& s) { s.WriteLong(-2); }, "FE FF FF FF FF FF FF FF"},
        {[](JGameStream& s) { s.WriteString(""); }, "00 00 00 00"},
        {[](JGameStream& s) { s.WriteString("abc"); }, "03 00 00 00 61 62 63"},
        {[](JGameStream& s) { s.WriteVector2(1.0f, 0.0f); }, "00 00 80 3F 00 00 00 00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(Written(c.write)), c.bytes);
    // The size counts the four-byte length in front of the text: 4 + 3 = 7, and an empty string
    // still takes 4.
    EXPECT_EQ(JGameStream::StringInFileSize("abc"), 7);
    EXPECT_EQ(JGameStream::StringInFileSize(""), 4);
}

// The extremes show that no value passes through a narrower or differently signed type: 4000000000
// doesn't fit a signed 32-bit integer, and the lowest long needs all 64 bits.
TEST(JGameStream, ReadsBackWhatItWrote) {
    const Bytes bytes = Written([](JGameStream& s) {
        s.WriteByte(7);
        s.WriteInt(-5);
        s.WriteUInt(4000000000u);
        s.WriteUShort(65535);
        s.WriteFloat(-0.25f);
        s.WriteLong(INT64_MIN);
        s.WriteULong(UINT64_MAX);
        s.WriteBool(false);
        s.WriteDouble(1e300);
        s.WriteString("héllo");
        s.WriteColor(Rgba{1, 2, 3, 4});
    });
    JGameStream in(std::make_shared<Bytes>(bytes));
    uint8_t byte = 0;
    EXPECT_EQ(in.ReadByte(byte), 1);
    EXPECT_EQ(byte, 7);
    EXPECT_EQ(in.ReadInt(), -5);
    EXPECT_EQ(in.ReadUInt(), 4000000000u);
    EXPECT_EQ(in.ReadUShort(), 65535);
    EXPECT_EQ(in.ReadFloat(), -0.25f);
    EXPECT_EQ(in.ReadLong(), INT64_MIN);
    EXPECT_EQ(in.ReadULong(), UINT64_MAX);
    EXPECT_FALSE(in.ReadBool());
    double number = 0;
    EXPECT_EQ(in.ReadDouble(number), 8);
    EXPECT_EQ(number, 1e300);
    std::optional<std::string> text;
    ASSERT_TRUE(in.ReadString(text));
    EXPECT_EQ(text, "héllo");
    Rgba color;
    in.ReadColor(color);
    EXPECT_EQ(color.a, 4);
    EXPECT_EQ(in.GetRest(), 0);
    // Reading exactly to the end doesn't count as running short; the flag is for a read that asked
    // for more than was left.
    EXPECT_FALSE(in.RanShort());
    int32_t value = 9;
    EXPECT_EQ(in.ReadInt(value), 0) << "a counted read at the end delivers nothing";
    EXPECT_EQ(in.ReadInt(), 0) << "a short value read gives 0";
    EXPECT_TRUE(in.RanShort()) << "and is remembered";

    // The length is given explicitly because the second byte is a NUL, which would otherwise end
    // the literal.
    JGameStream flags(std::make_shared<Bytes>(Bytes("\x02\x00", 2)));
    EXPECT_TRUE(flags.ReadBool()) << "any byte but 0 is true";
    EXPECT_FALSE(flags.ReadBool());
}

TEST(JGameStream, RefusesAStringCountThatLiesOrIsNegative) {
    // Three bytes follow each count. The value -1 is negative, 5 claims two bytes too many, and
    // INT32_MAX would ask for a huge block if it were used before being compared with what is
    // left.
    for (const int32_t count : {-1, 5, INT32_MAX}) {
        const Bytes bytes = Written([&](JGameStream& s) {
            s.WriteInt(count);
            s.Write("abc");
        });
        JGameStream in(std::make_shared<Bytes>(bytes));
        // The old text shows that a refused read empties the result, so a caller can't go on with
        // a stale value.
        std::optional<std::string> text = "old";
        EXPECT_FALSE(in.ReadString(text)) << count;
        EXPECT_FALSE(text.has_value());
    }
}

TEST(JGameStream, AnArrayBackedStreamHasItsArraysLengthAndNeverGrows) {
    JGameStream stream(65535);
    EXPECT_EQ(stream.Lenght(), 65535);
    // The last valid offset is 65534, one below the length. A seek outside the array is ignored,
    // not clamped to the nearest end.
    stream.Seek(65535);
    EXPECT_EQ(stream.GetOffset(), 0) << "a seek to the length stays put";
    stream.Seek(8);
    stream.Seek(-4);
    EXPECT_EQ(stream.GetOffset(), 8) << "so does one before the start";
    EXPECT_EQ(stream.ReadInt(), 0);
    stream.Seek(65531);
    // A write either fits whole or leaves the offset where it was: only 65535 - 65531 = 4 bytes
    // remain here.
    EXPECT_FALSE(stream.WriteLong(1)) << "eight bytes do not fit in four";
    EXPECT_EQ(stream.GetOffset(), 65531);
    EXPECT_EQ(stream.Lenght(), 65535);
    EXPECT_TRUE(stream.WriteInt(-1));
    EXPECT_FALSE(stream.WriteByte(1)) << "nor one byte in none";
    // Besides moving back to the start, this zeroes the array: the last byte held FF from the -1
    // written just before.
    stream.Reset();
    EXPECT_EQ(stream.GetOffset(), 0);
    EXPECT_EQ(stream.GetBuffer()->at(65534), '\0');

    JGameStream tiny(6);
    // The four-byte count alone would fit, so the offset must go back to 0 when the text doesn't.
    // Otherwise a count without its text would stay in the stream.
    EXPECT_FALSE(tiny.WriteString("abc")) << "seven bytes in six";
    EXPECT_EQ(tiny.GetOffset(), 0) << "a string that fails takes no room";
    EXPECT_TRUE(tiny.WriteString("ab"));
    EXPECT_EQ(Hex(*tiny.GetBuffer()), "02 00 00 00 61 62");
}

TEST(JGameStream, WithoutAStreamReadsGiveTheirDefaultsAndWritesNothing) {
    JGameStream none;
    int32_t value = 3;
    // The counted form answers -1 without a stream, which sets it apart from the 0 given at the
    // end of the data.
    EXPECT_EQ(none.ReadInt(value), -1);
    EXPECT_EQ(none.ReadInt(), 0);
    EXPECT_EQ(none.ReadLong(), -1);
    EXPECT_EQ(none.GetRest(), -1);
    EXPECT_EQ(none.Lenght(), 0);
    EXPECT_FALSE(none.WriteString("x"));
    std::optional<std::string> text;
    EXPECT_FALSE(none.ReadString(text));
}

TEST(JGameStream, WorksOverAFile) {
    test::TempFolder folder;
    const auto path = folder.Path() / "data.bin";
    {
        JGameStream out(std::make_shared<FileStream>(path, FileStream::Mode::Create));
        out.WriteInt(42);
        out.WriteString("file");
        // The file must be closed before it is opened again for reading, so that all that was
        // written has reached it. The 12 bytes are the integer, the string's count and four
        // letters, 4 + 4 + 4.
        out.Close();
    }
    JGameStream in(std::make_shared<FileStream>(path, FileStream::Mode::Read));
    EXPECT_EQ(in.Lenght(), 12);
    EXPECT_EQ(in.ReadInt(), 42);
    std::optional<std::string> text;
    ASSERT_TRUE(in.ReadString(text));
    EXPECT_EQ(text, "file");
}

}  // namespace
}  // namespace kavo::KavoGame
