#pragma once

namespace kavo::script {
class Module;
}

/// The script bindings of the resources, the local files and the asset update.
namespace kavo {

/// Registers the components and script bindings of the resources.
void RegisterResources(script::Module& lua);

void BindFiles(script::Module& lua);
void BindAssetUpdate(script::Module& lua);
void BindLoad(script::Module& lua);
void BindResMgr(script::Module& lua);
void BindResMgrLoaders(script::Module& lua);

}  // namespace kavo
