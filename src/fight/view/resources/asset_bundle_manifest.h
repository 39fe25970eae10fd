#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace kavo::KavoGame {

/// The list of fight bundles with their content hashes and dependencies, as the bundle build writes it: a JSON
/// object from bundle name to {"hash": text, "dependencies": [names]}.
class AssetBundleManifest {
public:
    /// A damaged text gives an empty manifest, with the error logged.
    static AssetBundleManifest Parse(std::string_view json);

    /// Every bundle that `name` needs, directly or through another, each once, nearest first.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;
    std::vector<std::string> GetAllAssetBundles() const { return m_bundles.Keys(); }
    std::string GetAssetBundleHash(std::string_view name) const;

private:
    struct Bundle {
        std::string m_hash;
        std::vector<std::string> m_dependencies;
    };

    OrderedMap<std::string, Bundle> m_bundles;
};

}  // namespace kavo::KavoGame
