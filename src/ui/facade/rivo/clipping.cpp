/*
 * Hands a soft-clipping panel's rectangle, in world units, to the materials of the renderers below
 * a node, and sets or tweens a panel's clip offset. `UpdateClip` finds the panel and gathers the
 * materials, `CalcClipArea` converts the rectangle, and `Clip` writes it to them. The materials
 * hold a snapshot, so the clip has to be updated again after the panel moves or its offset
 * changes.
 */
#include "ui/facade/rivo/clipping.h"

#include "platform/engine/device.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/root.h"
#include "ui/facade/rivo/guard.h"

namespace kavo::RIVO {
namespace {

using widgets::Panel;

constexpr std::string_view ShaderName = "Unlit/Particles Additive Clip";
constexpr float kUiCameraHeight = 2;

bool Clips(Ref<Panel> panel) {
    return panel && panel->GetClipping() == widgets::Clipping::Soft;
}

float WorldUnitsPerUiUnit(const widgets::Root& root) {
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // The smaller ratio wins, so that the whole manual area fits. At an aspect of 2 with a manual
    // size of 1000 by 1000, the ratios are 0.004 and 0.002, and 0.002 is used.
    return std::min(kUiCameraHeight * aspect / static_cast<float>(root.m_manual_width),
                    kUiCameraHeight / static_cast<float>(root.m_manual_height));
}

}  // namespace

void UpdateClip(Ref<Node> trans) {
    Ref<Panel> panel = Panel::Of(trans);
    while (panel && !Clips(panel))
        panel = panel->ParentPanel();
    if (!panel)
        return;
    std::vector<Ref<engine::Material>> materials;
    for (const auto renderer : AllUnder<engine::Renderer>(trans))
        for (const auto material : renderer->GetMaterials())
            materials.push_back(material);
    Clip(materials, engine::Shader::Find(ShaderName), panel);
}

void Clip(const std::vector<Ref<engine::Material>>& materials, Ref<engine::Shader> shader, Ref<Panel> panel) {
    const Vector4 area = CalcClipArea(panel);
    for (const auto material : materials) {
        if (!material)
            continue;
        // The shader is replaced only where its name differs, while the area is written each time.
        if (material->GetShader()->Name() != ShaderName)
            material->SetShader(shader);
        material->SetVector("_Area", area);
    }
}

Vector4 CalcClipArea(Ref<Panel> panel) {
    const float scale = WorldUnitsPerUiUnit(Require(widgets::Root::Of(panel->GetNode()), "the panel's UI root"));
    const Vector2 origin = panel->GetNode()->Position();
    const Rect clip = panel->FinalClipRect();
    // A panel at x 1 whose clip runs from -100 to 100, at a scale of 0.01, covers 0 to 2.
    return {origin + clip.Min() * scale, origin + clip.Max() * scale};
}

void SetPanelClipOffset(Vector2 offset, Ref<Node> trans, Path path) {
    if (const auto panel = Locate<Panel>(trans, path, kSilent))
        panel->SetClipOffset(offset);
}

std::optional<tween::Tween> TweenPanelClipping(Vector2 from, Vector2 to, float duration, Ref<Node> trans, Path path) {
    const auto panel = Locate<Panel>(trans, path, kSilent);
    if (!Clips(panel))
        return std::nullopt;
    // The tween is given just its end value, so the start has to be in place first.
    panel->SetClipOffset(from);
    return tween::To(panel, &Panel::ClipOffset, &Panel::SetClipOffset, to, duration);
}

}  // namespace kavo::RIVO
