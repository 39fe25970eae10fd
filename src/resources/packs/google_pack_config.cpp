/*
 * Maps a tag and package name to a registered pack, and an asset path to its range in that pack's
 * file. The constructor reads the switch and registers the built-in packs; the asset lists come
 * from one JSON file, read on the first lookup. Pack locations are asked for separately and kept
 * once known. PreloadDependData does both steps ahead of time, but only when the feature is on,
 * whereas a lookup itself does not test the switch.
 */
#include "resources/packs/google_pack_config.h"

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/digest.h"
#include "base/number_format.h"
#include "base/open_file.h"
#include "base/text.h"
#include "core/config/file_access.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/device.h"
#include "platform/engine/record.h"
#include "resources/update/asset_layout.h"

namespace kavo {
namespace {

// The quoted names are the keys in the JSON file and must stay as they are there. An entry of
// `assets` may be null, hence the optional; ReadConfigOnce skips it.
struct AssetPack {
    void Fields(auto&& field) {
        field("name", m_name);
        field("assets", m_assets);
    }

    std::string m_name;
    std::vector<std::optional<GooglePackConfig::AssetInfo>> m_assets;
};

// The root of the configuration file.
struct AssetConfig {
    void Fields(auto&& field) { field("packs", m_packs); }

    std::vector<AssetPack> m_packs;
};

void LogNotFound(std::string_view what, std::string_view key, std::string_view asset_path) {
    console::LogError(fmt::format("[GAP] GetAssetInfo Failed, can not find {} info, packName={}, assetPath={}", what,
                                  key, asset_path));
}

}  // namespace

GooglePackConfig& GooglePackConfig::self() {
    static GooglePackConfig instance;
    return instance;
}

GooglePackConfig::GooglePackConfig() {
    const Ref<engine::TextAsset> flag = engine::Resources::Load<engine::TextAsset>("use_google_pack");
    // A missing resource means off. Case and surrounding blanks do not matter, so " True "
    // switches it on.
    m_enabled = flag && ToLower(Trim(flag->Text())) == "true";
    if (engine::Device::Platform() == engine::PlatformKind::Android)
        console::LogError("[GAP] Use Google Asset Pack : " + FormatBool(m_enabled));
    // These are registered even when the feature is off; HasPackage then still denies them.
    for (const char* name : {"3dui", "atlas", "dyn_resource_icon", "music", "spriteatlas", "ui", "fightgame"})
        RegPack("", name, GetPackRootDirEditor() + "/" + AssetUpdateManager::kShippedSubFolder + name);
}

std::string GooglePackConfig::GetPackName(std::string_view tag, std::string_view pkg_name) {
    // "dyn_resource_icon" without a tag becomes "dynresourceicon". Underscores in the tag itself
    // are kept.
    return ToLower(tag) + ToLower(ReplaceAll(pkg_name, "_", ""));
}

std::string GooglePackConfig::GetBytesMD5(BytesView bytes, bool upper_case) {
    if (bytes.empty())
        return {};
    return upper_case ? ToUpper(Md5Hex(bytes)) : Md5Hex(bytes);
}

std::string GooglePackConfig::GetPackRootDirEditor() {
    // Swaps the last part of the data path, so "/work/Assets" gives "/work/AssetGoogle", a folder
    // beside it.
    return std::filesystem::path(engine::Application::DataPath()).replace_filename(PackFolder);
}

std::string GooglePackConfig::GetTargetPackDirEditor() {
    return fmt::format("{}/{}", GetPackRootDirEditor(), TargetPackName);
}

std::vector<std::string> GooglePackConfig::SearchFilesFormFolder(const std::string& folder) {
    std::vector<std::string> paths;
    for (const std::filesystem::path& file : file_access::FilesBelow(folder))
        if (!file.native().ends_with(".meta") && !file.native().ends_with(".DS_Store"))
            paths.push_back(ReplaceAll(file.native(), "\\", "/"));
    return paths;
}

void GooglePackConfig::RegPack(std::string_view tag, std::string_view pkg_name, std::string source_folder) {
    // Register a pack before the first lookup: the configuration is read once and fills only the
    // packs known at that time.
    m_packs.Set(GetPackName(tag, pkg_name), {std::move(source_folder)});
}

bool GooglePackConfig::HasPackage(std::string_view tag, std::string_view pkg_name) const {
    return m_enabled && m_packs.Contains(GetPackName(tag, pkg_name));
}

std::optional<GooglePackConfig::PackedAsset> GooglePackConfig::GetAssetInfoAndLocation(std::string_view tag,
                                                                                       std::string_view pkg_name,
                                                                                       std::string_view asset_path) {
    ReadConfigOnce();
    const std::string key = GetPackName(tag, pkg_name);
    GpkgInfo* pack = m_packs.Find(key);
    if (!pack) {
        LogNotFound("pack", key, asset_path);
        return std::nullopt;
    }
    const auto asset = pack->m_asset_info_dict.find(asset_path);
    if (asset == pack->m_asset_info_dict.end()) {
        LogNotFound("asset", key, asset_path);
        return std::nullopt;
    }
    // The location is sought only for a known asset. Without one the lookup gives nothing, and
    // unlike the two cases above it logs nothing here.
    Locate(key, *pack);
    if (!pack->m_pack_location)
        return std::nullopt;
    return PackedAsset{asset->second, *pack->m_pack_location};
}

void GooglePackConfig::PreloadDependData() {
    if (!m_enabled)
        return;
    ReadConfigOnce();
    for (auto& [key, pack] : m_packs)
        Locate(key, pack);
}

void GooglePackConfig::ReadConfigOnce() {
    // The flag is set before the reading, so a missing or damaged file is not tried again. Later
    // lookups then find registered packs without assets and log that.
    if (std::exchange(m_config_read, true))
        return;
    const std::optional<AssetLocation> location = sdk::AssetDelivery::GetAssetLocation(TargetPackName, AssetsConfig);
    if (!location)
        return console::LogError(fmt::format("[GAP] Load {} failed", AssetsConfig));
    OpenFile file(location->m_path, OpenFile::Mode::Read);
    // The configuration may lie inside a larger file, so just its own range is read.
    file.Seek(CheckedCast<int64_t>(location->m_offset));
    const auto config = engine::FromJson<AssetConfig>(file_access::DecodeText(file.Read(location->m_size)));
    for (const AssetPack& listed : config.m_packs)
        for (const std::optional<AssetInfo>& asset : listed.m_assets)
            if (GpkgInfo* pack = m_packs.Find(listed.m_name); pack && asset)
                pack->m_asset_info_dict[asset->m_path] = *asset;
}

void GooglePackConfig::Locate(std::string_view key, GpkgInfo& pack) {
    // Only a location that was found is kept; after a failure the next lookup asks again.
    if (!pack.m_pack_location)
        pack.m_pack_location = sdk::AssetDelivery::GetAssetLocation(TargetPackName, key);
}

}  // namespace kavo
