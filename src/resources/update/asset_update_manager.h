#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "resources/update/asset_info.h"
#include "resources/update/asset_layout.h"

namespace kavo {
class JSONObject;
}

/// Keeps the downloadable packages on the device in step with the server, and tells the loaders where an asset is.
/// Main thread only. docs/asset-packages.md describes the files.
///
/// Loading runs `Init`, then `LoadMeta` and waits for `IsFinishedBaseUpdate`, then `InitDownLoadSize`,
/// `UpdatePkgVersion` and `CheckBaseFile` and waits again.
namespace kavo::AssetUpdateManager {

/// Package name -> asset name -> record. A record is never replaced.
using AssetTable = OrderedMap<std::string, OrderedMap<std::string, AssetInfoPtr>>;
/// Package name -> the beginnings of asset keys.
using KeyPrefixes = OrderedMap<std::string, std::vector<std::string>>;

/// Frames between saves of the update journal.
inline int32_t UpdateInterval = 200;
/// Stops the save thread.
inline std::atomic<bool> m_disk_full = false;

/// The folder of the shipped assets, ending with "/".
std::string ASSETS_RELEASE_PATH();

// Start-up.

/// Reads the manifests and starts the downloader; nothing when already started.
void Init();
/// Stops every worker and forgets the planned downloads.
void UnInit();
/// Queues the package archives that the server metadata shows to have changed.
void LoadMeta();
bool NeedUpdatePkgAsset(const JSONObject& meta_entry, std::string_view pkg_name);
/// Stores the metadata's version as the meta version.
void UpdatePkgVersion();
/// Gives every listed asset its state, and queues the missing ones that are forced or match a prefix.
void CheckBaseFile(const KeyPrefixes& prefixes = {});
bool NeedLoadData(const std::vector<std::string>& prefixes, std::string_view asset_key);
void SetDiskFull();

// Progress, in bytes.

void InitDownLoadSize();
bool IsFinishedBaseUpdate();
void GetUpdateProgress(int32_t& cur_size, int32_t& total_size);

// Lookups.

const AssetTable& GetSvrFileList();
/// Lower-cases the name. Null for an asset that is not listed.
AssetInfoPtr GetAssetInfo(std::string_view pkg_name, std::string_view asset_name);
/// These two take the name as it is.
bool HasAssetKey(std::string_view pkg_name, std::string_view asset_name);
std::string GetAssetKey(std::string_view pkg_name, std::string_view asset_name);
/// With `start_download`, a listed asset that is missing is queued.
bool IsAssetDownloaded(std::string_view pkg_name, std::string_view asset_name, bool start_download, int32_t priority);
/// Where the asset is or will be; empty when it is not listed.
std::string GetAssetLoadFullPath(std::string_view pkg_name, std::string_view asset_name);
/// Lower-cases `asset_name`, completes a missing extension and sets `full_path`. NONE while the asset is not on the
/// device, whose download is then started.
AssetType GetAssetType(std::string& full_path, std::string_view pkg_name, std::string& asset_name);

// Downloads.

/// Queues the asset, or raises the priority of its planned download.
void TryDownLoadAsset(const AssetInfoPtr& asset, int32_t priority, bool try_take_over, bool add_size);
/// Deletes a broken file and fetches it again.
void AssetReDownload(std::string_view pkg_name, std::string_view resource_path);
/// Unpacks the asset's shipped zipped copy, if it has one.
bool HasLocalTakeOver(const AssetInfoPtr& asset);
/// On the backup server from the fifth attempt on.
std::string GetRealUrl(const AssetInfo& asset);

}  // namespace kavo::AssetUpdateManager
