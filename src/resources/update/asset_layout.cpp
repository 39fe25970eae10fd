#include "resources/update/asset_layout.h"

#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "base/console.h"
#include "base/immortal.h"
#include "base/text.h"

namespace kavo::AssetUpdateManager {
namespace {

struct SaveFolder {
    std::mutex m_mutex;
    std::string m_asset_save_path;
};
Immortal<SaveFolder> s_folder;

}  // namespace

std::optional<AssetKeyParts> SplitAssetKey(std::string_view key) {
    std::vector<std::string> parts = Split(key, SPLIT);
    std::erase(parts, "");
    if (parts.size() < 2)
        return std::nullopt;
    return AssetKeyParts{std::move(parts[0]), std::move(parts[1])};
}

bool HasFeature(std::string_view param, std::string_view feature) {
    return Contains(param, feature);
}

std::string AssetNameOf(std::string_view resource_path) {
    return ToLower(ReplaceAll(resource_path, "/", "%"));
}

std::string ShippedName(std::string_view asset_name) {
    return ReplaceAll(asset_name, "%", "@");
}

std::string ArchiveName(std::string_view pkg_name, std::string_view base_version) {
    return fmt::format("{}.{}{}", pkg_name, base_version, FORCE_ZIP_NAME);
}

std::string FileListEntryName(std::string_view pkg_name) {
    return fmt::format("op_{}.json", pkg_name);
}

bool CheckName(std::string_view name) {
    using namespace std::string_view_literals;
    if (!name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos)
        return true;
    console::LogError(fmt::format("[Download]unsafe name: {:?}", name));
    return false;
}

std::string GetAssetPath() {
    const std::lock_guard lock(s_folder->m_mutex);
    return s_folder->m_asset_save_path;
}

void SetAssetPath(std::string folder) {
    const std::lock_guard lock(s_folder->m_mutex);
    s_folder->m_asset_save_path = std::move(folder);
}

std::string GetAssetFullName(std::string_view pkg_name, std::string_view asset_name) {
    if (!CheckName(pkg_name) || !CheckName(asset_name))
        return {};
    return fmt::format("{}/{}/{}", GetAssetPath(), pkg_name, asset_name);
}

std::string GetAssetFullName(const AssetInfo& asset) {
    return GetAssetFullName(asset.m_pkg_name, asset.m_asset_name);
}

}  // namespace kavo::AssetUpdateManager
