/*
 * Tells whether an asset is on the device, where to load it from and which address to fetch it
 * from, and queues a download when it is absent. Lookups go through the table in State(), first by
 * package and then by asset name. Requests pass through TryDownLoadAsset, which may add the size
 * to the total, and end in Plan, which records the asset and puts it on the wait list. The
 * functions here take no lock around that state.
 */
#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/text.h"
#include "base/uri.h"
#include "core/config/c_file_util.h"
#include "core/log/debuger.h"
#include "net/log/profile_mgr.h"
#include "resources/update/asset_download_manager.h"
#include "resources/update/asset_update_manager.h"
#include "resources/update/update_state.h"

namespace kavo::AssetUpdateManager {
namespace {

constexpr int32_t kAttemptsOnMainServer = 4;

bool FetchOnDemand(std::string_view pkg_name, std::string_view asset_name) {
    return IsAssetDownloaded(pkg_name, asset_name, true, PriorityOf(PRE_DOWNLOAD_ORDER::NORMAL_DOWNLOAD));
}

/// By what stands between the first and the second dot.
AssetType TypeOfName(std::string_view asset_name) {
    static const OrderedMap<std::string, AssetType> kTypes = {{FEATURE_LUA, AssetType::LUA},
                                                              {FEATURE_TEXT, AssetType::TEXT},
                                                              {FEATURE_PNG, AssetType::TEXTURE},
                                                              {FEATURE_ASSETBUNDLE, AssetType::ASSETBUNDLE},
                                                              {FEATURE_BYTES, AssetType::BYTES}};
    // "login.lua.bytes" counts as LUA, since only the piece after the first dot is looked up. An
    // ending that is not in the table gives NONE.
    return kTypes.Get(fmt::format(".{}", Before(After(asset_name, "."), ".")), AssetType::NONE);
}

// A name without a dot is tried with these four endings in this order. ".bytes" is not among them,
// so such an asset must be asked for by its full name.
std::vector<std::string> CandidatesFor(const std::string& name) {
    if (Contains(name, "."))
        return {name};
    return {name + FEATURE_LUA, name + FEATURE_PNG, name + FEATURE_TEXT, name + FEATURE_ASSETBUNDLE};
}

}  // namespace

AssetInfoPtr AddAssetDict(const AssetInfoPtr& asset) {
    // The slot is created empty when the name is new, and the reference lets it be filled in
    // place. The first record under a name stays, so the caller may get back another one than it
    // passed.
    AssetInfoPtr& listed = State().m_asset_dict[asset->m_pkg_name][asset->m_asset_name];
    if (!listed)
        listed = asset;
    return listed;
}

AssetInfoPtr FindAsset(std::string_view pkg_name, std::string_view asset_name) {
    const auto* package = State().m_asset_dict.Find(pkg_name);
    return package ? package->Get(asset_name) : nullptr;
}

void Plan(const AssetInfoPtr& asset) {
    // The exchange stores the asset and yields what was planned under its Id before; null means
    // that it is new. An asset that was planned and no longer waits is not queued a second time.
    const bool is_new = !std::exchange(State().m_plan[asset->Id()], asset);
    if (is_new || AssetDownloadManager::IsWaiting(*asset))
        AssetDownloadManager::AddWaitList(asset);
}

void AddToTotal(const AssetInfo& asset) {
    int32_t& total = State().m_needful_assets_total_size;
    // The sum wraps, because overflow of a signed integer would be undefined behaviour.
    total = WrappingAdd(total, asset.m_size);
}

const AssetTable& GetSvrFileList() {
    return State().m_asset_dict;
}

AssetInfoPtr GetAssetInfo(std::string_view pkg_name, std::string_view asset_name) {
    // Only this lookup lowers the name first; HasAssetKey and GetAssetKey need it exactly as
    // listed.
    return FindAsset(pkg_name, ToLower(asset_name));
}

bool HasAssetKey(std::string_view pkg_name, std::string_view asset_name) {
    return FindAsset(pkg_name, asset_name) != nullptr;
}

std::string GetAssetKey(std::string_view pkg_name, std::string_view asset_name) {
    const AssetInfoPtr asset = FindAsset(pkg_name, asset_name);
    return asset ? asset->m_asset_key : "";
}

bool IsAssetDownloaded(std::string_view pkg_name, std::string_view asset_name, bool start_download, int32_t priority) {
    const AssetInfoPtr asset = GetAssetInfo(pkg_name, asset_name);
    if (!asset)
        return false;
    if (asset->IsOnDevice() || HasLocalTakeOver(asset))
        return true;
    if (start_download) {
        asset->m_priority = priority;
        TryDownLoadAsset(asset, priority, true, true);
    }
    // Also the answer when a download has just been queued: the caller has to ask again later.
    return false;
}

std::string GetAssetLoadFullPath(std::string_view pkg_name, std::string_view asset_name) {
    const AssetInfoPtr asset = GetAssetInfo(pkg_name, asset_name);
    if (!asset)
        return {};
    if (asset->m_is_local == AssetState::Shipped)
        return ASSETS_RELEASE_PATH() + asset->m_pkg_name + "/" + ShippedName(asset->m_asset_name);
    // Reached in every state but Shipped, even Missing, so a path from here does not prove that
    // the file exists.
    return GetAssetFullName(*asset);
}

// Both strings are written: asset_name comes back in lower case, with the ending that was found,
// and full_path stays empty when no candidate is on the device.
AssetType GetAssetType(std::string& full_path, std::string_view pkg_name, std::string& asset_name) {
    asset_name = ToLower(asset_name);
    full_path.clear();
    if (pkg_name.empty() || asset_name.empty())
        return AssetType::NONE;
    for (const std::string& candidate : CandidatesFor(asset_name)) {
        // A listed candidate that is absent is queued on the way, so one call with a bare name can
        // start several downloads.
        if (FetchOnDemand(pkg_name, candidate)) {
            asset_name = candidate;
            full_path = GetAssetLoadFullPath(pkg_name, candidate);
            return TypeOfName(candidate);
        }
    }
    return AssetType::NONE;
}

void TryDownLoadAsset(const AssetInfoPtr& asset, int32_t priority, bool try_take_over, bool add_size) {
    // An empty path means a refused name, whose download could never be put in place.
    if (!asset || (try_take_over && HasLocalTakeOver(asset)) || GetAssetFullName(*asset).empty())
        return;
    ProfileMgr::GetInstance().SetIsDownLoadRes(true);
    const AssetInfoPtr planned = State().m_plan.Get(asset->Id());
    if (planned && planned->m_priority >= priority)
        return;
    // Only an asset that was not yet planned adds its size, so a repeated request does not count
    // it twice.
    if (add_size && !planned)
        AddToTotal(*asset);
    asset->m_priority = priority;
    Plan(asset);
}

void AssetReDownload(std::string_view pkg_name, std::string_view resource_path) {
    const AssetInfoPtr asset = FindAsset(pkg_name, AssetNameOf(resource_path));
    if (!asset)
        return;
    // While a download is under way, the file may be the new one that the save thread has just placed.
    if (!State().m_plan.Contains(asset->Id()))
        CFileUtil::DeleteFile(GetAssetFullName(*asset));
    asset->m_is_local = AssetState::Missing;
    // It asks with the asset's own priority, so one that is already planned is left as it is.
    TryDownLoadAsset(asset, asset->m_priority, false, true);
}

bool HasLocalTakeOver(const AssetInfoPtr& asset) {
    // Raw2Local stands last because it acts on the asset: it must run only for a single file that
    // is shipped zipped.
    return !asset->IsArchive() && asset->m_is_local == AssetState::ShippedZipped && Raw2Local(asset);
}

std::string GetRealUrl(const AssetInfo& asset) {
    const BaseAddresses& bases = asset.IsArchive() ? State().m_archive_addresses : State().m_file_addresses;
    // A count of 4 still picks the main address and 5 picks the backup, provided that there is
    // one.
    const bool on_backup = asset.m_retry_times > kAttemptsOnMainServer && !bases.m_url_bak.empty();
    const std::string& base = on_backup ? bases.m_url_bak : bases.m_url;
    // An archive is fetched under its asset name, a single file under its full listed key, tags
    // included.
    const std::string file = asset.IsArchive() ? asset.m_asset_name : GetAssetKey(asset.m_pkg_name, asset.m_asset_name);
    std::string url = EscapeUri(fmt::format("{}/{}/{}.{}", base, asset.m_pkg_name, file, asset.m_timestamp));
    Debuger::Log("download url = " + url);
    return url;
}

}  // namespace kavo::AssetUpdateManager
