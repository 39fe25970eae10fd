#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "platform/engine/component.h"
#include "resources/update/asset_info.h"
#include "resources/update/download_helper.h"

/// The way of a finished download: sorted on the main thread, verified and placed on the save thread, and recorded
/// on the main thread again.
namespace kavo {

/// A file that was verified and is in its place.
struct DownloadedAssetInfo {
    AssetInfoPtr m_asset_info;
    /// It came out of an archive or a shipped copy, not by a download of its own.
    bool m_is_local = false;
    /// Milliseconds.
    int64_t m_cost_time = 0;
};

/// Runs the main thread's steps in each frame.
class AssetUpdateHelper : public engine::Component {
public:
    void OnUpdate() override;
};

namespace AssetUpdateManager {

// Main thread.

void DownloadedCallback(const Transfers& ended);
/// Hands good transfers to the save thread and marks the others to be fetched again.
void HandleDownloadList();
/// Records the verified files and counts their bytes.
void ProcessAssetsFileInfoUpdate();
/// Writes the update journal if it has changed.
bool SaveLocalAssetsInfo();
void ProcessAssetsWaitReDownload();
/// Unpacks the shipped zipped copy and records the asset at once.
bool Raw2Local(const AssetInfoPtr& asset);

// Any thread.

void AddDownloadedInfoList(const std::vector<DownloadedAssetInfo>& verified);
void AddReDownLoadedList(const std::vector<AssetInfoPtr>& assets);

/// Checks the asset's temp file against its digest and puts it in place. Raises when it cannot be read or renamed.
bool MovePreAssetToDisk(const AssetInfo& asset);
/// Writes the first `length` bytes and checks that they all arrived.
bool SaveFile(BytesView bytes, int32_t length, const std::string& path);
bool SaveAssetFromRaw(BytesView bytes, const AssetInfo& asset);

}  // namespace AssetUpdateManager
}  // namespace kavo
