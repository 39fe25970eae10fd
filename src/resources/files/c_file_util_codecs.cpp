#include <algorithm>
#include <ctime>
#include <memory>
#include <span>

#include <openssl/evp.h>

#include "base/arithmetic.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/utf16.h"
#include "base/zip.h"
#include "core/config/c_file_util.h"
#include "core/config/file_access.h"
#include "platform/engine/clock.h"
#include "resources/update/asset_layout.h"

namespace kavo::CFileUtil {
namespace {

using namespace file_access;

constexpr size_t kDesBlockSize = 8;
constexpr size_t kBundleHeadSize = 50;
constexpr uint8_t kBundleHeadMask = 0x5A;

template <class Work>
bool Succeeds(Work work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        ReportCaught(error);
        return false;
    }
}

void ExtractFirst(const zip::Archive& archive, const std::string& destination) {
    archive.Extract(At(archive.Entries(), 0), destination);
}

void Mask(std::span<char> bytes, uint8_t mask) {
    for (char& byte : bytes)
        byte = static_cast<char>(byte ^ mask);
}

Bytes RunDes(bool encipher, BytesView input) {
    const std::string password = settings::Text("cipher.file_password");
    if (password.size() != kDesBlockSize)
        throw ContentError("the setting cipher.file_password must be 8 characters long");
    // Triple DES with one key three times is single DES, which OpenSSL has only in its legacy provider.
    const Bytes key = password + password + password;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Bytes output(input.size() + kDesBlockSize, '\0');
    uint8_t* const out = UnsignedMutable(output);
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, Unsigned(key), Unsigned(password), encipher) ||
        !EVP_CipherUpdate(context.get(), out, &body, Unsigned(input), CheckedCast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail))
        throw FormatError("the enciphered text has a wrong length or padding");
    output.resize(body + tail);
    return output;
}

}  // namespace

Bytes CompressBytes(BytesView bytes) {
    return zip::Pack({{"main.bytes", Bytes(bytes)}});
}

Bytes CompressBytesList(const OrderedMap<std::string, Bytes>& entries) {
    std::vector<zip::File> contents;
    for (const auto& [name, bytes] : entries)
        contents.push_back({name, bytes});
    return zip::Pack(contents);
}

void CompressDirectory(const std::string& source, const std::string& zip_path, std::string_view excluded, bool flat) {
    std::vector<zip::File> contents;
    for (const std::filesystem::path& file : FilesBelow(source))
        if (excluded.empty() || !Contains(file.native(), excluded))
            contents.push_back({flat ? file.filename() : file.lexically_relative(source), files::Read(file)});
    const auto now = static_cast<std::time_t>(engine::Time::UnixMilliseconds() / 1000);
    files::Write(zip_path, zip::Pack(contents, zip::kDefaultLevel, now));
}

std::optional<Bytes> UnCompressBytes(Bytes archive) {
    std::optional<Bytes> bytes;
    Succeeds([&] {
        const auto opened = zip::Archive::FromBytes(std::move(archive));
        const auto file = std::ranges::find(opened.Entries(), false, &zip::Entry::IsFolder);
        if (file != opened.Entries().end())
            bytes = opened.Read(*file);
    });
    return bytes;
}

bool UnCompressBytes(Bytes archive, const std::string& destination) {
    return Succeeds([&] { ExtractFirst(zip::Archive::FromBytes(std::move(archive)), destination); });
}

void ExtractFile(const std::string& archive_path, const std::string& destination) {
    ExtractFirst(zip::Archive::FromFile(archive_path), destination);
}

void ExtractForceZip(const std::string& archive_path, const std::string& pkg_name, std::vector<std::string>& names) {
    using namespace AssetUpdateManager;
    names.clear();
    const auto archive = zip::Archive::FromFile(archive_path);
    try {
        for (const zip::Entry& entry : archive.Entries()) {
            if (entry.IsFolder())
                continue;
            // An entry inside a folder is no asset of the package: unpacked under its bare name it would match no
            // listed digest, and the archive would be fetched again for ever.
            const std::string& name = entry.m_name;
            const std::optional<AssetKeyParts> key = SplitAssetKey(name);
            if (!CheckName(name) || !CheckName(key ? key->m_name : name))
                continue;
            names.push_back(name);
            archive.Extract(entry, GetEntryTempFullName(pkg_name, name));
        }
    } catch (...) {
        // A refused archive leaves none of its entries behind, not even the one it stopped in.
        for (const std::string& name : std::exchange(names, {}))
            DiscardFile(GetEntryTempFullName(pkg_name, name));
        throw;
    }
}

bool UnCompressFile(const std::string& archive_path, const std::string& destination) {
    return Succeeds([&] { ExtractFile(archive_path, destination); });
}

bool UnCompressForceZip(const std::string& archive_path, const std::string& pkg_name, std::vector<std::string>& names) {
    return Succeeds([&] { ExtractForceZip(archive_path, pkg_name, names); });
}

bool UnCompressBytesList(Bytes archive, OrderedMap<std::string, Bytes>& entries) {
    entries.Clear();
    return Succeeds([&] {
        const auto opened = zip::Archive::FromBytes(std::move(archive));
        size_t room = zip::kMaxInflatedSize;
        for (const zip::Entry& entry : opened.Entries()) {
            if (entry.IsFolder())
                continue;
            Bytes bytes = opened.Read(entry, room);
            room -= bytes.size();
            entries.Add(entry.m_name, std::move(bytes));
        }
    });
}

std::string Encrypt(BytesView bytes) {
    return ToBase64(RunDes(true, bytes));
}

Bytes Decrypt(std::string_view base64) {
    const std::optional<Bytes> ciphertext = FromBase64(base64);
    if (!ciphertext)
        throw FormatError("the enciphered text is not Base64");
    return RunDes(false, *ciphertext);
}

Bytes EncryptLua(Bytes bytes, std::string_view file_name) {
    Mask(bytes, static_cast<uint8_t>(Utf16Length(file_name)));
    return bytes;
}

std::optional<Bytes> LoadEncryptBytes(const std::string& path) {
    std::optional<Bytes> bytes = LoadObject(path);
    if (bytes)
        bytes = UnCompressBytes(std::move(*bytes));
    if (bytes)
        bytes = EncryptLua(std::move(*bytes), FileName(path));
    return bytes;
}

std::string LoadEncryptString(const std::string& path) {
    return DecodeUtf8(EncryptLua(LoadObject(path).value_or(""), FileName(path)));
}

Bytes SaveEncryptLua(Bytes script, const std::string& path) {
    script = EncryptLua(std::move(script), Before(FileName(path), AssetUpdateManager::SPLIT));
    SaveObject(CompressBytes(script), path);
    return script;
}

void EncryptAssetBundle(Bytes& bundle) {
    Mask(std::span(bundle).first(std::min(bundle.size(), kBundleHeadSize)), kBundleHeadMask);
}

}  // namespace kavo::CFileUtil
