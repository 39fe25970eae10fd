#include "resources/update/asset_update_manager.h"

#include <algorithm>
#include <mutex>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/digest.h"
#include "base/error.h"
#include "base/files.h"
#include "base/immortal.h"
#include "base/restart_state.h"
#include "base/text.h"
#include "core/bus/msg_manager.h"
#include "core/config/c_file_util.h"
#include "core/config/config_util.h"
#include "core/config/file_access.h"
#include "core/config/url_replace_model.h"
#include "core/manager/manager_base.h"
#include "net/tables/bin_database.h"
#include "net/tables/svr_meta_manager.h"
#include "platform/engine/application.h"
#include "resources/update/asset_download_manager.h"
#include "resources/update/asset_update_client.h"
#include "resources/update/update_state.h"

namespace kavo::AssetUpdateManager {
namespace {

constexpr std::string_view kBasePackage = "base";

void CreateSaveFolder() {
    const std::string environment = EnumName(UrlReplaceModel::BACKSTAGE_SELECT);
    const std::string folder = fmt::format("{}/AssetBundles/Android/{}/", engine::Application::PersistentDataPath(),
                                           Contains(environment, "_") ? After(environment, "_") : environment);
    SetAssetPath(folder);
    if (file_access::IsFolder(folder))
        return;
    console::Log("create asset path=" + folder);
    CFileUtil::CreateDirectory(folder);
}

/// The workers stop first, so that nothing refills the lists.
void ClearDownloadData() {
    AssetDownloadManager::UnInit();
    AssetUpdateClient::UnInit();
    InitDownLoadSize();
    UpdateState& state = State();
    state.m_plan.Clear();
    state.m_handle_download_list.clear();
    state.m_wait_redownload_list.Clear();
    state.m_retries.Clear();
    state.m_downloaded_info_list.Clear();
    state.m_temp_server_file_data.Clear();
}

/// Environments share a save folder, so what is on the device counts only if the archives are this environment's.
bool IsTrusted(std::string_view archive_url) {
    const BACKSTAGE_SELECT_TYPE environment = UrlReplaceModel::BACKSTAGE_SELECT;
    const std::string word = environment == BACKSTAGE_SELECT_TYPE::num ? "op" : EnumName(environment);
    return environment == BACKSTAGE_SELECT_TYPE::online || Contains(archive_url, "_" + word + "/");
}

void UpdateAssetToLocal(const AssetInfoPtr& archive) {
    if (archive->m_pkg_name == kBasePackage)
        State().NeedReloadBase = true;
    TryDownLoadAsset(archive, archive->m_priority, false, true);
}

/// A downloaded file that the loading needs first is read whole: one damaged on the device after its download keeps
/// its size, and would stop the start only later, when it is opened. An unpacked archive has no digest of its own.
bool KeepsItsDigest(const AssetInfo& asset) {
    if (asset.m_is_local != AssetState::Downloaded || asset.m_md5.empty() || HasFeature(asset.m_param, FEATURE_ZIP))
        return true;
    const std::string path = GetAssetFullName(asset);
    try {
        if (Md5HexOfFile(path) == asset.m_md5)
            return true;
    } catch (const FileError&) {
        // Unreadable counts as damaged.
    }
    console::LogError(fmt::format("[Asset]{} is damaged on the device: fetched again", path));
    return false;
}

void CheckPackage(const std::string& pkg_name, const SvrFilePkg& files, const std::vector<std::string>& prefixes) {
    UpdateState& state = State();
    state.m_asset_dict.TryAdd(pkg_name, {});
    for (const auto& [key, item] : files.Dict()) {
        const AssetInfoPtr parsed = ParseAssetInfo(item, pkg_name, key);
        if (!parsed)
            continue;
        const AssetInfoPtr asset = AddAssetDict(parsed);
        asset->m_is_local = state.m_manifests.StateOf(*asset);
        const bool needed_first = HasFeature(key, FEATURE_FORCE) || NeedLoadData(prefixes, key);
        if (needed_first && !KeepsItsDigest(*asset))
            asset->m_is_local = AssetState::Missing;
        if (asset->IsOnDevice() || HasLocalTakeOver(asset))
            continue;
        if (needed_first) {
            AddToTotal(*asset);
            Plan(asset);
        }
    }
}

}  // namespace

namespace {

Immortal<RestartState<UpdateState>> s_state_slot;

}  // namespace

UpdateState& State() {
    return **s_state_slot;
}

std::string ASSETS_RELEASE_PATH() {
    return engine::Application::StreamingAssetsPath() + "/" + kShippedSubFolder;
}

void Init() {
    UpdateState& state = State();
    if (state.m_has_init)
        return;
    // Its helper lives on the managers' node; without that node nothing is set up, and the next call tries again.
    Node& managers = Require(ManagerBase::GetManagerObj(), "the managers' node");
    state.m_has_init = true;
    static std::once_flag hooked;
    std::call_once(hooked, engine::Application::AtShutdown, UnInit);

    ClearDownloadData();
    state.m_asset_dict.Clear();
    CreateSaveFolder();
    state.m_manifests.Load();
    m_disk_full = false;

    managers.GetOrAddComponent<AssetUpdateHelper>();
    AssetDownloadManager::Init();
    AssetDownloadManager::SetDownLoadedCallback(DownloadedCallback);
    AssetUpdateClient::Init();
}

void UnInit() {
    // A file that the save thread has put in place but nobody has recorded would be fetched again at the next start,
    // so the workers stop first and what they verified goes into the journal. The journal is written only every so
    // many frames; what it holds since then must survive a restart or a quit.
    AssetDownloadManager::UnInit();
    AssetUpdateClient::UnInit();
    ProcessAssetsFileInfoUpdate();
    SaveLocalAssetsInfo();
    ClearDownloadData();
    (*s_state_slot).Reset();
}

void LoadMeta() {
    InitDownLoadSize();
    const JSONObject meta = SvrMetaManager::GetMetaData();
    if (!meta["pkg"].IsTable())
        return;
    UpdateState& state = State();
    using SvrMetaManager::MetaText;
    // Without a backup address there is no backup server: every attempt goes to the main one.
    state.m_archive_addresses = {MetaText(meta, "url"),
                                 JSONObject::IsValid(meta["url_bak"]) ? MetaText(meta, "url_bak") : std::string()};
    state.m_pkg_version = MetaText(meta, "version");
    const std::string base_version = MetaText(meta, "base_version");
    const bool reload = SvrMetaManager::AsksForReload(meta);
    const bool trusted = IsTrusted(state.m_archive_addresses.m_url);

    for (const auto& [pkg_name, entry] : meta["pkg"].AsTable()) {
        const AssetInfoPtr archive = ParseAssetPkgInfo(entry, pkg_name, base_version);
        if (!archive)
            continue;
        AddAssetDict(archive);
        if (trusted && !NeedUpdatePkgAsset(entry, pkg_name))
            continue;
        if (reload && BinDatabase::State().s_login_over)
            return MsgManager::BroadcastToLua("user:action_system_reload", "nothing");
        UpdateAssetToLocal(archive);
    }
}

bool NeedUpdatePkgAsset(const JSONObject& meta_entry, std::string_view pkg_name) {
    const JSONObject stored = State().m_manifests.PackageEntry(pkg_name)["op_md5"];
    const JSONObject wanted = meta_entry["op_md5"];
    return !stored.IsString() || !wanted.IsString() || stored.AsString() != wanted.AsString();
}

void UpdatePkgVersion() {
    ConfigUtil::SetMetaVersion(State().m_pkg_version);
    SvrMetaManager::MetaVersion = State().m_pkg_version;
}

void CheckBaseFile(const KeyPrefixes& prefixes) {
    UpdateState& state = State();
    if (const SvrFileDict* list = state.m_manifests.BeginBaseCheck()) {
        state.m_file_addresses = {list->m_url, list->m_url_bak};
        for (const auto& [pkg_name, files] : list->m_pkg.Dict())
            CheckPackage(pkg_name, files, prefixes.Get(pkg_name));
    }
    state.m_manifests.FinishBaseCheck();
}

bool NeedLoadData(const std::vector<std::string>& prefixes, std::string_view asset_key) {
    return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return asset_key.starts_with(prefix); });
}

void SetDiskFull() {
    m_disk_full = true;
}

void InitDownLoadSize() {
    State().m_needful_assets_total_size = 0;
    State().m_needful_assets_loaded_size = 0;
}

bool IsFinishedBaseUpdate() {
    return State().m_needful_assets_loaded_size >= State().m_needful_assets_total_size;
}

void GetUpdateProgress(int32_t& cur_size, int32_t& total_size) {
    cur_size = WrappingAdd(State().m_needful_assets_loaded_size, AssetDownloadManager::GetDownloadingSize());
    total_size = State().m_needful_assets_total_size;
}

}  // namespace kavo::AssetUpdateManager
