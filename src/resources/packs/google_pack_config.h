#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/ordered_map.h"
#include "platform/sdk/asset_delivery.h"

namespace kavo {

/// Knows which packages the store delivers as an install-time asset pack, and where each asset lies in its pack file.
/// The built-in resource "use_google_pack" switches it on. Main thread only.
class GooglePackConfig {
public:
    using AssetLocation = sdk::AssetDelivery::AssetLocation;

    static constexpr std::string_view TargetPackName = "TargetGooglePacks";
    static constexpr std::string_view AssetsConfig = "google_assets_config.txt";
    static constexpr std::string_view PackFolder = "AssetGoogle";

    struct AssetInfo {
        void Fields(auto&& field) {
            field("path", m_path);
            field("offet", m_offset);
            field("size", m_size);
            field("md5", m_md5);
        }

        std::string m_path;
        int64_t m_offset = 0;
        int64_t m_size = 0;
        std::string m_md5;
    };

    struct PackedAsset {
        AssetInfo m_info;
        /// Of the whole pack file.
        AssetLocation m_location;
    };

    static GooglePackConfig& self();

    /// The pack's key: tag and package name in lower case, the name without underscores.
    static std::string GetPackName(std::string_view tag, std::string_view pkg_name);
    /// Empty for no bytes.
    static std::string GetBytesMD5(BytesView bytes, bool upper_case);

    // For the build tools.
    static std::string GetPackRootDirEditor();
    static std::string GetTargetPackDirEditor();
    static std::vector<std::string> SearchFilesFormFolder(const std::string& folder);
    /// The configuration is made when the application is built, not here.
    static void GeneratePackConfig() {}

    void RegPack(std::string_view tag, std::string_view pkg_name, std::string source_folder);
    /// The feature is on and the pack is registered.
    bool HasPackage(std::string_view tag, std::string_view pkg_name) const;
    /// The first call reads the configuration, and raises when that is damaged.
    std::optional<PackedAsset> GetAssetInfoAndLocation(std::string_view tag, std::string_view pkg_name,
                                                       std::string_view asset_path);
    /// Does now what the first lookups would do.
    void PreloadDependData();

private:
    struct GpkgInfo {
        std::string m_pack_path_editor;
        std::optional<AssetLocation> m_pack_location;
        TextMap<AssetInfo> m_asset_info_dict;
    };

    GooglePackConfig();
    void ReadConfigOnce();
    static void Locate(std::string_view key, GpkgInfo& pack);

    bool m_enabled = false;
    bool m_config_read = false;
    OrderedMap<std::string, GpkgInfo> m_packs;
};

}  // namespace kavo
