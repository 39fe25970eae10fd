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
        const std::string name = ReplaceAll(placeholder->Name(), kSuffix, "");
        if (!m_atlases[name])
            m_atlases[name] = m_load(name);
        if (const Ref<engine::Atlas> atlas = m_atlases[name])
            sprite->SetAtlas(atlas);
    }
}

}  // namespace kavo
