/*
 * Answers questions about the device: identifiers, descriptions, platform and store names, tablet
 * or phone, and the directories in use. The device identifier and the two descriptions are worked
 * out once and kept for the whole run. The real advertising identifier has its own cache, which
 * CleanCacheIdfa can empty.
 */
#include "core/config/util_device.h"

#include <optional>

#include "base/parse.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/uri.h"
#include "core/config/android_setting.h"
#include "core/config/c_file_util.h"
#include "core/config/const.h"
#include "core/config/export_function.h"
#include "core/log/debuger.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"

namespace kavo::Util {
namespace {

/// Screen height over width.
constexpr double kTabletRatio = 1.45;
constexpr double kTabletRatioWhenAllowed = 1.55;

// No value means not asked yet. An empty string is a remembered answer and is not asked for again
// until CleanCacheIdfa.
std::optional<std::string> g_idfaId;

std::string OrNone(std::string text) {
    return text.empty() ? "none" : text;
}

// Blanks and line breaks become underscores before escaping, so "My Phone" gives "My_Phone".
std::string SafeForAddress(std::string_view text) {
    return EscapeUrl(Join(SplitAny(text, " \r\n"), "_"));
}

}  // namespace

std::string GetDeviceId() {
    // Prefers the advertising identifier and falls back to the engine's. The static fixes the
    // choice at first use, so CleanCacheIdfa does not change it.
    static const std::string deviceId = [] {
        const std::string advertising_id = AndroidSetting::GetIdfa();
        return advertising_id.empty() ? engine::Device::UniqueIdentifier() : advertising_id;
    }();
    return deviceId;
}

std::string GetAdvertiseId() {
    return GetDeviceId();
}

std::string GetRealAdvertiseId() {
    if (!g_idfaId)
        g_idfaId = AndroidSetting::GetIdfa();
    return *g_idfaId;
}

void CleanCacheIdfa() {
    g_idfaId.reset();
    ExportFunction::CleanCacheIdfa();
}

std::string GetDevice() {
    static const std::string m_device_desc = DescribeDevice();
    return m_device_desc;
}

std::string GetOS() {
    static const std::string m_os_desc = DescribeOS();
    return m_os_desc;
}

// The model is cut at its first comma, so "Tab,8" gives "Tab"; an empty model gives "none".
std::string DescribeDevice() {
    return SafeForAddress(Before(OrNone(engine::Device::Model()), ","));
}

std::string DescribeOS() {
    return SafeForAddress(OrNone(engine::Device::OperatingSystem()));
}

int32_t GetAndroidSdkLevel() {
    return settings::Integer("device.android_api_level");
}

std::string GetPlatform() {
    return "android";
}

std::string GetStore() {
    return "google";
}

bool IsIpad() {
    // The cast avoids integer division. A screen 2048 high and 1536 wide gives 1.33 and counts as
    // a tablet; 1.5 counts only with IS_IPAD set; 1920 by 1080 gives 1.78 and does not count.
    const double ratio = static_cast<double>(engine::Screen::Height()) / engine::Screen::Width();
    return ratio < kTabletRatio || (Const::State().IS_IPAD && ratio <= kTabletRatioWhenAllowed);
}

bool GetiOSDeviceType(iOSDeviceType& kind, int32_t& generation) {
    // Both outputs are reset first, so an unrecognised model leaves Unknown and 0 instead of the
    // caller's old values.
    kind = iOSDeviceType::Unknown;
    generation = 0;
    const std::string model = engine::Device::Model();
    for (const iOSDeviceType candidate : {iOSDeviceType::iPhone, iOSDeviceType::iPad, iOSDeviceType::iPod}) {
        if (!model.starts_with(EnumName(candidate)))
            continue;
        // "iPad13,4" is cut to "iPad13" and then to 13. A known prefix without a number still sets
        // the kind, but the generation stays 0 and the result is false.
        const std::optional<int32_t> number = TryParseInt(After(Before(model, ","), EnumName(candidate)));
        kind = candidate;
        generation = number.value_or(0);
        return number.has_value();
    }
    return false;
}

std::string GetPersistentDataPath() {
    return engine::Application::PersistentDataPath() + "/";
}

std::string GetProtocolPath() {
    const std::string path = GetPersistentDataPath() + "Protocol/";
    // The folder is created before its path is handed out. The result code is dropped, so the path
    // is returned even if that fails.
    CFileUtil::CreateDirectory(path);
    return path;
}

std::string GetStreamingAssetsPath() {
    return engine::Application::StreamingAssetsPath() + "/";
}

std::string GetAssetPath() {
    // The prefix is the one that file_access::IsPackedAddress recognises, so the streaming asset
    // loaders in QZFileUtil treat paths built on it as packed.
    const std::string path = "jar:file://" + engine::Application::DataPath() + "!/assets/";
    Debuger::LogError("GetAssetPath " + path);
    return path;
}

void ChangeWindowPos(std::string_view /*window_name*/, const glm::vec3& /*offset*/, bool /*relative*/) {}

}  // namespace kavo::Util
