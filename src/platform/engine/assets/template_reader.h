#pragma once

#include <filesystem>

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/record.h"

/// Node templates and scenes from JSON; docs/content-formats.md describes the format.
namespace kavo::engine {

/// Finds the assets that a file of `library` names: there first, then among the built-in resources.
class AssetResolver : public RefResolver {
public:
    explicit AssetResolver(AssetLibrary& library) : m_library(library) {}

    Ref<Node> ResolveNode(std::string_view path) override;
    Ref<Object> ResolveAsset(std::string_view path, const std::type_info& type) override;
    /// Every asset that it has handed out.
    const std::vector<Ref<Object>>& Resolved() const { return m_resolved; }

private:
    AssetLibrary& m_library;
    std::vector<Ref<Object>> m_resolved;
};

/// A tree outside the scene, to be instantiated.
Ref<Object> LoadTemplate(const AssetFile& file);

/// Puts the file's nodes into the scene. Raises `ContentError`, having added none.
void LoadSceneFile(const std::filesystem::path& file);

}  // namespace kavo::engine
