/*
 * Checks packing and unpacking, for single streams and for archives, and above all the limits on
 * unpacking. Reading takes a limit on the unpacked size, and going past it raises a RangeError,
 * while data that is no proper stream or archive raises a FormatError. The last test changes
 * single bytes in a good archive and expects an error each time.
 */
#include "base/zip.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace kavo {
namespace {

// One byte repeated packs very small, so a short stream stands for a large result, which the limit
// tests need.
const Bytes kLarge(100'000, 'x');

TEST(Zip, StreamsRoundTripWithinTheirLimit) {
    EXPECT_EQ(zip::Inflate(zip::Deflate(kLarge), kLarge.size()), kLarge);
    EXPECT_EQ(zip::Gunzip(zip::Gzip("")), "");
    EXPECT_TRUE(zip::Gzip("a").starts_with("\x1F\x8B"));
    // One byte less than needed is already too little, so the limit is exact.
    EXPECT_THROW(zip::Inflate(zip::Deflate(kLarge), kLarge.size() - 1), RangeError);
    // Even at the tightest packing, 100,000 bytes need about 97, so 40 bytes end in the middle of
    // the stream.
    EXPECT_THROW(zip::Gunzip(zip::Gzip(kLarge).substr(0, 40)), FormatError);
    EXPECT_THROW(zip::Gunzip(zip::Deflate("a")), FormatError);
    EXPECT_THROW(zip::Inflate(""), FormatError);
}

TEST(Zip, ArchivesKeepOrderNamesAndAFixedDate) {
    const test::TempFolder folder;
    const Bytes bytes = zip::Pack({{"z/", ""}, {"z/é", kLarge}, {"a", ""}});
    // Bytes 10 to 13 of the first header hold the time and the date. The date 0x21 is 1 * 32 + 1,
    // month 1 and day 1 of the format's first year, 1980. With a fixed date, the time of packing
    // leaves no trace in the bytes.
    EXPECT_EQ(bytes.substr(10, 4), Bytes("\0\0\x21\0", 4));

    const auto archive = zip::Archive::FromFile(folder.Write("a.zip", bytes));
    ASSERT_EQ(archive.Entries().size(), 3u);
    EXPECT_TRUE(archive.Entries()[0].IsFolder());
    EXPECT_EQ(archive.Entries()[1].m_name, "z/é");
    EXPECT_EQ(archive.Read(archive.Entries()[2]), "");
    archive.Extract(archive.Entries()[1], folder / "out");
    EXPECT_EQ(files::Read(folder / "out"), kLarge);
    // The entry's size is above the limit of 10, so the read is refused although the archive is
    // sound.
    EXPECT_THROW(archive.Read(archive.Entries()[1], 10), RangeError);

    EXPECT_TRUE(zip::Archive::FromBytes(zip::Pack({})).Entries().empty());
    EXPECT_THROW(zip::Archive::FromFile(folder / "missing"), FileError);
}

// Deflate packs real data no tighter than about 1,030 to 1; only a bomb claims more.
TEST(Zip, AnEntryPackedTighterThanDataCanBeIsRefusedLikeOneTooLarge) {
    const test::TempFolder folder;
    // Both entries are one byte repeated. In two million bytes the fixed cost of a stream hardly
    // counts, so the zeros pack past the ratio, while the 100,000 bytes of the other entry stay
    // below it. The refusal concerns one entry, and the other still reads.
    const Bytes zeros(size_t{2} << 20, '\0');
    const auto archive = zip::Archive::FromBytes(zip::Pack({{"zeros", zeros}, {"text", kLarge}}));
    EXPECT_THROW(archive.Read(archive.Entries()[0]), RangeError);
    EXPECT_THROW(archive.Extract(archive.Entries()[0], folder / "zeros"), RangeError);
    EXPECT_EQ(archive.Read(archive.Entries()[1]), kLarge);
}

TEST(Zip, DamagedArchivesRaise) {
    // Opening and reading are one step here, so it does not matter which of the two notices the
    // damage.
    const auto read_first = [](Bytes bytes) {
        const auto archive = zip::Archive::FromBytes(std::move(bytes));
        return archive.Read(archive.Entries().at(0));
    };
    const Bytes good = zip::Pack({{"a", kLarge}});
    EXPECT_THROW(read_first(""), FormatError);
    EXPECT_THROW(read_first(good.substr(0, good.size() - 5)), FormatError);

    // Offsets within an entry's record in the directory at the end of the archive: the checksum,
    // then the unpacked size.
    constexpr size_t kChecksum = 16, kSize = 24;
    // The size is little-endian, so its fourth byte is the highest: adding 0x7F there makes the
    // entry claim about 2 GB. The others shift the checksum or the size by one.
    for (const auto [offset, change] : {std::pair(kChecksum, 1), {kSize, 1}, {kSize, -1}, {kSize + 3, 0x7F}}) {
        Bytes bad = good;
        // The search runs from the back because the directory follows the packed data.
        bad[good.rfind("PK\1\2") + offset] += static_cast<char>(change);
        EXPECT_THROW(read_first(bad), Error) << offset << ' ' << change;
    }
}

}  // namespace
}  // namespace kavo
