/*
 * Work done once at creation: one component puts a material on its renderer, the other prunes
 * children by device class and removes itself.
 */
#include "resources/components/content_components.h"

#include <fmt/format.h>

#include "core/log/debuger.h"
#include "platform/engine/render/renderer.h"
#include "resources/facade/res_mgr_loaders.h"

namespace kavo {

void LoadMaterial::OnCreate() {
    const auto renderer = GetComponent<engine::Renderer>();
    if (!renderer)
        return;
    if (const auto material = Value(ResMgr::GetMaterial(materialName)).To<Ref<engine::Material>>())
        renderer->SetMaterial(material);
}

void LeveledAsset::OnCreate() {
    // A device in neither class loses only "h". A child that is not there is logged and the rest
    // goes on.
    if (!ResMgr::IsHighProfileDevice())
        DropDetail("h");
    if (ResMgr::IsLowProfileDevice())
        DropDetail("m");
    Destroy(this);
}

void LeveledAsset::DropDetail(const char* child_name) {
    if (const Ref<Node> child = GetNode()->Find(child_name))
        Destroy(child);
    else
        Debuger::LogError(fmt::format("LeveledAsset: {} no {} node", Name(), child_name));
}

}  // namespace kavo
