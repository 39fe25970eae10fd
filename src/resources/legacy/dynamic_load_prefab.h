#pragma once

#include <string>

#include "platform/engine/component.h"
#include "resources/loading/callbacks.h"

/// How the older loader and the template control wait for downloads. Neither class starts one.
namespace kavo {

/// Waits on a node for one bundle of the package "asset_bundle", then repeats the load and removes itself.
class DynamicLoadPrefab final : public engine::Component {
public:
    /// The instance goes under this component's node.
    void SetPrefab(std::string path, TemplateCallback call_back);
    void LoadResource(std::string path, ObjectCallback call_back);
    void StopSetPrefab() { CancelInvoke(); }

private:
    void Poll(const char* name, Action load);

    std::string m_prefab_path;
};

/// Keeps one retry for each path of a package, and runs it once the bundle has arrived and the player has logged in.
class DynamicLoadPrefabHelp final : public engine::Component {
public:
    /// Replaces the path's earlier retry.
    static void DownLoadPrefabPath(const std::string& pkg_name, const std::string& path, Action retry);

    void OnUpdate() override;
};

}  // namespace kavo
