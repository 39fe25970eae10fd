#pragma once

#include <string_view>

#include "platform/engine/fwd.h"

/// Gives instances the shared fonts and atlases that their templates only stand in for. All of these reach inactive
/// nodes too, and leave a widget alone when its font or atlas cannot be had.
namespace kavo::ResMgr {

/// Sprites of an atlas "<name>_ref" get the atlas "atlas/<name>".
void ProcessAssetAltas(Ref<Node> obj);
void ClearAtlasCache();

/// Reads the fonts from the labels of "prefab/ui/label_font", once that can be loaded.
void InitFont();
/// Empty before `InitFont`.
Ref<engine::Font> GetFont(std::string_view font_name);

/// "label" or "label_bold" by each label's style.
void ProcessLabelFont(Ref<Node> obj);
/// "ugui_text" or "ugui_text_bold" for the texts of the canvas.
void ProcessUGUITextFont(Ref<Node> obj);
void ProcessTransFont(Ref<Node> node, std::string_view font_name);
void ProcessHudTextLabel(std::string_view font_name, Ref<Node> node);

}  // namespace kavo::ResMgr
