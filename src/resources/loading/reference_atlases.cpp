/*
 * Replaces placeholder atlases on sprite widgets with the real ones, asking the load function for
 * a name only while the map has no entry for it.
 */
#include "resources/loading/reference_atlases.h"

#include "base/text.h"
#include "platform/engine/render/atlas.h"
#include "platform/widgets/sprite_widget.h"

namespace kavo {

void ReferenceAtlases::Relink(Ref<Node> root) {
    constexpr std::string_view kSuffix = "_ref";
    for (const auto sprite : root->GetComponentsInChildren<widgets::SpriteWidget>(Search::WithInactive)) {
        const Ref<engine::Atlas> placeholder = sprite->GetAtlas();
        if (!placeholder || !placeholder->Name().ends_with(kSuffix))
            continue;
        // "Icons_ref" is looked up as "icons".
        const std::string name = ToLower(ReplaceAll(placeholder->Name(), kSuffix, ""));
        auto known = m_atlases.find(name);
        if (known == m_atlases.end()) {
            const std::optional<Ref<engine::Atlas>> loaded = m_load(name);
            if (!loaded)
                continue;
            known = m_atlases.emplace(name, *loaded).first;
        }
        // A remembered empty atlas leaves the placeholder on the sprite, without loading again.
        if (known->second)
            sprite->SetAtlas(known->second);
    }
}

}  // namespace kavo
