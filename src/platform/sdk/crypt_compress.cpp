/*
 * Enciphers, deciphers, deflates and inflates data for callers that want a length or a negative
 * code rather than an exception. Seal and Unseal work on whole messages and share RunCipher; the
 * public functions add Base64 or file access around them. Deliver and ResultCode enclose that work
 * and turn its exceptions into codes. No state is kept between calls, and the key is derived anew
 * for each run of the cipher.
 */
#include "platform/sdk/crypt_compress.h"

#include <algorithm>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "base/arithmetic.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/zip.h"

namespace kavo::sdk::crypt_compress {
namespace {

constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

void Check(bool succeeded) {
    if (!succeeded)
        throw FormatError("the message is damaged or was enciphered with another key");
}

/// Runs the cipher over `input`. Enciphering fills `tag`; deciphering checks it.
Bytes RunCipher(bool encipher, BytesView nonce, BytesView input, Bytes& tag) {
    const std::string secret = settings::Text("cipher.content_key");
    uint8_t key[SHA256_DIGEST_LENGTH];
    // Hashing brings a setting of any length to the 32 bytes that AES-256 takes.
    SHA256(Unsigned(secret), secret.size(), key);

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    Bytes output(input.size(), '\0');
    int written = 0;
    Check(context && EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, key, Unsigned(nonce), encipher));
    Check(
        EVP_CipherUpdate(context, UnsignedMutable(output), &written, Unsigned(input), CheckedCast<int>(input.size())));
    // GCM compares the tag in the final step, so deciphering has to supply it before that; when
    // enciphering, the tag exists only after that step.
    Check(encipher || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, kTagSize, tag.data()) > 0);
    Check(EVP_CipherFinal_ex(context, UnsignedMutable(output) + written, &written) > 0);
    Check(!encipher || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, kTagSize, tag.data()) > 0);
    return output;
}

Bytes Seal(BytesView plain) {
    // A nonce must not repeat under one key in GCM, so each message draws its own and carries it
    // in front.
    Bytes nonce(kNonceSize, '\0');
    Bytes tag(kTagSize, '\0');
    Check(RAND_bytes(UnsignedMutable(nonce), kNonceSize) == 1);
    const Bytes ciphertext = RunCipher(true, nonce, plain, tag);
    return nonce + ciphertext + tag;
}

Bytes Unseal(BytesView message) {
    // The shortest message is 28 bytes, 12 of nonce and 16 of tag around an empty ciphertext;
    // without this check the subtraction below could wrap.
    Check(message.size() >= kNonceSize + kTagSize);
    Bytes tag(message.substr(message.size() - kTagSize));
    message.remove_suffix(kTagSize);
    return RunCipher(false, message.substr(0, kNonceSize), message.substr(kNonceSize), tag);
}

Bytes UnsealText(std::string_view base64) {
    // Text that is not Base64 becomes an empty message, which Unseal rejects for its length.
    return Unseal(FromBase64(base64).value_or(""));
}

template <class Work>
int32_t ResultCode(Work work) {
    try {
        return CountOf(work());
    } catch (const FormatError&) {
        return kBadInput;
    } catch (const RangeError&) {
        return kNoRoom;
    } catch (const FileError&) {
        return kFileError;
    }
}

// When the work raises, the result stays empty, so it fits and the negative code passes through.
// Sealing 5 bytes as Base64 gives 33 bytes and then 44 characters: with a limit of 43 the caller
// gets kNoRoom and an empty `out`.
template <class Work>
int32_t Deliver(Bytes& out, int32_t max_out_len, Work work) {
    Bytes result;
    const int32_t code = ResultCode([&]() -> const Bytes& { return result = work(); });
    const bool fits = CountOf(result) <= max_out_len;
    out = fits ? std::move(result) : Bytes();
    return fits ? code : kNoRoom;
}

int32_t ConvertFile(const std::filesystem::path& in, const std::filesystem::path& out, Bytes (*convert)(BytesView)) {
    return ResultCode([&] {
        // The output is replaced only after the whole conversion succeeded, so a damaged message
        // leaves the old file in place.
        Bytes result = convert(files::Read(in));
        files::Replace(out, result);
        return result;
    });
}

}  // namespace

int32_t tool_init() {
    return ResultCode([] { return Unseal(Seal("")); });
}

int32_t encrypt_file(const std::filesystem::path& in_file, const std::filesystem::path& out_file) {
    return ConvertFile(in_file, out_file, Seal);
}

int32_t decrypt_file(const std::filesystem::path& in_file, const std::filesystem::path& out_file) {
    return ConvertFile(in_file, out_file, Unseal);
}

int32_t encrypt_url(BytesView in, std::string& out, int32_t max_out_len) {
    return Deliver(out, max_out_len, [&] { return ReplaceAll(ReplaceAll(ToBase64(Seal(in)), "+", "-"), "/", "_"); });
}

int32_t decrypt_url(std::string_view in, Bytes& out, int32_t max_out_len) {
    return decrypt_content(ReplaceAll(ReplaceAll(in, "-", "+"), "_", "/"), out, max_out_len);
}

int32_t encrypt_content(BytesView in, std::string& out, int32_t max_out_len) {
    return Deliver(out, max_out_len, [&] { return ToBase64(Seal(in)); });
}

int32_t decrypt_content(std::string_view in, Bytes& out, int32_t max_out_len) {
    return Deliver(out, max_out_len, [&] { return UnsealText(in); });
}

int32_t unzip_content(BytesView in, Bytes& out, int32_t max_out_len) {
    return Deliver(out, max_out_len, [&] { return zip::Inflate(in, CheckedCast<size_t>(max_out_len)); });
}

int32_t zip_content(BytesView in, std::string& out, int32_t max_out_len) {
    return Deliver(out, max_out_len, [&] { return ToBase64(zip::Deflate(in)); });
}

}  // namespace kavo::sdk::crypt_compress
