#pragma once

#include <cstdint>
#include <string>

#include "base/ordered_map.h"
#include "core/containers/safe_queue.h"
#include "resources/update/asset_completion.h"
#include "resources/update/asset_update_manager.h"
#include "resources/update/manifest_store.h"

/// What the source files of the update manager share; nothing outside this folder needs it.
namespace kavo::AssetUpdateManager {

struct BaseAddresses {
    std::string m_url;
    std::string m_url_bak;
};

/// The pause before a failed file is fetched again.
struct RetryPause {
    /// Seconds of the engine's real time.
    double m_due = 0;
    float m_pause = 0;
    AssetInfoPtr m_asset_info;
};

/// What one start of the update manager has; its stop ends it, once the workers have stopped. The save thread uses
/// only the queues and `ManifestStore::StateOf`.
struct UpdateState {
    bool m_has_init = false;
    /// A new archive of the package "base" was queued.
    bool NeedReloadBase = false;
    /// For the scripts' build tools.
    std::string PACKAGE_GEN_PATH = "./Assets/AssetSvr/Android/";
    std::string PACKAGE_PLATFORM_PUBLISH_PATH = "./Assets/StreamingAssets/AssetSvr/Android/";
    ManifestStore m_manifests;
    AssetTable m_asset_dict;
    /// By `AssetInfo::Id`: the assets that are queued, downloading or being verified.
    OrderedMap<std::string, AssetInfoPtr> m_plan;

    int32_t m_needful_assets_total_size = 0;
    int32_t m_needful_assets_loaded_size = 0;

    BaseAddresses m_file_addresses;
    BaseAddresses m_archive_addresses;
    std::string m_pkg_version;

    Transfers m_handle_download_list;
    SafeQueue<FailedAsset> m_wait_redownload_list;
    /// By `AssetInfo::Id`, from a file's first failure in a row until it is in place; `m_asset_info` is null while a
    /// new attempt is under way.
    OrderedMap<std::string, RetryPause> m_retries;
    SafeQueue<DownloadedAssetInfo> m_downloaded_info_list;
    SafeQueue<ArchiveFileList> m_temp_server_file_data;
};

UpdateState& State();

/// Gives the table's record, which is an earlier one if the asset was known.
AssetInfoPtr AddAssetDict(const AssetInfoPtr& asset);
/// The table's record of exactly that name, or null.
AssetInfoPtr FindAsset(std::string_view pkg_name, std::string_view asset_name);
/// Enters the asset in the plan and the download queue; one that is already under way is not fetched twice.
void Plan(const AssetInfoPtr& asset);
void AddToTotal(const AssetInfo& asset);

}  // namespace kavo::AssetUpdateManager
