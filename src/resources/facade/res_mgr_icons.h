#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resources/loading/callbacks.h"

/// Icons: textures by name, from the downloadable icon package when it lists them and else built in.
namespace kavo::ResMgr {

/// Marks the name of a texture that came from the icon package.
inline const std::string s_dyn_prefix = "dyn_";

/// Shows the icon on the node's texture widget, provided that the node's `QZIcon` still names it when it arrives, or
/// that it `is_default`. False when it will not show at once, so that the caller can show a default meanwhile.
bool LoadIcon(Ref<Node> obj, const std::string& icon_name, std::string_view default_icon, bool is_default,
              const TextureCallback& call_back, bool is_syn);
/// Only loads the texture at that path; true when it is there at once.
bool LoadIcon(const std::string& icon_path, Ref<Node> parent, const TextureCallback& call_back, bool is_syn);
/// For a raw image of the canvas; the name is the whole path. This and the next never call back.
bool LoadUGUIIcon(const std::string& icon_name, Ref<Node> parent, const TextureCallback& call_back, bool is_syn);
/// A sprite of the bundle at `atlas_path`, for the node's sprite renderer or else its canvas image.
void LoadCityBubbleIcon(const std::string& atlas_path, const std::string& sprite_name, Ref<Node> parent,
                        const TextureCallback& call_back, bool is_syn);
void PreLoadTextureAsync(std::string_view texture_name, const PreLoadCallback& call_back, const Value& param);

void UnLoadIcon(std::string_view icon_name);
/// With the next batch, within ten frames.
void AsynUnloadIcon(std::string_view icon_name);

std::string GetDynTextureName(std::string_view icon_name);
/// The package's backgrounds and icons, as they were listed at the first call.
std::vector<std::string> GetPreDownloadDynIconList();

}  // namespace kavo::ResMgr
