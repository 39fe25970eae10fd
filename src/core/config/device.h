#pragma once

#include <cstdint>

/// The device classes: the one rule by which resolution, frame rate and texture levels are chosen.
namespace kavo::QZUtil {

/// An Android device is in exactly one class.
bool IsLowProfileDevice();
bool IsMediumProfileDevice();
bool IsHighProfileDevice();

/// A gigabyte of memory or less.
bool DeviceLowMemSize();
/// Whether ETC2 textures can be used.
bool TextureSupportCompress();
/// Whether the memory, in megabytes, is within the platform's limit.
bool CheckAdCacheCount(int32_t ios_limit, int32_t android_limit);
/// Whether the system is new enough for the web view.
bool IsSupportUniweb();

}  // namespace kavo::QZUtil
