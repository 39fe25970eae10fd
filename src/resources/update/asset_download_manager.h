#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "platform/engine/component.h"
#include "resources/update/download_helper.h"

namespace kavo {

/// Starts and watches the transfers in each frame.
class AssetDownloadHelper : public engine::Component {
public:
    void OnUpdate() override;
};

/// Runs the queued downloads, a few at a time, and cancels those that stall. Main thread only.
namespace AssetDownloadManager {

inline int32_t max_download_thread_size = 2;
/// Two files of this many bytes never fill the last slot together.
inline int32_t m_can_download_tog_max_size = 5 << 20;
/// Of the downloads up to this priority, only that many run at once.
inline int32_t limited_download_priority = 0;
inline int32_t max_limited_download_thread_size = 1;

void Init();
/// Empties the queue and cancels the running transfers.
void UnInit();
/// Hears the transfers that ended in a frame, whether or not they succeeded.
void SetDownLoadedCallback(Delegate<void(const Transfers&)> callback);

/// Queues the asset by its priority, or moves it if it is queued. One that is running is not queued again.
void AddWaitList(const AssetInfoPtr& asset);
bool IsWaiting(const AssetInfo& asset);

bool HasReachLimit();
bool HasReachLimitByPriority(int32_t priority);
bool CanDownloadAsset(const AssetInfo& asset);
/// The bytes that the running transfers have received.
int32_t GetDownloadingSize();

/// Starts at most one transfer.
void ProcessAssetsWait2Downloading();
void ProcessAssetsDownloadingStatus();

}  // namespace AssetDownloadManager
}  // namespace kavo
