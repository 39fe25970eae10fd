/*
 * Picks the asset folders for the running platform and builds resource locations from them. The
 * editor, Windows and Mac share desktop folders under the data path, an iPhone has its own, and
 * the rest use Android's. Request locations and plain file paths come from separate functions that
 * must agree on the folder. The phone paths and the file-server address are built once, so what
 * they are made from has to be ready before the first call.
 */
#include "fight/view/resources/globle_config.h"

#include <optional>

#include "base/immortal.h"
#include "fight/core/debuger.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"

namespace kavo::KavoGame::GlobleConfig {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kDesktopAssets = "/../AssetsResources/";

enum class PathKind { Desktop, Ios, Android };

PathKind Kind() {
    using engine::PlatformKind;
    const PlatformKind platform = engine::Device::Platform();
    // Testing for the editor here makes it count as desktop whatever platform it reports.
    if (engine::Device::IsEditor() || platform == PlatformKind::Windows || platform == PlatformKind::Mac)
        return PathKind::Desktop;
    return platform == PlatformKind::IPhone ? PathKind::Ios : PathKind::Android;
}

// `folder` must begin and end with "/". With data path "/app" and a prefix of "p",
// "/StreamingAssets/" gives "/app/StreamingAssets/p/".
std::string Prefixed(std::string_view folder) {
    return engine::Application::DataPath() + std::string(folder) + ExportDefine::m_prefix + "/";
}

}  // namespace

const PlatformPaths& Paths() {
    static Immortal<std::optional<PlatformPaths>> paths;
    if (!*paths) {
        const std::string persistent = engine::Application::PersistentDataPath();
        *paths = PlatformPaths{
            .s_androidStreamingAssetsPath = engine::Application::StreamingAssetsPath() + "/android/",
            .s_androidPersistentDataPath = std::string(kFileScheme) + persistent + "/android/",
            .s_iosStreamingAssetsPath = std::string(kFileScheme) + engine::Application::DataPath() + "/Raw/iOS/",
            .s_iosPersistentDataPath = std::string(kFileScheme) + persistent + "/ios/",
        };
    }
    return **paths;
}

std::string GetPersistentPath() {
    switch (Kind()) {
        case PathKind::Desktop:
            return std::string(kFileScheme) + Prefixed(kDesktopAssets);
        case PathKind::Ios:
            return Paths().s_iosPersistentDataPath;
        case PathKind::Android:
            return Paths().s_androidPersistentDataPath;
    }
    // Reached only by a value outside the three kinds.
    return {};
}

std::string GetStreamingPath() {
    switch (Kind()) {
        case PathKind::Desktop:
            return std::string(kFileScheme) + Prefixed("/StreamingAssets/");
        case PathKind::Ios:
            return Paths().s_iosStreamingAssetsPath;
        case PathKind::Android:
            return Paths().s_androidStreamingAssetsPath;
    }
    return {};
}

// Must name the same folder as GetPersistentPath: a file found under this path is then opened
// through that one.
std::string GetPersistentPath_File() {
    switch (Kind()) {
        case PathKind::Desktop:
            return Prefixed(kDesktopAssets);
        case PathKind::Ios:
            return engine::Application::PersistentDataPath() + "/ios/";
        case PathKind::Android:
            return engine::Application::PersistentDataPath() + "/android/";
    }
    return {};
}

std::string GetFileServerPath() {
    static Immortal<std::optional<std::string>> s_fileServerBasePath;
    // Address, port and prefix must be set by now, as later changes no longer reach the string.
    if (!*s_fileServerBasePath)
        *s_fileServerBasePath =
            "http://" + s_fileServerIP + ":" + s_fileServerPort + "/" + ExportDefine::m_prefix + "/";
    return **s_fileServerBasePath;
}

std::string LocalFile(std::string_view location) {
    if (location.starts_with(kFileScheme))
        location.remove_prefix(kFileScheme.size());
    return std::string(location);
}

}  // namespace kavo::KavoGame::GlobleConfig
