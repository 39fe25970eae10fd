/*
 * Rates the device as low, medium or high, on Android by processor speed and memory, on Apple
 * devices by model kind and generation. Each rating function picks the test for the current
 * platform and reads the hardware anew; on any other platform all three answer false. The
 * remaining functions answer single questions about memory, textures, the keyboard and web views.
 */
#include "core/config/device.h"

#include "core/config/util_device.h"
#include "platform/engine/device.h"
#include "platform/sdk/text_plugin.h"

namespace kavo::QZUtil {
namespace {

namespace Device = engine::Device;

/// The least that a device of a class has.
struct Hardware {
    int32_t m_cpu_mhz;
    int32_t m_memory_mb;
    int32_t m_graphics_memory_mb;
};

// Each floor in kHigh is at least the one in kMedium, so whatever reaches high also reaches
// medium; the Android tests depend on this to give exactly one class.
constexpr Hardware kMedium{1501, 2001, 1024};
constexpr Hardware kHigh{2201, 3001, 1024};
constexpr int32_t kLowMemoryMb = 1024;
constexpr int32_t kFirstApiLevelWithWebView = 21;
/// Where no text-input plugin reports the keyboard.
constexpr float kDefaultKeyboardHeight = 300;

/// The generations from which an Apple device is rated medium or high.
constexpr int32_t kMediumIPhone = 9;
constexpr int32_t kHighIPhone = 10;
constexpr int32_t kHighIPad = 7;

// One shortfall is enough to fail: 2400 MHz and 4000 MB with 512 MB of graphics memory does not
// even reach kMedium and is rated low.
bool Reaches(const Hardware& least) {
    return Device::ProcessorMhz() >= least.m_cpu_mhz && Device::MemoryMb() >= least.m_memory_mb &&
           Device::GraphicsMemoryMb() >= least.m_graphics_memory_mb;
}

struct AppleModel {
    iOSDeviceType m_kind = iOSDeviceType::Unknown;
    int32_t m_generation = 0;
};

/// An unreadable model counts as an unknown kind.
AppleModel ReadAppleModel() {
    AppleModel model;
    // The call may have written to the kind before failing, so it is reset. The generation needs
    // no reset, as it is not consulted for Unknown.
    if (!Util::GetiOSDeviceType(model.m_kind, model.m_generation))
        model.m_kind = iOSDeviceType::Unknown;
    return model;
}

bool IsAppleHigh(const AppleModel& model) {
    return (model.m_kind == iOSDeviceType::iPad && model.m_generation >= kHighIPad) ||
           (model.m_kind == iOSDeviceType::iPhone && model.m_generation >= kHighIPhone);
}

// An iPad of the first high generation is rated medium as well.
bool IsAppleMedium(const AppleModel& model) {
    // Generation 9 is the only medium iPhone. An iPad of generation 7 passes both this test and
    // IsAppleHigh, so the order in which a caller asks decides how it is treated.
    return (model.m_kind == iOSDeviceType::iPhone && model.m_generation == kMediumIPhone) ||
           (model.m_kind == iOSDeviceType::iPad && model.m_generation == kHighIPad);
}

bool IsAppleLow(const AppleModel& model) {
    switch (model.m_kind) {
        case iOSDeviceType::iPhone:
            return model.m_generation < kMediumIPhone;
        case iOSDeviceType::iPad:
            return model.m_generation < kHighIPad;
        // These kinds are low whatever their generation.
        case iOSDeviceType::Unknown:
        case iOSDeviceType::iPod:
            return true;
    }
    // Covers a value outside the enum, so that every path returns.
    return true;
}

}  // namespace

bool IsLowProfileDevice() {
    switch (Device::Platform()) {
        case engine::PlatformKind::Android:
            return !Reaches(kMedium);
        case engine::PlatformKind::IPhone:
            return IsAppleLow(ReadAppleModel());
        default:
            return false;
    }
}

bool IsMediumProfileDevice() {
    switch (Device::Platform()) {
        case engine::PlatformKind::Android:
            // For example, 2000 MHz with 4000 MB and 2048 MB of graphics memory is medium: only
            // the processor misses the high floor.
            return Reaches(kMedium) && !Reaches(kHigh);
        case engine::PlatformKind::IPhone:
            return IsAppleMedium(ReadAppleModel());
        default:
            return false;
    }
}

bool IsHighProfileDevice() {
    switch (Device::Platform()) {
        case engine::PlatformKind::Android:
            return Reaches(kHigh);
        case engine::PlatformKind::IPhone:
            return IsAppleHigh(ReadAppleModel());
        default:
            return false;
    }
}

bool DeviceLowMemSize() {
    // The limit is inclusive: 1024 MB is low, 1025 MB is not.
    return Device::MemoryMb() <= kLowMemoryMb;
}

bool TextureSupportCompress() {
    return Device::SupportsCompressedTextures();
}

// True when memory is at or below the platform's limit. The iOS limit comes first, and since both
// are plain integers, swapped arguments compile unnoticed.
bool CheckAdCacheCount(int32_t ios_limit, int32_t android_limit) {
    switch (Device::Platform()) {
        case engine::PlatformKind::Android:
            return Device::MemoryMb() <= android_limit;
        case engine::PlatformKind::IPhone:
            return Device::MemoryMb() <= ios_limit;
        default:
            return false;
    }
}

float GetKeyboardHeight() {
    // The plugin is asked only on mobile platforms; elsewhere the fixed height stands in.
    return Device::IsMobilePlatform() ? static_cast<float>(sdk::TextPlugin::KeyboardHeight()) : kDefaultKeyboardHeight;
}

bool IsSupportUniweb() {
    return Util::GetAndroidSdkLevel() >= kFirstApiLevelWithWebView;
}

}  // namespace kavo::QZUtil
