#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// Keys, secrets, addresses and device figures, by dotted name ("screen.width"). Every setting and its default is in
/// content/settings.json. Any thread may read them; asking for an unknown name or the wrong kind raises.
namespace kavo::settings {

/// Reads a settings file over what is already loaded. Raises `ContentError`.
void Load(const std::filesystem::path& file);

/// Overrides one setting from its text form. Raises `ContentError` for an unknown name or a value of the wrong kind.
void Set(std::string_view name, std::string_view value);

std::string Text(std::string_view name);
bool Flag(std::string_view name);
int32_t Integer(std::string_view name);
double Number(std::string_view name);

/// The number that a version stands for, as versions are compared: its part before the last dot read as a float,
/// 1.0 of "1.0.7". Raises `ContentError` when that part is no finite float.
float VersionNumber(std::string_view version);

}  // namespace kavo::settings
