#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Stands in for the store's delivery of install-time asset packs. A pack is a folder of that name inside the folder
/// of the setting "resources.asset_pack_folder", by default the streaming folder.
namespace kavo::sdk::AssetDelivery {

/// A range of bytes in a file on the device.
struct AssetLocation {
    std::string m_path;
    uint64_t m_offset = 0;
    uint64_t m_size = 0;
};

std::optional<AssetLocation> GetAssetLocation(std::string_view pack_name, std::string_view asset_path);

}  // namespace kavo::sdk::AssetDelivery
