#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/enum_names.h"
#include "resources/update/asset_info.h"

namespace kavo {

KAVO_ENUM(ASSET_DOWNLOAD_STATUS, TO_DOWNLOAD, DOWNLOADING, DOWNLOAD_SUC, DOWNLOAD_FAILED, DOWNLOAD_DISKFULL);

struct DownloadAssetInfo;

/// The worker of one transfer: it writes the body of one HTTP answer into the asset's temp file.
class DownloadHelper {
public:
    /// `transfer` must outlive the worker, as it does when it owns this helper.
    void BeginDownLoad(DownloadAssetInfo& transfer);
    /// Cancels the worker if it still runs. The temp file is closed on return.
    void UnInit() { m_download_thread = {}; }

private:
    std::jthread m_download_thread;
};

/// One attempt at one file.
struct DownloadAssetInfo {
    explicit DownloadAssetInfo(AssetInfoPtr asset) : m_asset_info(std::move(asset)), m_snapshot(*m_asset_info) {}

    AssetInfoPtr m_asset_info;
    /// The record as it was at the start, for the threads that must not read the shared one.
    const AssetInfo m_snapshot;

    // Written by the worker.
    std::atomic<int32_t> m_loaded_size = 0;
    std::atomic<ASSET_DOWNLOAD_STATUS> m_down_load_status = ASSET_DOWNLOAD_STATUS::TO_DOWNLOAD;
    /// Why the attempt failed; written before the status, and read only once the status says so.
    std::string m_failure;

    /// The start, in seconds and in milliseconds of the device clock.
    int64_t m_begin_time = 0;
    int64_t m_acc_begin_time = 0;
    /// When progress was last seen, and how far it had come.
    int64_t m_last_begin_time = 0;
    int32_t m_last_loaded_size = 0;

    /// Last, so that the worker has ended before the rest is destroyed.
    DownloadHelper m_download_helper;
};

using Transfers = std::vector<std::shared_ptr<DownloadAssetInfo>>;

}  // namespace kavo
