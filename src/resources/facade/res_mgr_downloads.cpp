/*
 * Asks `AssetUpdateManager` for bundles in two ways. The `PreDownLoad` functions queue a request
 * and drop the answer, so nothing here knows of it afterwards. The `BeginDownLoad` functions also
 * note each listed asset that is still missing in a shared plan, from which size and progress are
 * worked out anew at each call. The list forms empty that plan first, so single assets have to be
 * added after a list, not before it.
 */
#include "resources/facade/res_mgr_downloads.h"

#include "resources/facade/kinds.h"
#include "resources/loading/bundle_paths.h"
#include "resources/pools/pool_keys.h"
#include "resources/update/asset_update_manager.h"

namespace kavo::ResMgr {
namespace {

using AssetUpdateManager::IsAssetDownloaded;

constexpr int32_t kLast = 0;
constexpr int32_t kOnDemand = PriorityOf(PRE_DOWNLOAD_ORDER::NORMAL_DOWNLOAD);

/// By `AssetInfo::Id`.
OrderedMap<std::string, AssetInfoPtr> m_pre_download_dic;

}  // namespace

void PreDownLoadAsset(std::string_view pkg_name, std::string_view path) {
    PreDownLoadAsset(pkg_name, path, kLast, /*add_suffix=*/true);
}

void PreDownLoadAsset(std::string_view pkg_name, std::string_view path, int32_t priority, bool add_suffix) {
    IsAssetDownloaded(pkg_name, add_suffix ? BundleFileOf(path) : BundleNameOf(path), /*start_download=*/true,
                      priority);
}

void PreDownLoadAssetList(std::string_view pkg_name, const std::vector<std::string>& paths, int32_t priority,
                          bool add_suffix) {
    for (const std::string& path : paths)
        PreDownLoadAsset(pkg_name, path, priority, add_suffix);
}

void PreDownLoadCharacterList(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        PreDownLoadAsset(PackageOf(pool_key::kCharactor), CharacterPath(name));
}

void BeginDownLoadAsset(std::string_view pkg_name, std::string_view path) {
    const std::string name = BundleNameOf(path);
    const AssetInfoPtr asset = AssetUpdateManager::GetAssetInfo(pkg_name, name);
    // The query itself starts the download. What is on the device already stays out of the plan,
    // so size and progress count only what was missing at this point.
    if (asset && !IsAssetDownloaded(pkg_name, name, /*start_download=*/true, kOnDemand))
        m_pre_download_dic.TryAdd(asset->Id(), asset);
}

void BeginDownLoadAssetBundle(std::string_view pkg_name, std::string_view path) {
    BeginDownLoadAsset(pkg_name, BundleFileOf(path));
}

void BeginDownLoadAssetList(std::string_view pkg_name, const std::vector<std::string>& paths) {
    ClearDownLoadPlan();
    for (const std::string& path : paths)
        BeginDownLoadAssetBundle(pkg_name, path);
}

void BeginDownLoadMultiPkgAssetList(const std::vector<std::string>& pkg_names, const std::vector<std::string>& paths) {
    ClearDownLoadPlan();
    // Pairs the lists by index, so `paths` needs an entry for each package name; further paths are
    // ignored.
    for (int32_t index = 0; index < CountOf(pkg_names); ++index)
        BeginDownLoadAssetBundle(At(pkg_names, index), At(paths, index));
}

void BeginDownLoadCharacterList(const std::vector<std::string>& names) {
    ClearDownLoadPlan();
    for (const std::string& name : names)
        BeginDownLoadAssetBundle(PackageOf(pool_key::kCharactor), CharacterPath(name));
}

// Forgets the assets but cancels no download that has begun.
void ClearDownLoadPlan() {
    m_pre_download_dic.Clear();
}

int64_t GetDownLoadSize() {
    int64_t total = 0;
    for (const auto& [id, asset] : m_pre_download_dic)
        total += asset->m_size;
    return total;
}

float GetPreDownLoadProgress() {
    int64_t done = 0;
    // Only asks, so that polling the progress queues nothing.
    for (const auto& [id, asset] : m_pre_download_dic)
        if (IsAssetDownloaded(asset->m_pkg_name, asset->m_asset_name, /*start_download=*/false, kOnDemand))
            done += asset->m_size;
    const int64_t total = GetDownLoadSize();
    // With 30 of 120 bytes on the device this gives 0.25; the test keeps an empty plan from
    // dividing by zero.
    return total == 0 ? 1 : static_cast<float>(done) / static_cast<float>(total);
}

}  // namespace kavo::ResMgr
