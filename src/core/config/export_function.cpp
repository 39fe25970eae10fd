/*
 * Forwards the advertising identifier request to the Android settings and the quit request to the
 * engine.
 */
#include "core/config/export_function.h"

#include "core/config/android_setting.h"
#include "platform/engine/application.h"

namespace kavo::ExportFunction {

std::string AdvertiseId() {
    return AndroidSetting::GetIdfa();
}

void SafeExit() {
    engine::Application::Quit();
}

}  // namespace kavo::ExportFunction
