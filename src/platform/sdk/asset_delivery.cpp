#include "platform/sdk/asset_delivery.h"

#include <filesystem>

#include "base/settings.h"
#include "platform/engine/application.h"

namespace kavo::sdk::AssetDelivery {

std::optional<AssetLocation> GetAssetLocation(std::string_view pack_name, std::string_view asset_path) {
    std::filesystem::path folder = settings::Text("resources.asset_pack_folder");
    if (folder.empty())
        folder = engine::Application::StreamingAssetsPath();
    const std::filesystem::path file = folder / pack_name / asset_path;
    std::error_code failure;
    const uint64_t size = std::filesystem::file_size(file, failure);
    if (failure)
        return std::nullopt;
    return AssetLocation{file, 0, size};
}

}  // namespace kavo::sdk::AssetDelivery
