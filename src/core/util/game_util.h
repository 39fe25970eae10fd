#pragma once

#include <atomic>

/// Tells background work whether the application still runs.
namespace kavo::GameUtil {

/// True until the application quits.
inline std::atomic<bool> IsPlaying = true;

}  // namespace kavo::GameUtil
