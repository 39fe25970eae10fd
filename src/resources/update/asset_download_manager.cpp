/*
 * Moves assets from a priority queue into running transfers and reports those that ended. In each
 * frame the helper component first tries to start a queued asset, then polls the running transfers
 * and passes the ended ones to the callback. Queue, running list, byte count and callback live in
 * one shared object, used without locks; a download's progress is seen through its transfer's
 * status and size.
 */
#include "resources/update/asset_download_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/immortal.h"
#include "core/bus/msg_manager.h"
#include "core/config/file_access.h"
#include "core/log/debuger.h"
#include "core/manager/manager_base.h"
#include "core/time/timer_manager.h"
#include "net/udp/udp_sender.h"
#include "resources/update/asset_update_client.h"
#include "resources/update/download_queue.h"

namespace kavo::AssetDownloadManager {
namespace {

constexpr int64_t kStallSeconds = 7;

struct Downloads {
    DownloadQueue m_wait_download_list;
    Transfers m_downloading_list;
    int32_t m_needful_assets_loading_size = 0;
    Delegate<void(const Transfers&)> m_downloaded_call_back;
};
Immortal<Downloads> s_downloads;

/// By value, because the queue lets go of the asset.
void Start(AssetInfoPtr asset) {
    s_downloads->m_wait_download_list.Remove(*asset);
    asset->m_retry_times = WrappingAdd(asset->m_retry_times, 1);
    const auto transfer = std::make_shared<DownloadAssetInfo>(asset);
    transfer->m_begin_time = transfer->m_last_begin_time = TimerManager::UnixTime();
    transfer->m_acc_begin_time = TimerManager::AccUnixTime();
    s_downloads->m_downloading_list.push_back(transfer);
    transfer->m_download_helper.BeginDownLoad(*transfer);
}

bool HasStalled(DownloadAssetInfo& transfer, int64_t now) {
    // Progress is compared only once a window of 7 seconds has passed, and a changed size opens a
    // new one. With a start at 100 and the last byte at 101, the check at 107 sees a new size and
    // restarts the window, and the one at 114 ends the transfer, 13 seconds after that byte.
    if (now - transfer.m_last_begin_time < kStallSeconds)
        return false;
    if (const int32_t loaded = transfer.m_loaded_size; loaded != transfer.m_last_loaded_size) {
        transfer.m_last_begin_time = now;
        transfer.m_last_loaded_size = loaded;
        return false;
    }
    const std::string message = fmt::format("[Download]Time Out Download:{}, cost time:{}",
                                            transfer.m_asset_info->m_asset_name, now - transfer.m_begin_time);
    Debuger::LogError(message);
    UDPSender::sendMessageOnlyDeviceid(message);
    return true;
}

/// Counts a running transfer's bytes, and reports one that went wrong.
bool HasEnded(DownloadAssetInfo& transfer, int64_t now) {
    int32_t& in_flight = s_downloads->m_needful_assets_loading_size;
    const std::string& name = transfer.m_asset_info->m_asset_name;
    switch (transfer.m_down_load_status.load()) {
        case ASSET_DOWNLOAD_STATUS::TO_DOWNLOAD:
            return false;
        case ASSET_DOWNLOAD_STATUS::DOWNLOADING:
            in_flight = WrappingAdd(in_flight, transfer.m_loaded_size);
            return HasStalled(transfer, now);
        case ASSET_DOWNLOAD_STATUS::DOWNLOAD_SUC:
            break;
        case ASSET_DOWNLOAD_STATUS::DOWNLOAD_FAILED:
            console::LogError("-------------[Download]Fail Download:" + name);
            break;
        case ASSET_DOWNLOAD_STATUS::DOWNLOAD_DISKFULL:
            MsgManager::Broadcast(file_access::kDiskFullMessage);
            console::LogError("-------------[Download]Disk Full:" + name);
            break;
    }
    return true;
}

}  // namespace

void Init() {
    ManagerBase::GetManagerObj()->GetOrAddComponent<AssetDownloadHelper>();
    s_downloads->m_needful_assets_loading_size = 0;
}

void UnInit() {
    s_downloads->m_wait_download_list = {};
    s_downloads->m_needful_assets_loading_size = 0;
    for (const auto& transfer : std::exchange(s_downloads->m_downloading_list, {}))
        transfer->m_download_helper.UnInit();
}

void SetDownLoadedCallback(Delegate<void(const Transfers&)> callback) {
    s_downloads->m_downloaded_call_back = std::move(callback);
}

void AddWaitList(const AssetInfoPtr& asset) {
    // Compared by Id and not by pointer, so another record of the same asset is turned away too.
    const auto fetches_it = [&](const auto& transfer) { return transfer->m_asset_info->Id() == asset->Id(); };
    if (std::ranges::none_of(s_downloads->m_downloading_list, fetches_it))
        s_downloads->m_wait_download_list.Add(asset);
}

bool IsWaiting(const AssetInfo& asset) {
    return s_downloads->m_wait_download_list.Contains(asset);
}

bool HasReachLimit() {
    return CountOf(s_downloads->m_downloading_list) >= max_download_thread_size;
}

bool HasReachLimitByPriority(int32_t priority) {
    const auto is_limited = [](const auto& transfer) {
        return transfer->m_asset_info->m_priority <= limited_download_priority;
    };
    // With the defaults, a second asset of priority 0 waits while one of priority 0 runs, whereas
    // one of priority 1 is not held back by this test.
    return priority <= limited_download_priority &&
           std::ranges::count_if(s_downloads->m_downloading_list, is_limited) >= max_limited_download_thread_size;
}

bool CanDownloadAsset(const AssetInfo& asset) {
    const Transfers& running = s_downloads->m_downloading_list;
    // Size matters only for the last free slot. With the default limit of 2 and one transfer
    // running, 1 + 1 < 2 fails, and the smaller of the two sizes must be under 5 MiB: 8 and 3 MiB
    // may run together, 8 and 6 may not.
    if (running.empty() || CountOf(running) + 1 < max_download_thread_size)
        return true;
    return std::min(running.front()->m_asset_info->m_size, asset.m_size) < m_can_download_tog_max_size;
}

int32_t GetDownloadingSize() {
    return s_downloads->m_needful_assets_loading_size;
}

void ProcessAssetsWait2Downloading() {
    if (HasReachLimit() || AssetUpdateClient::IsIOBusy())
        return;
    for (const AssetInfoPtr& asset : s_downloads->m_wait_download_list.InOrder()) {
        // An asset too large for the last slot is passed over, so that a smaller one behind it can
        // use the slot.
        if (!CanDownloadAsset(*asset))
            continue;
        if (!HasReachLimitByPriority(asset->m_priority))
            Start(asset);
        // The first asset that fits by size ends the pass, even when the priority limit keeps it
        // waiting.
        return;
    }
}

void ProcessAssetsDownloadingStatus() {
    s_downloads->m_needful_assets_loading_size = 0;
    // A copy, because a listener of the disk-full message may stop the manager.
    const Transfers running = s_downloads->m_downloading_list;
    if (running.empty())
        return;
    const int64_t now = TimerManager::UnixTime();
    Transfers ended;
    for (const auto& transfer : std::views::reverse(running)) {
        // The erase finds nothing when a listener has already emptied the list through UnInit; the
        // transfer is then neither shut down again nor reported.
        if (HasEnded(*transfer, now) && std::erase(s_downloads->m_downloading_list, transfer) > 0) {
            transfer->m_download_helper.UnInit();
            ended.push_back(transfer);
        }
    }
    s_downloads->m_downloaded_call_back(ended);
}

}  // namespace kavo::AssetDownloadManager

// Starting comes first, so a slot freed by the status pass is filled in the next frame at the
// earliest.
void kavo::AssetDownloadHelper::OnUpdate() {
    AssetDownloadManager::ProcessAssetsWait2Downloading();
    AssetDownloadManager::ProcessAssetsDownloadingStatus();
}
