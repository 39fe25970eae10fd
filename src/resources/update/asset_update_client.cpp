/*
 * Runs one background thread that takes finished transfers from a queue in batches, has
 * PlaceDownloaded check and move each file, and passes the outcome to AssetUpdateManager. Callers
 * and the thread meet in s_saver, through the queue and two atomics. The loop ends on a stop
 * request, when the game no longer plays or when the disk is full, and Init can then start it
 * anew.
 */
#include "resources/update/asset_update_client.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "base/immortal.h"
#include "core/containers/safe_queue.h"
#include "core/log/debuger.h"
#include "core/time/timer_manager.h"
#include "core/util/game_util.h"
#include "platform/sdk/crash_reports.h"
#include "resources/update/asset_completion.h"
#include "resources/update/asset_update_manager.h"

namespace kavo::AssetUpdateClient {
namespace {

using AssetUpdateManager::m_disk_full;

constexpr std::chrono::milliseconds kPauseBetweenBatches{10};

struct SaveThread {
    SafeQueue<std::shared_ptr<DownloadAssetInfo>> m_downloaded_list;
    std::atomic<int32_t> m_batch_size = 0;
    std::atomic<bool> m_alive = false;
    std::jthread m_save_file_thread;
};
Immortal<SaveThread> s_saver;

std::optional<std::string> TryToPlace(const AssetInfo& asset) {
    // An exception that left the thread function would end the process, so it becomes the reason
    // of this one failure.
    try {
        return AssetUpdateManager::PlaceDownloaded(asset);
    } catch (const std::exception& error) {
        sdk::CrashReports::ReportException(error, "ProcessAssetsLoading2SaveFile Error!");
        return error.what();
    }
}

void SaveBatch(const Transfers& batch, const std::stop_token& stop) {
    // One reading serves the whole batch: a transfer begun at 970 in a batch begun at 1000 is
    // recorded with 30, however long the saving takes.
    const int64_t now = TimerManager::AccUnixTime();
    std::vector<DownloadedAssetInfo> verified;
    std::vector<FailedAsset> again;
    for (const auto& transfer : batch) {
        // What is already in place is still handed over, so that it is recorded.
        if (stop.stop_requested())
            break;
        std::optional<std::string> failure = TryToPlace(transfer->m_snapshot);
        if (!failure) {
            verified.push_back({transfer->m_asset_info, false, now - transfer->m_acc_begin_time});
        } else if (m_disk_full) {
            verified.clear();
            break;
        } else {
            again.push_back({transfer->m_asset_info, std::move(*failure)});
        }
    }
    AssetUpdateManager::AddDownloadedInfoList(verified);
    AssetUpdateManager::AddFailedList(again);
}

void ProcessAssetsLoading2SaveFile(const std::stop_token& stop) {
    while (!stop.stop_requested() && GameUtil::IsPlaying && !m_disk_full) {
        Transfers batch;
        // What arrives after this loop waits for the next batch.
        while (auto transfer = s_saver->m_downloaded_list.Pop())
            batch.push_back(std::move(transfer));
        s_saver->m_batch_size = CountOf(batch);
        if (!batch.empty())
            SaveBatch(batch, stop);
        s_saver->m_batch_size = 0;
        std::this_thread::sleep_for(kPauseBetweenBatches);
    }
    Debuger::Log("[Download] Thread Stop");
    s_saver->m_alive = false;
}

}  // namespace

void Init() {
    // The exchange lets only one caller start a thread. One that ended by itself has cleared
    // m_alive, and the assignment joins it before the new one takes its place.
    if (!s_saver->m_alive.exchange(true))
        s_saver->m_save_file_thread = std::jthread(ProcessAssetsLoading2SaveFile);
}

void UnInit() {
    // Assigning an empty jthread requests the stop and joins, so the queue is cleared only when
    // nothing pops from it any more.
    s_saver->m_save_file_thread = {};
    s_saver->m_downloaded_list.Clear();
}

void AddDownloadedList(const Transfers& transfers) {
    for (const auto& transfer : transfers)
        s_saver->m_downloaded_list.Push(transfer);
}

bool IsIOBusy() {
    // The size falls back to 0 only after the whole batch: with the limit at 5, a batch of 5
    // counts as busy until its last file is done.
    return s_saver->m_batch_size >= save_max_count;
}

}  // namespace kavo::AssetUpdateClient
