/*
 * Builds the base locations of bundled, stored and served resources; the folder and server paths
 * end in a slash, so a file name can be appended directly.
 */
#include "fight/config/resources/globle_config.h"

#include <optional>

#include "base/immortal.h"
#include "fight/core/debuger.h"
#include "platform/engine/application.h"

namespace kavo::KavoGame::GlobleConfig {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kPlatformFolder = "/android/";

}  // namespace

std::string GetPersistentPath() {
    return std::string(kFileScheme) + GetPersistentPath_File();
}

std::string GetStreamingPath() {
    return engine::Application::StreamingAssetsPath() + std::string(kPlatformFolder);
}

std::string GetPersistentPath_File() {
    return engine::Application::PersistentDataPath() + std::string(kPlatformFolder);
}

std::string GetFileServerPath() {
    // Built once: the server address, port and prefix must be set before the first call, as later
    // changes have no effect.
    static Immortal<std::optional<std::string>> path;
    if (!*path)
        *path = "http://" + s_fileServerIP + ":" + s_fileServerPort + "/" + ExportDefine::m_prefix + "/";
    return **path;
}

std::string LocalFile(std::string_view location) {
    if (location.starts_with(kFileScheme))
        location.remove_prefix(kFileScheme.size());
    return std::string(location);
}

}  // namespace kavo::KavoGame::GlobleConfig
