/*
 * Reads the bundle manifest from JSON into an ordered map and answers hash and dependency queries
 * from that map. A name that is not listed gives an empty hash or an empty list, not an error.
 */
#include "fight/view/resources/asset_bundle_manifest.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/console.h"

namespace kavo::KavoGame {

AssetBundleManifest AssetBundleManifest::Parse(std::string_view json) {
    AssetBundleManifest manifest;
    // With exceptions turned off, damaged text gives a discarded value, which is not an object and
    // so takes the branch below.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) {
        console::LogError("资源清单已损坏");
        return manifest;
    }
    for (const auto& [name, entry] : root.items()) {
        Bundle bundle;
        // An entry of another shape still registers its name, with an empty hash and no
        // dependencies.
        if (entry.is_object()) {
            if (const auto hash = entry.find("hash"); hash != entry.end() && hash->is_string())
                bundle.m_hash = hash->get<std::string>();
            if (const auto needs = entry.find("dependencies"); needs != entry.end() && needs->is_array())
                for (const nlohmann::json& need : *needs)
                    if (need.is_string())
                        bundle.m_dependencies.push_back(need.get<std::string>());
        }
        manifest.m_bundles.TryAdd(name, std::move(bundle));
    }
    return manifest;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const {
    std::vector<std::string> found;
    std::vector<std::string> pending{std::string(name)};
    // Walks breadth first by index, because `pending` grows during the loop. If A needs B and C,
    // and B needs D, the result for A is B, C, D.
    for (size_t next = 0; next < pending.size(); ++next) {
        const Bundle* bundle = m_bundles.Find(pending[next]);
        if (!bundle)
            continue;
        // `found` doubles as the visited list, so cycles end: if A and B need each other, A's
        // result is just B.
        for (const std::string& need : bundle->m_dependencies)
            if (need != name && std::ranges::find(found, need) == found.end()) {
                found.push_back(need);
                pending.push_back(need);
            }
    }
    return found;
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
    const Bundle* bundle = m_bundles.Find(name);
    return bundle ? bundle->m_hash : std::string();
}

}  // namespace kavo::KavoGame
