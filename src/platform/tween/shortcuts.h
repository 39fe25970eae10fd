#pragma once

#include "platform/tween/tween.h"

/// Ready-made tweens of nodes, sprites and materials. Each has its object as target.
namespace kavo::engine {
class SpriteRenderer;
}

namespace kavo::tween {

Tween Scale(Ref<Node> node, Vector3 end, float duration);
Tween Move(Ref<Node> node, Vector3 world_end, float duration);
Tween LocalMove(Ref<Node> node, Vector3 end, float duration);
/// To Euler angles, each the shorter way round.
Tween LocalRotate(Ref<Node> node, Vector3 end_degrees, float duration);

Tween Tint(Ref<engine::SpriteRenderer> sprite, Color end, float duration);
Tween Fade(Ref<engine::SpriteRenderer> sprite, float end_alpha, float duration);
/// The alpha of the main colour.
Tween Fade(Ref<engine::Material> material, float end_alpha, float duration);

/// Throws the node about its local position and brings it back. It changes direction `vibrato` times a second, each
/// time to the opposite side give or take `randomness` degrees, and with `fade_out` less far every time.
Tween ShakePosition(Ref<Node> node, float duration, Vector3 strength, int32_t vibrato = 10, float randomness = 90,
                    bool fade_out = true);

}  // namespace kavo::tween
