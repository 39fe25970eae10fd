#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavo {

/// The text of a built-in resource, which is unloaded again.
std::optional<std::string> TryReadBuiltInText(std::string_view path);
/// Raises `ContentError` when there is no such resource.
std::string ReadBuiltInText(std::string_view path);

}  // namespace kavo
