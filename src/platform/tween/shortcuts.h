#pragma once

#include "platform/tween/tween.h"

/// Ready-made tweens of nodes, sprites and materials. Each has its object as target.
namespace kavo::engine {
class SpriteRenderer;
}
namespace kavo::canvas {
class RectTransform;
}

namespace kavo::tween {

Tween Scale(Ref<Node> node, Vector3 end, float duration);
Tween Move(Ref<Node> node, Vector3 world_end, float duration);
Tween LocalMove(Ref<Node> node, Vector3 end, float duration);
/// One axis (0 for x, 1 for y, 2 for z) of the world or local position; the others stay free to change meanwhile.
Tween MoveAxis(Ref<Node> node, int32_t axis, float world_end, float duration);
Tween LocalMoveAxis(Ref<Node> node, int32_t axis, float end, float duration);
/// Turns the node until its forward axis points at a world position, the shorter way.
Tween LookAt(Ref<Node> node, Vector3 world_target, float duration, Vector3 up = {0, 1, 0});
/// To Euler angles, each the shorter way round.
Tween LocalRotate(Ref<Node> node, Vector3 end_degrees, float duration);

Tween Tint(Ref<engine::SpriteRenderer> sprite, Color end, float duration);
Tween Fade(Ref<engine::SpriteRenderer> sprite, float end_alpha, float duration);
/// The alpha of the main colour.
Tween Fade(Ref<engine::Material> material, float end_alpha, float duration);
/// A colour property of the material, white while unset.
Tween Tint(Ref<engine::Material> material, Color end, float duration, const std::string& property = "_Color");

/// The size of a rectangle relative to its anchors.
Tween SizeDelta(Ref<canvas::RectTransform> rect, Vector2 end, float duration);

/// Anything with `Alpha` and `SetAlpha`, such as a group of canvas elements.
template <class Faded>
    requires requires(Faded& faded) { faded.SetAlpha(faded.Alpha()); }
Tween Fade(Ref<Faded> target, float end_alpha, float duration) {
    return To(target, &Faded::Alpha, &Faded::SetAlpha, end_alpha, duration);
}

/// Throws the node about its local position and brings it back. It changes direction `vibrato` times a second, each
/// time to the opposite side give or take `randomness` degrees, and with `fade_out` less far every time.
Tween ShakePosition(Ref<Node> node, float duration, Vector3 strength, int32_t vibrato = 10, float randomness = 90,
                    bool fade_out = true);

}  // namespace kavo::tween
