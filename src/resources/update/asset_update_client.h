#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kavo {
struct DownloadAssetInfo;
}

/// The save thread: it verifies finished downloads and moves them into place. Call these from the main thread.
namespace kavo::AssetUpdateClient {

/// No download starts while the thread works on a batch of this many.
inline int32_t save_max_count = 5;

/// Starts the thread unless it runs.
void Init();
/// Ends the thread after its current file, and drops what it had not begun.
void UnInit();

void AddDownloadedList(const std::vector<std::shared_ptr<DownloadAssetInfo>>& transfers);
bool IsIOBusy();

}  // namespace kavo::AssetUpdateClient
