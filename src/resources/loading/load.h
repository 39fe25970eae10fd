#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "platform/engine/fwd.h"
#include "resources/update/asset_info.h"

namespace kavo {
namespace engine {
class BundleRequest;
}

/// Opens one asset file of a downloadable package by its type. It is the one place that decides whether a bundle
/// comes from an install-time pack, the shipped folder or a download. The caller owns the bundle or texture.
class Load {
public:
    /// Starts the download of a listed asset that is missing. Only a bundle can be opened without `is_syn`.
    Load(std::string_view pkg_name, std::string_view asset_name, bool is_syn);

    /// These read the asset's file without asking whether it has been downloaded.
    static std::string ForceLoadLua(std::string_view pkg_name, std::string_view asset_name);
    static std::optional<Bytes> ForceLoadBytes(std::string_view pkg_name, std::string_view asset_name);
    static std::string ForceLoadFile(std::string_view pkg_name, std::string_view asset_name);
    /// Takes the name without ".assetbundle".
    static Ref<engine::Bundle> LoadAssetPrefab(std::string_view pkg_name, std::string_view asset_name);

    bool isDone() const { return true; }
    /// Says nothing of an asynchronous open, which always reads as bad.
    std::optional<std::string> error() const;
    bool IsOption() const;

    /// An asset that was not read as bytes gives its raw file, read anew each time.
    std::optional<Bytes> bytes() const;
    const std::optional<std::string>& text() const { return m_text; }
    Ref<engine::Bundle> assetBundle() const { return m_asset_bundle; }
    const std::shared_ptr<engine::BundleRequest>& assetbundleRequest() const { return m_assetbundle_request; }

    Ref<engine::Bundle> m_asset_bundle;
    std::optional<Bytes> m_bytes;
    std::optional<std::string> m_text;
    Ref<engine::Texture> m_texture;
    AssetType m_asset_type = AssetType::NONE;
    std::shared_ptr<engine::BundleRequest> m_assetbundle_request;
    std::string m_pkg_name;
    /// In lower case, with its extension.
    std::string m_asset_name;
    /// The file; empty when the asset is missing.
    std::string m_full_name;
    AssetInfoPtr m_asset_info;

private:
    void OpenBundle(bool is_syn);
    void ReadTexture();
};

}  // namespace kavo
