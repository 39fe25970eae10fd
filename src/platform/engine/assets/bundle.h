#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/assets/resources.h"

namespace kavo::engine {

class BundleRequest;

/// A zip archive of asset files. An asset is named by its path in the archive or by its file name alone.
/// Destroying a bundle leaves the assets that were read from it.
class Bundle final : public Object {
public:
    /// Raises `FileError` for a file that cannot be read and `FormatError` for a damaged archive.
    static Ref<Bundle> LoadFromFile(const std::filesystem::path& file);
    static Ref<Bundle> LoadFromMemory(Bytes archive, std::string name = "bundle");
    /// These log a failure and finish without a bundle.
    static std::shared_ptr<BundleRequest> LoadFromFileAsync(std::filesystem::path file);
    static std::shared_ptr<BundleRequest> LoadFromMemoryAsync(Bytes archive);

    bool Contains(std::string_view name) const { return !PathsOf(name).empty(); }
    std::vector<std::string> AssetNames() const { return m_library.List(""); }

    /// Empty when there is no such asset of that kind. A broken file raises `ContentError`.
    template <class T = Object>
    Ref<T> LoadAsset(std::string_view name) {
        for (const std::string& path : PathsOf(name))
            if (const Ref<T> asset = m_library.Load<T>(path))
                return asset;
        return {};
    }
    /// Every asset of that kind, in the order of the archive's entries. A broken file raises `ContentError`.
    template <class T = Object>
    std::vector<Ref<T>> LoadAllAssets() {
        std::vector<Ref<T>> assets;
        for (const std::string& path : m_entries)
            if (const Ref<T> asset = m_library.Load<T>(path))
                assets.push_back(asset);
        return assets;
    }
    template <class T = Object>
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string name) {
        return std::make_shared<AssetRequest>(
            [bundle = Ref(this), name]() -> Ref<Object> { return bundle ? bundle->LoadAsset<T>(name) : nullptr; });
    }

    /// Destroys the bundle at once, and optionally all that was read from it.
    void Unload(bool with_loaded_assets);

private:
    std::vector<std::string> PathsOf(std::string_view name) const;

    AssetLibrary m_library;
    /// The files, in the archive's order.
    std::vector<std::string> m_entries;
};

/// The opening of a bundle, which finishes in a later frame. A routine can await it.
class BundleRequest : public AssetRequest {
public:
    using AssetRequest::AssetRequest;

    /// Empty when it could not be opened.
    Ref<Bundle> GetBundle() { return Asset().As<Bundle>(); }
};

}  // namespace kavo::engine
