#pragma once

#include <cstdint>
#include <string>

#include "base/enum_names.h"

namespace kavo::engine {

KAVO_ENUM(Reachability, NotReachable, MobileData, LocalNetwork);

struct Resolution {
    int32_t m_width = 0;
    int32_t m_height = 0;

    bool operator==(const Resolution&) const = default;
};

/// What the game runs on, from the setting "device.platform". Linux counts as a desktop, never as an editor.
KAVO_ENUM(PlatformKind, Android, IPhone, Windows, Mac, Linux);

/// What the device says of itself, from the "device" settings. The platform is Android by default. Any thread may ask.
namespace Device {

/// An unknown name counts as Android.
PlatformKind Platform();
bool IsMobilePlatform();
/// From the setting "device.editor", and false by default.
bool IsEditor();

std::string Model();
std::string OperatingSystem();
/// The setting, or when that is empty a random one that is kept in the data folder.
std::string UniqueIdentifier();
/// The language's English name: "English", "ChineseSimplified", "Unknown".
std::string SystemLanguage();
int32_t ProcessorCount();
int32_t ProcessorMhz();
int32_t MemoryMb();
int32_t GraphicsMemoryMb();
bool SupportsCompressedTextures();
/// Follows the setting "device.reachability" as it changes.
Reachability NetworkReachability();

/// The memory of this process, in bytes.
struct MemoryUse {
    int64_t m_allocated = 0;
    int64_t m_reserved = 0;
};
MemoryUse ProcessMemory();

/// Hands the address to the desktop's opener as one argument. When headless it only logs.
void OpenUrl(const std::string& url);

}  // namespace Device

/// The picture that the cameras draw, in pixels. It starts at the "screen" settings. Main thread only.
namespace Screen {

inline constexpr int32_t kNeverSleep = -1;
inline constexpr int32_t kSystemSleepTimeout = -2;

Resolution CurrentResolution();
inline int32_t Width() {
    return CurrentResolution().m_width;
}
inline int32_t Height() {
    return CurrentResolution().m_height;
}
/// The presenter stretches the picture over its window. Each side is kept within 1..16384.
void SetResolution(int32_t width, int32_t height);

int32_t SleepTimeout();
void SetSleepTimeout(int32_t seconds);

}  // namespace Screen
}  // namespace kavo::engine
