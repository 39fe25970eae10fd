#include "resources/update/asset_completion.h"

#include <filesystem>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "core/config/c_file_util.h"
#include "core/log/debuger.h"
#include "net/log/log_manager.h"
#include "net/tables/svr_meta_manager.h"
#include "platform/engine/clock.h"
#include "resources/update/asset_update_client.h"
#include "resources/update/update_state.h"

namespace kavo::AssetUpdateManager {
namespace {

constexpr float kFirstRetryPause = 1;
constexpr float kLongestRetryPause = 60;

/// The first failure in a row is logged with its reason; the pause then doubles with each one.
void PauseBeforeRetry(FailedAsset failed, double now) {
    const AssetInfo& asset = Require(failed.m_asset_info, "the failed asset");
    OrderedMap<std::string, RetryPause>& retries = State().m_retries;
    RetryPause* retry = retries.Find(asset.Id());
    if (!retry) {
        console::LogError(fmt::format("[Download]{} of {} failed: {}; it is fetched again after growing pauses",
                                      asset.IsArchive() ? "the archive" : asset.m_asset_name, asset.m_pkg_name,
                                      failed.m_why));
        retry = &retries.Set(asset.Id(), {});
    }
    retry->m_pause = retry->m_pause == 0 ? kFirstRetryPause : std::min(retry->m_pause * 2, kLongestRetryPause);
    retry->m_due = now + retry->m_pause;
    retry->m_asset_info = std::move(failed.m_asset_info);
}

void UpdateSeverFileData() {
    UpdateState& state = State();
    while (const std::optional<ArchiveFileList> list = state.m_temp_server_file_data.TryPop()) {
        state.m_file_addresses = {list->m_url, list->m_url_bak};
        state.m_manifests.RecordFileList(*list);
        for (const auto& [key, item] : list->m_files.Dict())
            if (const AssetInfoPtr asset = ParseAssetInfo(item, list->m_pkg_name, key))
                AddAssetDict(asset);
    }
}

/// Recorded at the size that it has, which a start compares to find a file cut short: the server may have listed
/// another one for the same digest. An unpacked file has a size of its own, which is not compared.
AssetInfo AsPlaced(const AssetInfo& asset) {
    AssetInfo placed = asset;
    std::error_code failure;
    const uintmax_t size = std::filesystem::file_size(GetAssetFullName(asset), failure);
    if (!failure && !HasFeature(asset.m_param, FEATURE_ZIP) && size <= INT32_MAX)
        placed.m_size = static_cast<int32_t>(size);
    return placed;
}

void UpdateAssetInfo(const AssetInfo& asset) {
    ManifestStore& manifests = State().m_manifests;
    if (asset.IsArchive())
        return manifests.RecordArchive(asset.m_pkg_name, SvrMetaManager::GetMetaData()["pkg"][asset.m_pkg_name]);
    if (const AssetInfoPtr listed = FindAsset(asset.m_pkg_name, asset.m_asset_name)) {
        listed->m_is_local = AssetState::Downloaded;
        manifests.RecordFile(AsPlaced(asset), listed->m_asset_key);
    }
}

void RecordVerified(const DownloadedAssetInfo& verified) {
    UpdateState& state = State();
    const AssetInfo& asset = Require(verified.m_asset_info, "the verified asset");
    state.m_plan.Remove(asset.Id());
    state.m_retries.Remove(asset.Id());
    UpdateAssetInfo(asset);
    if (verified.m_is_local)
        return;
    state.m_needful_assets_loaded_size = WrappingAdd(state.m_needful_assets_loaded_size, asset.m_size);
    LogManager::CBLog(CB_LOG_TYPE::OTHER,
                      fmt::format("[Download Success] asset name: {0}, asset size: {1}, cost time: {2}",
                                  asset.m_asset_name, asset.m_size, verified.m_cost_time));
}

}  // namespace

void DownloadedCallback(const Transfers& ended) {
    // The next frame takes the whole list at once: a hole in it would lose the transfers after it and what was
    // downloaded before it, so a list with one is refused as it comes.
    for (const auto& transfer : ended)
        Require(transfer, "the transfer");
    Transfers& list = State().m_handle_download_list;
    list.insert(list.end(), ended.begin(), ended.end());
}

void HandleDownloadList() {
    UpdateState& state = State();
    Transfers to_save;
    for (const auto& transfer : std::exchange(state.m_handle_download_list, {})) {
        if (Require(transfer, "the transfer").m_down_load_status != ASSET_DOWNLOAD_STATUS::DOWNLOAD_SUC) {
            // The worker has ended, so its account of the failure can be read.
            state.m_wait_redownload_list.Push(
                {transfer->m_asset_info, transfer->m_failure.empty() ? "it was not downloaded" : transfer->m_failure});
            continue;
        }
        if (const AssetInfoPtr planned = state.m_plan.Get(transfer->m_asset_info->Id()))
            planned->m_priority = PriorityOf(PRE_DOWNLOAD_ORDER::HAS_DOWNLOADED);
        to_save.push_back(transfer);
    }
    AssetUpdateClient::AddDownloadedList(to_save);
}

void ProcessAssetsFileInfoUpdate() {
    while (const std::optional<DownloadedAssetInfo> verified = State().m_downloaded_info_list.TryPop()) {
        // An archive queues its list before its files, so this finds the records of all that are popped.
        UpdateSeverFileData();
        RecordVerified(*verified);
    }
}

bool SaveLocalAssetsInfo() {
    return State().m_manifests.SaveJournal();
}

void ProcessAssetsWaitReDownload() {
    UpdateState& state = State();
    const double now = engine::Time::PreciseRealTime();
    while (std::optional<FailedAsset> failed = state.m_wait_redownload_list.TryPop())
        PauseBeforeRetry(std::move(*failed), now);
    // A copy, since the fetch may change the table.
    const OrderedMap<std::string, RetryPause> retries = state.m_retries;
    for (const auto& [id, retry] : retries) {
        if (!retry.m_asset_info || retry.m_due > now)
            continue;
        const AssetInfoPtr asset = retry.m_asset_info;
        state.m_retries.At(id).m_asset_info = nullptr;
        state.m_plan.Remove(id);
        TryDownLoadAsset(asset, PriorityOf(PRE_DOWNLOAD_ORDER::RE_DOWNLOAD), false, false);
    }
}

int32_t PausedRetries() {
    int32_t paused = 0;
    for (const auto& [id, retry] : State().m_retries)
        paused += retry.m_asset_info ? 1 : 0;
    return paused;
}

bool Raw2Local(const AssetInfoPtr& asset) {
    const std::string zip_name = asset->m_asset_name + FORCE_ZIP_NAME;
    const std::string target = GetAssetFullName(*asset);
    std::optional<Bytes> archive =
        CFileUtil::LoadObject(ASSETS_RELEASE_PATH() + asset->m_pkg_name + "/" + ShippedName(zip_name));
    CFileUtil::CreateDirectory(std::filesystem::path(target).parent_path());
    if (!archive || !CFileUtil::UnCompressBytes(std::move(*archive), target)) {
        console::LogError("[Raw To Local] Fail:" + zip_name);
        return false;
    }
    // Only this asset is recorded: the caller may be walking the server file list, which an archive would change.
    RecordVerified({asset, true});
    Debuger::LogError(fmt::format("[Raw To Local]{},{},{}", asset->m_pkg_name, asset->m_asset_name, asset->m_md5));
    return true;
}

void AddDownloadedInfoList(const std::vector<DownloadedAssetInfo>& verified) {
    for (const DownloadedAssetInfo& file : verified)
        State().m_downloaded_info_list.Push(file);
}

void AddReDownLoadedList(const std::vector<AssetInfoPtr>& assets) {
    for (const AssetInfoPtr& asset : assets)
        State().m_wait_redownload_list.Push({asset, "it was handed back to be fetched again"});
}

void AddFailedList(const std::vector<FailedAsset>& failed) {
    for (const FailedAsset& asset : failed)
        State().m_wait_redownload_list.Push(asset);
}

}  // namespace kavo::AssetUpdateManager

void kavo::AssetUpdateHelper::OnUpdate() {
    using namespace AssetUpdateManager;
    HandleDownloadList();
    ProcessAssetsFileInfoUpdate();
    if (engine::Time::FrameCount() % std::max(UpdateInterval, 1) == 0)
        SaveLocalAssetsInfo();
    ProcessAssetsWaitReDownload();
}
