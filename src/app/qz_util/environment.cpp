/*
 * Answers the scripts' questions about the device, the screen and the server environment, and
 * offers a few actions on the running application. The answers are worked out at each call and not
 * cached, so the environment functions follow `UrlReplaceModel::BACKSTAGE_SELECT` as soon as it
 * changes. `DoFile` and `ReleaseMemory` work on the script host's state, which may be absent.
 */
#include "app/qz_util/environment.h"

#include "base/console.h"
#include "base/number_format.h"
#include "core/config/android_setting.h"
#include "core/config/c_file_util.h"
#include "core/config/const.h"
#include "core/config/export_function.h"
#include "core/config/login_model.h"
#include "core/config/url_replace_model.h"
#include "core/config/util_device.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/physics/simulation.h"
#include "platform/engine/render/lighting.h"
#include "platform/script/state.h"
#include "platform/sdk/crash_reports.h"
#include "resources/script/lua_manager.h"

namespace kavo::QZUtil {

std::string GetProtocolPath() {
    const std::string path = Util::GetPersistentDataPath() + "ProtocolData/";
    // Done on each call, so the caller can write into the folder without preparing it.
    CFileUtil::CreateDirectory(path);
    return path;
}

std::string GetEditorDataTestPath() {
    return engine::Application::DataPath() + "/ResourceDev/TestData/ByteData/";
}

std::string GetDeviceId() {
    return AndroidSetting::GetIdfa();
}

bool IsHighScreen() {
    constexpr float kWidestOrdinaryAspect = 2.164f;
    // Width over height, so it is meant for a screen held sideways: 2400 by 1080 gives 2.22 and
    // counts, 1920 by 1080 gives 1.78 and does not, and an upright screen stays below 1. The casts
    // avoid an integer division, which would give 2 for the first.
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()) >
           kWidestOrdinaryAspect;
}

// This is the whole screen in pixels; no margin is taken off for notches or rounded corners.
Rect GetScreenSafeArea() {
    return {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

bool IsDevEnv() {
    return UrlReplaceModel::BACKSTAGE_SELECT == BACKSTAGE_SELECT_TYPE::dev;
}

bool IsTestEnv() {
    return UrlReplaceModel::BACKSTAGE_SELECT == BACKSTAGE_SELECT_TYPE::test;
}

bool IsOpEnv() {
    return UrlReplaceModel::BACKSTAGE_SELECT == BACKSTAGE_SELECT_TYPE::num;
}

std::string GetEnvName() {
    return EnumName<BACKSTAGE_SELECT_TYPE>(UrlReplaceModel::BACKSTAGE_SELECT);
}

std::string GetVersion() {
    return FormatNumber(Const::State().CLIENT_VERSION, "f1");
}

int32_t GetSystemLanguageId() {
    return LoginModel::GetLangId(engine::Device::SystemLanguage());
}

void DoFile(std::string_view name) {
    // A host is required here, whereas `ReleaseMemory` quietly does nothing without one.
    Require(LuaManager::GameLua(), "the script host").DoFile(name);
}

void ReleaseMemory() {
    // Each full collection runs the finalizers of the one before, so one pass would leave what they free.
    constexpr int kCollections = 8;
    // The pointer is held for the whole loop, so the state cannot be closed between two
    // collections.
    if (const auto state = LuaManager::GameLua())
        for (int i = 0; i < kCollections; ++i)
            state->CollectGarbage();
}

void Quit() {
    console::LogError("Quit Game!");
    // Comes before the exit, so the handler is no longer registered while the application shuts
    // down.
    sdk::CrashReports::UnregisterExceptionHandler();
    ExportFunction::SafeExit();
}

void SetAutoSimulation(bool automatic) {
    engine::Physics::g_auto_simulation = automatic;
}

void SetQualitySettingAnisotropicFiltering(int32_t mode) {
    engine::QualitySettings::Current().m_anisotropic_filtering = mode;
}

}  // namespace kavo::QZUtil
