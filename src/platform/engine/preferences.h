#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Small values that outlast the process, in "preferences.json" of the data folder. Each change is on disk when the
/// call returns, so it survives a kill. A key that holds another kind reads as the fallback. Main thread only.
namespace kavo::engine::Preferences {

bool HasKey(std::string_view key);
int32_t GetInt(std::string_view key, int32_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});

void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);

}  // namespace kavo::engine::Preferences
