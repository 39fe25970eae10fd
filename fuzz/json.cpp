/*
 * Feeds raw input to the JSON reader and to the readers of update manifests. Json checks that a
 * value keeps its type through printing and reading again, while Manifest hands one parsed value
 * to four readers and checks where the assets they name would be stored. A broken property raises
 * a logic_error, which Accepts does not catch, so it surfaces even from inside a reader.
 */
#include <cmath>
#include <filesystem>

#include "core/json/json_object.h"
#include "fuzz/checks.h"
#include "fuzz/targets.h"
#include "resources/update/asset_layout.h"
#include "resources/update/manifests.h"

namespace kavo::fuzz {
namespace {

void ReadEveryWay(const JSONObject& json) {
    if (json.IsArray() || json.IsTable()) {
        // Tables are walked by index as well, so nested values of both kinds are reached.
        for (int32_t i = 0; i < json.list_count(); ++i)
            ReadEveryWay(json[i]);
    } else if (json.IsNumber()) {
        // Each conversion has its own Accepts, so a number that one type refuses is still tried as
        // the others.
        Accepts([&] { json.AsInt(); });
        Accepts([&] { json.AsUInt(); });
        Accepts([&] { json.AsLong(); });
        Accepts([&] { json.AsULong(); });
        Accepts([&] { json.AsFloat(); });
    }
}

/// A number too large for a double is read as an infinity, and printed as a word that JSON does not have.
bool HoldsInfinity(const JSONObject& json) {
    if (json.IsArray() || json.IsTable())
        for (int32_t i = 0; i < json.list_count(); ++i)
            if (HoldsInfinity(json[i]))
                return true;
    return json.IsNumber() && std::isinf(json.AsDouble());
}

void ExpectInSaveFolder(const AssetInfoPtr& asset) {
    // No asset came out of the entry, so there is no path to check.
    if (!asset)
        return;
    // Normalising resolves ".." by text alone, without touching the disk: "/save/../x" becomes
    // "/x" and fails the prefix test, while "/save/a/../x" becomes "/save/x" and passes.
    const std::string file = std::filesystem::path(AssetUpdateManager::GetAssetFullName(*asset)).lexically_normal();
    Expect(file.empty() || file.starts_with(AssetUpdateManager::GetAssetPath()), "an asset stays in the save folder");
}

void ReadAssets(std::string_view package, const SvrFilePkg& files) {
    for (const auto& [key, entry] : files.Dict())
        ExpectInSaveFolder(AssetUpdateManager::ParseAssetInfo(entry, package, key));
}

bool ReadServerList(const JSONObject& json) {
    const SvrFileDict list = SvrFileDict::FromJson(json);
    for (const auto& [package, files] : list.m_pkg.Dict())
        ReadAssets(package, files);
    // The list is written back to JSON before counting, so the writer runs too; a list without
    // packages counts as not accepted.
    return list.ToJson()["pkg"]["keys"].list_count() > 0;
}

bool ReadLocalList(const JSONObject& json) {
    return LocalPkgDict::FromJson(json).ToJson()["keys"].list_count() > 0;
}

bool ReadArchiveList(const JSONObject& json) {
    const ArchiveFileList list = ArchiveFileList::FromJson(json, "base");
    ReadAssets(list.m_pkg_name, list.m_files);
    return list.ToJson()["file_list"].list_count() > 0;
}

bool ReadMetadata(const JSONObject& json) {
    for (const auto& [package, entry] : json["pkg"].AsTable())
        ExpectInSaveFolder(AssetUpdateManager::ParseAssetPkgInfo(entry, package, json["version"].AsString()));
    // Reaching the end is enough here, unlike in the other readers, which want at least one entry.
    return true;
}

}  // namespace

bool Json(BytesView input) {
    const JSONObject json(input);
    ReadEveryWay(json);
    for (const bool pretty : {false, true}) {
        const JSONObject again = JSONObject::FromBytes(json.ToString(pretty));
        // The infinity search runs only if the types differ. An input of 1e999 is let through that
        // way, as its printed form need not read back as a number.
        Expect(again.type() == json.type() || HoldsInfinity(json), "what is printed can be read again");
    }
    return JSONObject::IsValid(JSONObject::FromBytes(input));
}

bool Manifest(BytesView input) {
    // Set before any reader runs, because ExpectInSaveFolder compares against this folder.
    AssetUpdateManager::SetAssetPath("/save/");
    const JSONObject json = JSONObject::FromBytes(input);
    bool accepted = false;
    // A reader that raises Error leaves accepted as it was and the next one still runs, so one
    // willing reader is enough.
    for (const auto read : {ReadServerList, ReadLocalList, ReadArchiveList, ReadMetadata})
        Accepts([&] { accepted |= read(json); });
    return accepted;
}

}  // namespace kavo::fuzz
