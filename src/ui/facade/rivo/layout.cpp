/*
 * Gives windows access to the layout tree: it runs a layout, looks up the gap between two blocks,
 * and reads or overrides the size and margin of a container. Changes are not laid out at once;
 * they mark the container dirty for a later pass.
 */
#include "ui/facade/rivo/layout.h"

#include <fmt/format.h>

#include "core/json/json_object.h"
#include "platform/engine/assets/resources.h"
#include "platform/widgets/bounds.h"
#include "ui/facade/layout/render_util.h"
#include "ui/facade/rivo/guard.h"

namespace kavo::RIVO {
namespace {

JSONObject LoadBlockSpacing() {
    const auto file = engine::Resources::Load<engine::TextAsset>("UI/Config/block_spacing_config");
    // Without the file the table is empty, so no pair has a gap of its own.
    return file ? JSONObject(file->Text()) : JSONObject::Object();
}

// Marks the container for every caller, so the two getters below dirty it as well.
Ref<RenderContainer> Dirtied(Ref<Node> trans, Path path, std::string_view no_node) {
    const auto container = Locate<RenderContainer>(trans, path, no_node);
    if (container)
        container->m_is_dirty = true;
    return container;
}

}  // namespace

void UpdateView(Ref<Node> trans) {
    // Dirty again, so that a tree around this one places it anew.
    RenderUtil::LayOut(trans, true)->m_node->m_is_dirty = true;
}

// The order of the ids matters, as "a-b" and "b-a" are different keys. On false, `spacing` keeps
// the caller's value.
bool GetBlockSpacingInfo(std::string_view up_id, std::string_view down_id, float& spacing) {
    if (up_id.empty() || down_id.empty())
        return false;
    // Loaded at the first call with two ids and kept from then on.
    static const JSONObject s_space_info = LoadBlockSpacing();
    // A pair whose gap is no number is left out, so that one slip in the table stops no window's layout.
    const JSONObject gap = s_space_info[fmt::format("{}-{}", up_id, down_id)];
    if (!gap.IsNumber())
        return false;
    spacing = gap.AsFloat();
    return true;
}

void SetDirty(Ref<Node> trans, Path path) {
    Dirtied(trans, path, "SetDirty trans null");
}

void ForceSetRenderContainer(Ref<Node> trans, Path path, float width, float height) {
    const auto container = Dirtied(trans, path, "ForceSetRenderContainer trans null");
    if (!container)
        return;
    container->m_size = {width, height};
    // A side of 0 is measured from the content: 0 by 80 over bounds of 200 by 50 gives 200 by 80.
    if (width == 0 || height == 0) {
        const Vector3 measured = widgets::RelativeBounds(container->GetNode()).size;
        container->m_size = {width == 0 ? measured.x : width, height == 0 ? measured.y : height};
    }
}

void ForceSetRenderContainerMargin(Ref<Node> trans, Path path, float marginx, float marginy) {
    if (const auto container = Dirtied(trans, path, "ForceSetRenderContainerMargin trans null"))
        container->m_margin = {marginx, marginy};
}

Vector2 GetRenderContainerMargin(Ref<Node> trans, Path path) {
    const auto container = Dirtied(trans, path, "GetRenderContainerMargin trans null");
    return container ? container->m_margin : Vector2(0);
}

Vector2 GetRenderContainerSize(Ref<Node> trans, Path path) {
    const auto container = Dirtied(trans, path, "GetRenderContainerSize trans null");
    return container ? container->m_size : Vector2(0);
}

}  // namespace kavo::RIVO
