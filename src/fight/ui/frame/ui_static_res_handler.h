#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/text.h"
#include "platform/engine/component.h"

namespace kavo::KavoGame {

/// The texts of a static interface that use the font of one name.
struct StaFontData {
    void Fields(auto&& field) {
        field("fontName", fontName);
        field("textList", textList);
    }

    std::string fontName;
    std::vector<Ref<canvas::Text>> textList;
};

/// Swaps the fonts baked into a static interface for the fonts of the same names that arrive later in a bundle.
class UIStaticResHandler final : public engine::Component {
public:
    static Ref<UIStaticResHandler> Inst() { return _inst; }

    /// Collects the fonts when no list was saved with the node, and becomes the current handler.
    void OnCreate() override;
    void OnDestroy() override;

    /// Groups the texts below the node by their font's name, in the order the names are first met.
    void EditorCollectAllFonts();
    /// The texts of the group named like the font take it, once; the font they had is unloaded.
    void ReplaceAllSameFonts(const Ref<engine::Font>& dynamicFont);

    /// Saved with the node, so that an interface made ahead of time is not walked again when it is created.
    std::optional<std::vector<StaFontData>> m_staticFontList;

private:
    static inline Ref<UIStaticResHandler> _inst;
};

}  // namespace kavo::KavoGame
