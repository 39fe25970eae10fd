#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/assets/asset_library.h"

namespace kavo::engine {

/// A load that finishes in a later frame. A routine can await it.
class AssetRequest {
public:
    explicit AssetRequest(std::function<Ref<Object>()> load);

    bool IsDone() const;
    /// Empty when there is no such asset. Asking early finishes the load at once.
    Ref<Object> Asset();

private:
    std::function<Ref<Object>()> m_load;
    Ref<Object> m_asset;
    int32_t m_start_frame;
};

/// The built-in resources: the files under "resources" in the content folders. A missing one loads as empty; a
/// broken one raises `ContentError`. A template loads as a `Node`.
namespace Resources {

AssetLibrary& Library();

template <class T = Object>
Ref<T> Load(std::string_view path) {
    return Library().Load<T>(path);
}

template <class T = Object>
std::shared_ptr<AssetRequest> LoadAsync(std::string path) {
    return std::make_shared<AssetRequest>([path] { return Load<T>(path); });
}

template <class T = Object>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> assets;
    for (const std::string& path : Library().List(folder))
        if (const Ref<T> asset = Load<T>(path))
            assets.push_back(asset);
    return assets;
}

/// Frees an asset; the next load reads its file again.
inline void Unload(Ref<Object> asset) {
    DestroyNow(asset);
}

/// Frees every loaded resource that no component refers to through a registered field, directly or through
/// another resource. Templates and shaders stay.
void UnloadUnusedAssets();

}  // namespace Resources
}  // namespace kavo::engine
