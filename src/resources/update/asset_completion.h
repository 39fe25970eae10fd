#pragma once

#include <cstdint>
#include <optional>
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

/// A file that failed, and why, for the one line that its first failure logs.
struct FailedAsset {
    AssetInfoPtr m_asset_info;
    std::string m_why;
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
/// Fetches the failed files again, each after a pause that grows with its failures in a row: 1 s, doubling up to
/// 60 s. So a file that the server lacks, or an archive that verifies and yet cannot be unpacked, costs a request a
/// minute and not one a frame.
void ProcessAssetsWaitReDownload();
/// The files that wait out such a pause.
int32_t PausedRetries();
/// Unpacks the shipped zipped copy and records the asset at once.
bool Raw2Local(const AssetInfoPtr& asset);

// Any thread.

void AddDownloadedInfoList(const std::vector<DownloadedAssetInfo>& verified);
void AddReDownLoadedList(const std::vector<AssetInfoPtr>& assets);
void AddFailedList(const std::vector<FailedAsset>& failed);

/// Checks the asset's temp file against its digest and puts it in place. Raises when it cannot be read or renamed.
bool MovePreAssetToDisk(const AssetInfo& asset);
/// As `MovePreAssetToDisk`; gives why the file is not in place, or nothing.
std::optional<std::string> PlaceDownloaded(const AssetInfo& asset);
/// Writes the first `length` bytes and checks that they all arrived.
bool SaveFile(BytesView bytes, int32_t length, const std::string& path);
bool SaveAssetFromRaw(BytesView bytes, const AssetInfo& asset);

}  // namespace AssetUpdateManager
}  // namespace kavo
