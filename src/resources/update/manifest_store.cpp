#include "resources/update/manifest_store.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "base/console.h"
#include "base/files.h"
#include "core/config/c_file_util.h"
#include "core/config/const.h"
#include "core/config/file_access.h"
#include "core/crash/bugly_report_manager.h"
#include "core/json/parser.h"
#include "resources/update/asset_update_manager.h"

namespace kavo {
namespace {

using namespace AssetUpdateManager;

void ReportUnreadable(const std::exception& error) {
    console::LogError(Describe(error));
    BuglyReportManager::AddException(error);
}

std::string ReadSaved(const std::string& file_name) {
    const std::string path = GetAssetPath() + file_name;
    try {
        return file_access::IsFile(path) ? file_access::DecodeText(files::Read(path)) : "";
    } catch (const FileError& error) {
        ReportUnreadable(error);
        return {};
    }
}

std::string ReadShipped(const std::string& file_name) {
    return CFileUtil::LoadDecryptString(ASSETS_RELEASE_PATH() + file_name);
}

bool Save(const std::string& file_name, const JSONObject& json) {
    return CFileUtil::ReplaceFile(GetAssetPath() + file_name, json.ToString()) == CFileUtil::kSuccess;
}

template <class Manifest>
std::optional<Manifest> Parse(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    try {
        const JSONObject json(TinyJSON::Parser::LoadComplete(text));
        if (!json.IsTable())
            throw FormatError("an asset manifest is not a JSON object");
        return Manifest::FromJson(json);
    } catch (const Error& error) {
        ReportUnreadable(error);
        return std::nullopt;
    }
}

LocalPkgDict ParseFileManifest(std::string_view text) {
    return Parse<LocalPkgDict>(text).value_or(LocalPkgDict());
}

const LocalFileItem* Listed(const LocalPkgDict& manifest, const AssetInfo& asset, std::string_view key) {
    const LocalFileDict* package = manifest.Dict().Find(asset.m_pkg_name);
    const LocalFileItem* item = package ? package->Dict().Find(key) : nullptr;
    return item && item->m_md5 == asset.m_md5 ? item : nullptr;
}

bool Lists(const LocalPkgDict& manifest, const AssetInfo& asset, std::string_view key) {
    return Listed(manifest, asset, key) != nullptr;
}

/// A downloaded file that was cut short or cannot be read counts as missing, so that it is fetched again. One that
/// was unpacked after its download has another size than the one recorded.
bool IsIntact(const std::string& path, const LocalFileItem& item, const AssetInfo& asset) {
    std::error_code failure;
    const uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure || size == 0 || !std::ifstream(path, std::ios::binary))
        return false;
    return item.m_size <= 0 || HasFeature(asset.m_param, FEATURE_ZIP) || std::cmp_equal(size, item.m_size);
}

void CleanLocalAsset() {
    if (!Const::State().IS_RELEASE)
        return;
    CFileUtil::FileAction([] {
        for (const std::filesystem::path& file : file_access::FilesBelow(GetAssetPath()))
            file_access::RemoveFile(file);
    });
}

}  // namespace

void ManifestStore::Load() {
    m_pkg_update = m_base_checked = m_file_update = false;
    m_local_pkg_data = JSONObject::FromBytes(ReadSaved(ASSET_PKG_NAME));
    m_local_server_file_data = Parse<SvrFileDict>(ReadSaved(SVR_FILE_LIST_UTILITY_NAME));
    m_update_file_data = ParseFileManifest(ReadSaved(UPDATE_FILE_NAME));
    {
        const std::lock_guard lock(m_mutex);
        m_local_file_data = ParseFileManifest(ReadSaved(ASSET_FILE_NAME));
        m_raw_file_data = ParseFileManifest(ReadShipped(ASSET_FILE_NAME));
    }

    Merge2MetaJson();
    // Until the merged manifest is on the disk, the journal is the only record of its files.
    if (Save(ASSET_FILE_NAME, m_local_file_data.ToJson())) {
        m_update_file_data.Clear();
        Save(UPDATE_FILE_NAME, m_update_file_data.ToJson());
    }

    if (!CheckPkgAndSetRight() || !m_local_server_file_data)
        TakeShippedPackages();
}

bool ManifestStore::CheckPkgAndSetRight() {
    const JSONObject packages = m_local_pkg_data["pkg"];
    const auto is_complete = [](const JSONObject::Member& package) {
        return package.second.HasField("md5") && package.second.HasField("size");
    };
    if (packages.IsTable() && std::ranges::all_of(packages.AsTable(), is_complete))
        return true;
    m_local_pkg_data = JSONObject::Object();
    CleanLocalAsset();
    return false;
}

