#include "resources/loading/load.h"

#include <filesystem>
#include <functional>

#include <fmt/format.h>

#include "core/config/c_file_util.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/render/texture.h"
#include "platform/sdk/crash_reports.h"
#include "resources/facade/dynamic_load_help.h"
#include "resources/loading/bundle_paths.h"
#include "resources/packs/google_asset_mgr.h"
#include "resources/update/asset_update_manager.h"

namespace kavo {
namespace {

using AssetUpdateManager::GetAssetLoadFullPath;
using engine::Bundle;

bool IsFile(const std::string& path) {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(path, unreadable);
}

Ref<Bundle> Named(Ref<Bundle> bundle, std::string_view file_name) {
    if (bundle)
        bundle->SetName(BundleNameOfFile(file_name));
    return bundle;
}

/// Where the current copy ships with the application, an install-time pack may hold it.
bool IsInAssetPack(const AssetInfoPtr& asset, const std::string& pkg_name) {
    const AssetState state = asset ? asset->m_is_local : AssetState::Missing;
    return (state == AssetState::Shipped || state == AssetState::ShippedZipped) &&
           GoogleAssetMgr::HasPackage("", pkg_name);
}

/// A bundle that cannot be opened is reported and downloaded again, also when the open was asynchronous and so
/// fails only in a later frame.
Ref<Bundle> OpenOrFetchAgain(const std::string& pkg_name, const std::string& asset_name,
                             const std::function<Ref<Bundle>()>& open) {
    try {
        return Named(open(), asset_name);
    } catch (const Error& error) {
        sdk::CrashReports::ReportException(error, "Asset Error!");
        AssetUpdateManager::AssetReDownload(pkg_name, asset_name);
        DynamicLoadHelp::MarkFetchedAgain(pkg_name, BundleNameOfFile(asset_name));
        return nullptr;
    }
}

}  // namespace

Load::Load(std::string_view pkg_name, std::string_view asset_name, bool is_syn)
    : m_pkg_name(pkg_name), m_asset_name(asset_name) {
    m_asset_type = AssetUpdateManager::GetAssetType(m_full_name, m_pkg_name, m_asset_name);
    m_asset_info = AssetUpdateManager::GetAssetInfo(m_pkg_name, m_asset_name);
    switch (m_asset_type) {
        case AssetType::ASSETBUNDLE:
            OpenBundle(is_syn);
            break;
        case AssetType::TEXTURE:
            ReadTexture();
            break;
        case AssetType::TEXT:
            m_text = CFileUtil::LoadDecryptString(m_full_name);
            break;
        case AssetType::BYTES:
            m_bytes = CFileUtil::LoadObject(m_full_name);
            break;
        case AssetType::LUA:
            m_bytes = CFileUtil::LoadEncryptBytes(m_full_name);
            break;
        case AssetType::NONE:
            break;
    }
}

void Load::OpenBundle(bool is_syn) {
    const std::function<Ref<Bundle>()> open = [info = m_asset_info, pkg_name = m_pkg_name,
                                               pack_path = AssetUpdateManager::ShippedName(m_asset_name),
                                               file = m_full_name] {
        return IsInAssetPack(info, pkg_name) ? GoogleAssetMgr::LoadAssetBundle("", pkg_name, pack_path)
                                             : Bundle::LoadFromFile(file);
    };
    if (is_syn)
        m_asset_bundle = OpenOrFetchAgain(m_pkg_name, m_asset_name, open);
    else
        m_assetbundle_request =
            std::make_shared<engine::BundleRequest>([pkg_name = m_pkg_name, asset_name = m_asset_name, open] {
                return OpenOrFetchAgain(pkg_name, asset_name, open);
            });
}

void Load::ReadTexture() {
    m_bytes = CFileUtil::LoadObject(m_full_name);
    m_texture = engine::Create<engine::Texture>(1, 1);
    m_texture->LoadImage(m_bytes.value_or(Bytes()));
    m_texture->SetName(m_asset_name);
}

std::optional<std::string> Load::error() const {
    if (m_asset_type == AssetType::NONE)
        return fmt::format("asset not exist, package :[{}]{}", m_pkg_name, m_asset_name);
    if (m_asset_type == AssetType::ASSETBUNDLE && !m_asset_bundle)
        return fmt::format("asset is bad, package :[{}]{}", m_pkg_name, m_asset_name);
    return std::nullopt;
}

bool Load::IsOption() const {
    return m_asset_info && AssetUpdateManager::HasFeature(m_asset_info->m_param, AssetUpdateManager::FEATURE_OPTION);
}

std::optional<Bytes> Load::bytes() const {
    return m_bytes || !IsFile(m_full_name) ? m_bytes : CFileUtil::LoadObject(m_full_name);
}

std::string Load::ForceLoadLua(std::string_view pkg_name, std::string_view asset_name) {
    return CFileUtil::LoadEncryptString(GetAssetLoadFullPath(pkg_name, asset_name));
}

std::optional<Bytes> Load::ForceLoadBytes(std::string_view pkg_name, std::string_view asset_name) {
    return CFileUtil::LoadObject(GetAssetLoadFullPath(pkg_name, asset_name));
}

std::string Load::ForceLoadFile(std::string_view pkg_name, std::string_view asset_name) {
    return CFileUtil::LoadDecryptString(GetAssetLoadFullPath(pkg_name, asset_name));
}

Ref<Bundle> Load::LoadAssetPrefab(std::string_view pkg_name, std::string_view asset_name) {
    const std::string file_name = std::string(asset_name) + AssetUpdateManager::FEATURE_ASSETBUNDLE;
    const std::string path = GetAssetLoadFullPath(pkg_name, file_name);
    return IsFile(path) ? Named(Bundle::LoadFromFile(path), file_name) : nullptr;
}

}  // namespace kavo
