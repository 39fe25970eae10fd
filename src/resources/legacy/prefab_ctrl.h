#pragma once

#include <string>

#include "resources/loading/callbacks.h"

/// Instantiates templates of the package "asset_bundle", or built-in ones, and caches the sixty used last. A script
/// can supply a bundle itself by cutting the message "ResourceManager:LoadAssetBundle".
namespace kavo::PrefabCtrl {

inline const std::string m_pkg_name = "asset_bundle";

void Init();

/// `call_back` gets the instance. False when there is none yet; it still comes if its bundle is being downloaded.
bool LoadPrefab(Ref<Node> parent, const std::string& path, const TemplateCallback& call_back);
/// Calls off the loads that wait under the node.
void StopLoadPrefab(Ref<Node> parent);
/// `call_back` gets the template, which is not cached, as soon as it can be had.
void DownloadPrefab(const std::string& path, const TemplateCallback& call_back);

}  // namespace kavo::PrefabCtrl