void ManifestStore::TakeShippedPackages() {
    m_local_pkg_data = ReadRawAssetsInfo(ASSETS_RELEASE_PATH() + ASSET_PKG_NAME);
    m_local_server_file_data = Parse<SvrFileDict>(ReadShipped(SVR_FILE_LIST_UTILITY_NAME));
    if (CheckPkgAndSetRight() && m_local_server_file_data)
        return SavePackages();
    m_local_pkg_data = JSONObject::Object();
    m_local_server_file_data.emplace();
}

void ManifestStore::Merge2MetaJson() {
    const std::lock_guard lock(m_mutex);
    for (const auto& [pkg_name, journal] : m_update_file_data.Dict()) {
        LocalFileDict& package = m_local_file_data.Dict()[pkg_name];
        for (const auto& [key, item] : journal.Dict())
            package.Dict().Set(key, item);
    }
}

// The list goes first: an archive that counts as taken over while its list is lost would never be fetched again.
void ManifestStore::SavePackages() const {
    if (m_local_server_file_data && Save(SVR_FILE_LIST_UTILITY_NAME, m_local_server_file_data->ToJson()))
        Save(ASSET_PKG_NAME, m_local_pkg_data);
}

AssetState ManifestStore::StateOf(const AssetInfo& asset) const {
    if (asset.IsArchive())
        return AssetState::Missing;
    const std::lock_guard lock(m_mutex);
    if (Lists(m_raw_file_data, asset, asset.m_asset_key))
        return AssetState::Shipped;
    if (const LocalFileItem* item = Listed(m_local_file_data, asset, asset.m_asset_key);
        item && IsIntact(GetAssetFullName(asset), *item, asset))
        return AssetState::Downloaded;
    if (Lists(m_raw_file_data, asset, asset.m_asset_name + FORCE_ZIP_NAME + SPLIT + asset.m_param))
        return AssetState::ShippedZipped;
    return AssetState::Missing;
}

const SvrFileDict* ManifestStore::BeginBaseCheck() {
    if (m_base_checked)
        return nullptr;
    Merge2MetaJson();
    return &Require(m_local_server_file_data, "the server file list");
}

void ManifestStore::FinishBaseCheck() {
    if (std::exchange(m_pkg_update, false))
        SavePackages();
    m_base_checked = true;
    m_local_server_file_data.reset();
    const std::lock_guard lock(m_mutex);
    m_local_file_data.Clear();
    m_raw_file_data.Clear();
}

void ManifestStore::RecordFile(const AssetInfo& asset, std::string_view asset_key) {
    m_update_file_data.Dict()[asset.m_pkg_name].Dict().Set(asset_key, AssetInfoToLocalItem(asset));
    m_file_update = true;
}

void ManifestStore::RecordFileList(const ArchiveFileList& list) {
    if (!m_local_server_file_data)
        m_local_server_file_data = Parse<SvrFileDict>(ReadSaved(SVR_FILE_LIST_UTILITY_NAME)).value_or(SvrFileDict());
    m_local_server_file_data->m_url = list.m_url;
    m_local_server_file_data->m_url_bak = list.m_url_bak;
    m_local_server_file_data->m_pkg.Dict().Set(list.m_pkg_name, list.m_files);
}

void ManifestStore::RecordArchive(std::string_view pkg_name, const JSONObject& meta_entry) {
    if (meta_entry.IsTable()) {
        if (!m_local_pkg_data["pkg"].IsTable())
            m_local_pkg_data.SetField("pkg", JSONObject::Object());
        m_local_pkg_data["pkg"].SetField(pkg_name, meta_entry);
    }
    m_pkg_update = !m_base_checked;
    if (m_base_checked)
        SavePackages();
}

bool ManifestStore::SaveJournal() {
    return !std::exchange(m_file_update, false) || Save(UPDATE_FILE_NAME, m_update_file_data.ToJson());
}

JSONObject AssetUpdateManager::ReadRawAssetsInfo(const std::string& path) {
    const std::string text = CFileUtil::LoadDecryptString(path);
    return text.empty() ? JSONObject::Object() : JSONObject(text);
}

void AssetUpdateManager::UpdateStreamJson(const std::string& manifest_path, const std::string& config_path) {
    const LocalPkgDict manifest = ParseFileManifest(CFileUtil::LoadFile(manifest_path));
    JSONObject packages = JSONObject::Object();
    for (const auto& [pkg_name, package] : manifest.Dict()) {
        JSONObject keys = JSONObject::Array();
        for (const std::string& key : package.Dict().Keys())
            if (!key.ends_with("---.force.de"))
                keys.Add(JSONObject::StringJson(key));
        packages.SetField(pkg_name, keys);
    }
    JSONObject config = JSONObject::Object();
    config.SetField("add", packages);
    CFileUtil::SaveFile(config_path, config.ToString());
}

}  // namespace kavo
