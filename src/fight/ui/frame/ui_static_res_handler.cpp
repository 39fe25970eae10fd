/*
 * Keeps lists of texts by font name and uses a list up when the font of that name arrives.
 * OnCreate builds the lists only when none were saved, then publishes the handler through the
 * static _inst. ReplaceAllSameFonts removes each group it has served, so a second call with the
 * same name changes no text.
 */
#include "fight/ui/frame/ui_static_res_handler.h"

#include <algorithm>

#include "base/console.h"
#include "fight/ui/components/ui_item.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/node.h"
#include "platform/engine/render/font.h"

namespace kavo::KavoGame {

void UIStaticResHandler::OnCreate() {
    if (!m_staticFontList)
        EditorCollectAllFonts();
    _inst = this;
}

void UIStaticResHandler::OnDestroy() {
    // Another handler may have taken over _inst since, so only the current one clears it.
    if (_inst.Get() == this)
        _inst = nullptr;
}

void UIStaticResHandler::EditorCollectAllFonts() {
    std::vector<StaFontData> groups;
    for (const Ref<canvas::Text>& text : GetNode()->GetComponentsInChildren<canvas::Text>(Search::WithInactive)) {
        const Ref<engine::Font> font = text->GetFont();
        // A text without a font has no name to be grouped by, so it is reported and left out.
        if (!font) {
            console::LogWarning("Font is null at path : " + UIItem::GetHierarchyPath(text->GetNode(), 0));
            continue;
        }
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const StaFontData& data) { return data.fontName == font->Name(); });
        if (group == groups.end())
            group = groups.insert(groups.end(), StaFontData{.fontName = font->Name(), .textList = {}});
        group->textList.push_back(text);
    }
    console::Log("EditorCollectAllFonts done, all fonts count is : " + std::to_string(groups.size()));
    m_staticFontList = std::move(groups);
}

void UIStaticResHandler::ReplaceAllSameFonts(const Ref<engine::Font>& dynamicFont) {
    if (!m_staticFontList || !dynamicFont)
        return;
    std::vector<StaFontData>& groups = *m_staticFontList;
    // Runs backwards because groups are erased on the way: erasing entry i moves only the entries
    // behind it, which have already been visited.
    for (size_t i = groups.size(); i-- > 0;) {
        StaFontData& group = groups[i];
        if (group.fontName.empty() || group.textList.empty()) {
            groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (group.fontName != dynamicFont->Name())
            continue;
        Ref<engine::Font> oldFont;
        for (const Ref<canvas::Text>& text : group.textList) {
            // A text may have gone or lost its font since it was collected.
            if (!text || !text->GetFont())
                continue;
            // Read before SetFont, after which the text would give only the new font and the old
            // one could not be unloaded.
            if (!oldFont)
                oldFont = text->GetFont();
            text->SetFont(dynamicFont);
        }
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
        // The texts of the group took the new font, so the old one is unused unless it is the new one itself.
        if (oldFont && oldFont != dynamicFont)
            engine::Resources::Unload(oldFont);
    }
    console::LogWarning("ReplaceAllSameFonts done : " + dynamicFont->Name());
}

}  // namespace kavo::KavoGame
