#pragma once

#include <string>
#include <string_view>

#include "resources/loading/callbacks.h"

/// The older and simpler loader, beside `ResMgr`: synchronous reads from the package "ui" or the built-in resources,
/// kept until they are unloaded. Paths are not lower-cased.
namespace kavo::ResourceManager {

inline const std::string m_pkg_name = "ui";

void Init();
void UnInit();

/// `call_back` gets the result, even none. While the bundle must be downloaded there is none, and only the latest
/// callback for the path is called once it has arrived.
Ref<engine::Object> Load(const std::string& path, const ObjectCallback& call_back = {});
/// A copy of the template at the scene's root, under the template's name; empty when there is none.
Ref<Node> LoadInstantiate(const std::string& path);
/// The caller owns the bundle.
Ref<engine::Bundle> LoadAssetBundleFormLocal(std::string_view pkg_name, std::string_view asset_name);

/// A built-in object stays unless `CheckCanUnload` accepts it.
void UnLoad(std::string_view path);
/// Whether the object is an asset that can be freed by itself.
bool CheckCanUnload(Ref<engine::Object> object);

/// Sprites of an atlas "<name>_ref" get the built-in atlas "Atlas/<name>".
void ProcessAssetAltas(Ref<Node> obj);
/// True only when the icon failed and the default is shown.
bool LoadIcon(Ref<Node> obj, const std::string& icon_name, const std::string& default_icon, bool is_default);
/// Replaces the parent's child of the template's name by a new instance in front of the UI.
bool LoadAnimation(Ref<Node> parent, const std::string& path, const Action& call_back);

}  // namespace kavo::ResourceManager
