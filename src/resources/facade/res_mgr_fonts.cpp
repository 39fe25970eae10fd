#include "resources/facade/res_mgr_fonts.h"

#include <fmt/format.h>

#include "base/text.h"
#include "core/config/util_device.h"
#include "core/config/util_user_data.h"
#include "net/log/log_util.h"
#include "platform/canvas/text.h"
#include "platform/engine/render/atlas.h"
#include "platform/widgets/hud_text.h"
#include "platform/widgets/label.h"
#include "resources/facade/res_mgr.h"
#include "resources/loading/reference_atlases.h"
#include "resources/pools/pool_keys.h"

namespace kavo::ResMgr {
namespace {

using engine::Font;
using widgets::Label;

constexpr const char* kFontHolderPath = "prefab/ui/label_font";

ReferenceAtlases s_altas_object([](const std::string& name) -> std::optional<Ref<engine::Atlas>> {
    const Ref<engine::Object> loaded = LoadFromPool(pool_key::kAtlas, DIR_PATH_ATLAS + name, nullptr, /*is_syn=*/true);
    if (!loaded)
        return std::nullopt;
    return loaded.As<engine::Atlas>();
});

/// The table holds while this lives. A restart unloads it, and its fonts with it, when it came from a bundle.
Ref<Node> m_font_holder;
OrderedMap<std::string, Ref<Font>> m_font_dict;

// The two fonts are independent: when only the bold one is missing, bold texts keep their font and
// the others still get theirs.
template <class TextWidget>
void SetFonts(Ref<Node> root, std::string_view normal_name, std::string_view bold_name) {
    InitFont();
    const Ref<Font> normal = GetFont(normal_name);
    const Ref<Font> bold = GetFont(bold_name);
    for (const Ref<TextWidget> text : root->GetComponentsInChildren<TextWidget>(Search::WithInactive))
        if (const Ref<Font> font = text->GetFontStyle() == engine::FontStyle::Bold ? bold : normal)
            text->SetFont(font);
}

}  // namespace

void ProcessAssetAltas(Ref<Node> obj) {
    s_altas_object.Relink(obj);
}

void ClearAtlasCache() {
    s_altas_object.Clear();
}

void InitFont() {
    if (m_font_holder)
        return;
    const Ref<Node> holder = LoadFromPool(pool_key::kPrefab, kFontHolderPath, nullptr, /*is_syn=*/true).As<Node>();
    // Keeps the pool from unloading the holder, on which the fonts in the table depend.
    SetPrefabWhiteList(kFontHolderPath, true);
    if (!holder)
        return;
    // The fonts are kept with their holder or not at all: a holder refused halfway leaves no table that it fills.
    OrderedMap<std::string, Ref<Font>> fonts = m_font_dict;
    // A child called "label" files its label's font under "label"; of two children with one name,
    // the later wins.
    for (const Ref<Node> child : holder->Children())
        fonts.Set(child->Name(), Require(child->GetComponent<Label>(), "the label of font " + child->Name()).GetFont());
    m_font_dict = std::move(fonts);
    m_font_holder = holder;
}

Ref<Font> GetFont(std::string_view font_name) {
    return m_font_dict.Get(font_name);
}

void ProcessLabelFont(Ref<Node> obj) {
    SetFonts<Label>(obj, "label", "label_bold");
    // `SetFonts` has already tried to fill the table, so if it is empty here, that attempt gave no
    // font.
    if (m_font_dict.empty())
        LogUtil::OperateLog(fmt::format("---[bugtracker]:ResMgr.ProcessLabelFont--font is null,UID:{}{}",
                                        UtilUserData::GetUserId(), Util::GetDevice()));
}

void ProcessUGUITextFont(Ref<Node> obj) {
    SetFonts<canvas::Text>(obj, "ugui_text", "ugui_text_bold");
}

void ProcessTransFont(Ref<Node> node, std::string_view font_name) {
    // One name serves both styles, so bold labels get this font too.
    SetFonts<Label>(node, font_name, font_name);
}

void ProcessHudTextLabel(std::string_view font_name, Ref<Node> node) {
    InitFont();
    if (const Ref<Font> font = GetFont(font_name))
        for (const auto text : node->GetComponentsInChildren<widgets::HudText>(Search::WithInactive))
            text->m_font = font;
}

}  // namespace kavo::ResMgr
