#pragma once

#include "platform/tween/tween.h"
#include "platform/widgets/fwd.h"
#include "ui/facade/rivo/core.h"

/// The facade's functions for clipping panels and the effects inside them.
namespace kavo::RIVO {

/// Clips the renderers below the node to the nearest clipping panel above it, as that panel lies now.
void UpdateClip(Ref<Node> trans);
void Clip(const std::vector<Ref<engine::Material>>& materials, Ref<engine::Shader> shader, Ref<widgets::Panel> panel);
/// Left, bottom, right and top in world units.
Vector4 CalcClipArea(Ref<widgets::Panel> panel);

void SetPanelClipOffset(Vector2 offset, Ref<Node> trans, Path path = {});
/// Nothing for a panel that does not clip.
std::optional<tween::Tween> TweenPanelClipping(Vector2 from, Vector2 to, float duration, Ref<Node> trans,
                                               Path path = {});

}  // namespace kavo::RIVO
