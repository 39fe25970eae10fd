/*
 * Exposes the device queries to the scripts as static functions of one table, QZUtil. The script
 * names are plain strings, so renaming one here breaks its callers without any compile error.
 */
#include "core/bindings.h"
#include "core/config/device.h"
#include "platform/script/module.h"

namespace kavo {

void BindQZUtilDevice(script::Module& lua) {
    lua.Namespace("QZUtil")
        .Static("IsLowProfileDevice", &QZUtil::IsLowProfileDevice)
        .Static("IsMediumProfileDevice", &QZUtil::IsMediumProfileDevice)
        .Static("IsHighProfileDevice", &QZUtil::IsHighProfileDevice)
        .Static("DeviceLowMemSize", &QZUtil::DeviceLowMemSize)
        .Static("TextureSupportCompress", &QZUtil::TextureSupportCompress)
        .Static("CheckAdCacheCount", &QZUtil::CheckAdCacheCount)
        .Static("GetKeyboardHeight", &QZUtil::GetKeyboardHeight)
        .Static("IsSupportUniweb", &QZUtil::IsSupportUniweb);
}

}  // namespace kavo
