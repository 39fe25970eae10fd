#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/maths.h"

/// Where the client runs: its folders, the screen, the server environment, and the application itself.
namespace kavo::QZUtil {

/// These two end with "/". The protocol folder is created; it is not that of `Util::GetProtocolPath`.
std::string GetProtocolPath();
std::string GetEditorDataTestPath();

/// The advertising id, asked anew each time and with no fallback.
std::string GetDeviceId();

/// Whether the screen is of the very wide kind.
bool IsHighScreen();
Rect GetScreenSafeArea();

bool IsDevEnv();
bool IsTestEnv();
bool IsOpEnv();
std::string GetEnvName();
/// With exactly one decimal.
std::string GetVersion();
int32_t GetSystemLanguageId();

/// Runs a script in the host's state.
void DoFile(std::string_view name);
/// Collects the scripts' garbage; native memory is freed as it goes.
void ReleaseMemory();
void Quit();
void SetAutoSimulation(bool automatic);
/// 0 is off, 1 where a texture asks for it, 2 everywhere.
void SetQualitySettingAnisotropicFiltering(int32_t mode);

}  // namespace kavo::QZUtil
