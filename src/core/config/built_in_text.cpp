#include "core/config/built_in_text.h"

#include <fmt/format.h>

#include "platform/engine/assets/resources.h"

namespace kavo {

std::optional<std::string> TryReadBuiltInText(std::string_view path) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset)
        return std::nullopt;
    std::string text = asset->Text();
    engine::Resources::Unload(asset);
    return text;
}

std::string ReadBuiltInText(std::string_view path) {
    if (std::optional<std::string> text = TryReadBuiltInText(path))
        return std::move(*text);
    throw ContentError(fmt::format("the built-in resource \"{}\" is missing", path));
}

}  // namespace kavo
