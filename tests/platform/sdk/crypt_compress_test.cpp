/*
 * Sends data through the string, URL and file forms of the cipher and back, then provokes the
 * failures. A call returns a length on success or a code such as kNoRoom, and fills an output
 * string.
 */
#include "platform/sdk/crypt_compress.h"

#include <gtest/gtest.h>

#include "base/settings.h"
#include "base/zip.h"
#include "support/temp_folder.h"

namespace kavo::sdk::crypt_compress {
namespace {

TEST(CryptCompress, DeciphersWhatItEnciphered) {
    // 300 zero bytes and a two-byte "é" make 302, so a text cut at its first zero would show.
    const Bytes plain = Bytes(300, '\0') + "é";
    std::string text, again, back;
    ASSERT_GT(encrypt_content(plain, text), 0);
    encrypt_content(plain, again);
    EXPECT_NE(text, again);
    // The limit equals the length exactly, and the added line break must be ignored.
    EXPECT_EQ(decrypt_content(text + "\n", back, 302), 302);
    EXPECT_EQ(back, plain);

    ASSERT_GT(encrypt_url(plain, text), 0);
    EXPECT_EQ(text.find_first_of("+/\"\\\n"), std::string::npos);
    decrypt_url(text, back);
    EXPECT_EQ(back, plain);

    const test::TempFolder folder;
    EXPECT_GT(encrypt_file(folder.Write("plain", plain), folder / "sealed"), 302);
    EXPECT_EQ(decrypt_file(folder / "sealed", folder / "back"), 302);
    EXPECT_EQ(files::Read(folder / "back"), plain);
    EXPECT_EQ(tool_init(), 0);
}

TEST(CryptCompress, FailuresGiveACodeAndNoOutput) {
    std::string text, out = "stale";
    encrypt_content("secret", text);
    // Six bytes do not fit into five, and the stale output must be emptied as well.
    EXPECT_EQ(decrypt_content(text, out, 5), kNoRoom);
    EXPECT_EQ(out, "");
    EXPECT_EQ(decrypt_content("not base64!", out), kBadInput);
    EXPECT_EQ(unzip_content("not zlib", out, 100), kBadInput);
    EXPECT_EQ(unzip_content(zip::Deflate(Bytes(101, 'x')), out, 100), kNoRoom);
    EXPECT_EQ(unzip_content(zip::Deflate(Bytes(100, 'x')), out, 100), 100);
    EXPECT_EQ(encrypt_file("/no/such/file", "/no/such/target"), kFileError);

    // The text was enciphered under the previous key, so this also shows that a changed setting
    // takes effect on the next call.
    settings::Set("cipher.content_key", "another");
    EXPECT_EQ(decrypt_content(text, out), kBadInput);
    EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace kavo::sdk::crypt_compress
