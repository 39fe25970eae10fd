#include "core/config/device.h"

#include "core/config/util_device.h"
#include "platform/engine/device.h"

namespace kavo::QZUtil {
namespace {

namespace Device = engine::Device;

/// The least that a device of a class has.
struct Hardware {
    int32_t m_cpu_mhz;
    int32_t m_memory_mb;
    int32_t m_graphics_memory_mb;
};

constexpr Hardware kMedium{1501, 2001, 1024};
constexpr Hardware kHigh{2201, 3001, 1024};
constexpr int32_t kLowMemoryMb = 1024;
constexpr int32_t kFirstApiLevelWithWebView = 21;

bool Reaches(const Hardware& least) {
    return Device::ProcessorMhz() >= least.m_cpu_mhz && Device::MemoryMb() >= least.m_memory_mb &&
           Device::GraphicsMemoryMb() >= least.m_graphics_memory_mb;
}

}  // namespace

bool IsLowProfileDevice() {
    return !Reaches(kMedium);
}

bool IsMediumProfileDevice() {
    return Reaches(kMedium) && !Reaches(kHigh);
}

bool IsHighProfileDevice() {
    return Reaches(kHigh);
}

bool DeviceLowMemSize() {
    return Device::MemoryMb() <= kLowMemoryMb;
}

bool TextureSupportCompress() {
    return Device::SupportsCompressedTextures();
}

bool CheckAdCacheCount(int32_t /*ios_limit*/, int32_t android_limit) {
    return Device::MemoryMb() <= android_limit;
}

bool IsSupportUniweb() {
    return Util::GetAndroidSdkLevel() >= kFirstApiLevelWithWebView;
}

}  // namespace kavo::QZUtil
