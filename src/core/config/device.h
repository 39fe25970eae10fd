#pragma once

#include <cstdint>

/// The device classes: the one rule by which resolution, frame rate and texture levels are chosen.
namespace kavo::QZUtil {

/// An Android device is in exactly one class; an Apple device is rated by its model's kind and generation, and the
/// first iPad generation that is high is medium as well. On any other platform a device is in no class.
bool IsLowProfileDevice();
bool IsMediumProfileDevice();
bool IsHighProfileDevice();

/// A gigabyte of memory or less.
bool DeviceLowMemSize();
/// Whether ETC2 textures can be used.
bool TextureSupportCompress();
/// Whether the memory, in megabytes, is within the platform's limit; false off the phones.
bool CheckAdCacheCount(int32_t ios_limit, int32_t android_limit);
/// As the text-input plugin last reported it on the phones; elsewhere a fixed guess.
float GetKeyboardHeight();
/// Whether the system is new enough for the web view.
bool IsSupportUniweb();

}  // namespace kavo::QZUtil
