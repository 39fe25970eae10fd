#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/digest.h"
#include "base/zip.h"
#include "core/config/c_file_util.h"
#include "core/config/rc4.h"
#include "support/temp_folder.h"

namespace kavo::CFileUtil {
namespace {

using testing::ElementsAre;

TEST(RC4, MatchesThePublishedVectorOnEveryCall) {
    const Libraries::RC4 cipher("Key");
    EXPECT_EQ(ToHex(cipher.EncryptByte("Plaintext")), "bbf316e8d940af0ad3");
    EXPECT_EQ(ToHex(cipher.EncryptByte("Plaintext")), "bbf316e8d940af0ad3");

    Bytes bytes(4, '\0');
    RC4Crypto("Key").Encode(bytes, 1, 2);
    EXPECT_EQ(ToHex(bytes), "00eb9f00");
    EXPECT_THROW(RC4Crypto("Key").Encode(bytes, 3, 2), RangeError);
    EXPECT_THROW(RC4Crypto(""), RangeError);
}

TEST(FileCodecs, TheTextCipherIsSingleDes) {
    // From `openssl enc -des-cbc`, with the default password as key and vector.
    EXPECT_EQ(Encrypt("hello world"), "SrBdxhwjTBcFtYHcNl15tQ==");
    EXPECT_EQ(Decrypt("SrBdxhwjTBcFtYHcNl15tQ==\n"), "hello world");
    EXPECT_EQ(Decrypt(Encrypt("")), "");
    EXPECT_THROW(Decrypt("not base64!"), FormatError);
    EXPECT_THROW(Decrypt("AAAA"), FormatError);
}

TEST(FileCodecs, ScriptsAreScrambledForTheirAssetName) {
    const test::TempFolder folder;
    EXPECT_EQ(EncryptLua("A", std::string(300, 'n')), Bytes(1, 'A' ^ 44));
    EXPECT_EQ(SaveEncryptLua("ab", folder / "main.lua---.force"), "ij");
    EXPECT_NE(LoadEncryptBytes(folder / "main.lua---.force"), "ab");
    std::filesystem::rename(folder / "main.lua---.force", folder / "main.lua");
    EXPECT_EQ(LoadEncryptBytes(folder / "main.lua"), "ab");
    EXPECT_EQ(LoadEncryptString(folder.Write("méin.lua", "ij")), "ab");
    EXPECT_EQ(LoadEncryptBytes(folder / "méin.lua"), std::nullopt);
}

TEST(FileCodecs, OnlyTheHeadOfABundleIsMasked) {
    Bytes bundle(60, 'x'), tiny = "x";
    EncryptAssetBundle(bundle);
    EncryptAssetBundle(tiny);
    EXPECT_EQ(bundle, Bytes(50, tiny[0]) + Bytes(10, 'x'));
    EXPECT_NE(tiny, "x");
}

TEST(FileCodecs, ReadersDifferOnALeadingFolderEntry) {
    const test::TempFolder folder;
    const Bytes archive = CompressBytesList({{"d/", ""}, {"d/a", "1"}});
    EXPECT_EQ(UnCompressBytes(archive), "1");
    EXPECT_TRUE(UnCompressBytes(archive, folder.Write("out", "old")));
    EXPECT_EQ(files::Read(folder / "out"), "");
    EXPECT_FALSE(UnCompressBytes(zip::Pack({}), folder / "out"));

    OrderedMap<std::string, Bytes> entries;
    EXPECT_TRUE(UnCompressBytesList(archive, entries));
    EXPECT_THAT(entries.Keys(), ElementsAre("d/a"));
}

TEST(FileCodecs, FoldersAreCopiedAndZippedRelativeToTheirRoot) {
    const test::TempFolder source, target;
    source.Write("sub/a.txt", "a");
    source.Write("sub/a.meta", "m");
    EXPECT_FALSE(CopyDirectory(source.Path(), target / "absent", "", false));
    EXPECT_TRUE(CopyDirectory(source.Path(), target.Path(), ".meta", false));
    EXPECT_EQ(files::Read(target / "sub/a.txt"), "a");
    EXPECT_FALSE(std::filesystem::exists(target / "sub/a.meta"));

    for (const auto& [flat, name] : {std::pair(false, "sub/a.txt"), {true, "a.txt"}}) {
        OrderedMap<std::string, Bytes> entries;
        CompressDirectory(source / "", target / "all.zip", ".met", flat);
        UnCompressBytesList(files::Read(target / "all.zip"), entries);
        EXPECT_THAT(entries.Keys(), ElementsAre(name));
    }
}

}  // namespace
}  // namespace kavo::CFileUtil
