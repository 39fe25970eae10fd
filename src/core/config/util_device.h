#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "base/enum_names.h"

namespace kavo {

KAVO_ENUM(iOSDeviceType, Unknown, iPhone, iPad, iPod);

/// What requests and reports say about the device, and the standard folders.
namespace Util {

/// The advertising id, or the system's unique id without one. It is kept for the run.
std::string GetDeviceId();
std::string GetAdvertiseId();
/// The advertising id with no fallback, kept until `CleanCacheIdfa`.
std::string GetRealAdvertiseId();
void CleanCacheIdfa();

/// The model and the operating system, made safe to stand in an address. They are kept for the run.
std::string GetDevice();
std::string GetOS();
/// The same texts as the system gives them now.
std::string DescribeDevice();
std::string DescribeOS();

int32_t GetAndroidSdkLevel();
std::string GetPlatform();
std::string GetStore();
/// Whether the screen is square enough for the tablet layout.
bool IsIpad();
/// Reads a model such as "iPhone10,3"; false for any other.
bool GetiOSDeviceType(iOSDeviceType& kind, int32_t& generation);
constexpr bool fileAccess() {
    return true;
}

/// These all end with "/". The protocol folder is created.
std::string GetPersistentDataPath();
std::string GetProtocolPath();
std::string GetStreamingAssetsPath();
std::string GetAssetPath();

/// Windows are placed by the system, so this does nothing.
void ChangeWindowPos(std::string_view window_name, const glm::vec3& offset, bool relative);

}  // namespace Util
}  // namespace kavo
