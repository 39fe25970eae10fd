/*
 * Builds tweens for common properties by pairing a getter and a setter and passing them to To,
 * which reads the start value at the first step. LookAt and ShakePosition need state of their own
 * between steps, so they pass a function of the eased share to Start and set the target
 * themselves. The returned handle can still be configured before the first step.
 */
#include "platform/tween/shortcuts.h"

#include "base/arithmetic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/node.h"
#include "platform/engine/random.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/renderer.h"

namespace kavo::tween {
namespace {

using engine::Material;
using engine::SpriteRenderer;

// Bounds the path that one shake allocates, however long or fast it is.
constexpr int32_t kMostShakes = 10'000;
constexpr int32_t kAxes = 3;

/// One axis of a position that `get` and `set` reach.
template <class Getter, class Setter>
Tween MoveOneAxis(Ref<Node> node, int32_t axis, float end, float duration, Getter get, Setter set) {
    // Checked while the tween is being made, so a bad axis throws to the caller and not inside a
    // later step.
    if (axis < 0 || axis >= kAxes)
        throw Error(fmt::format("no axis {}", axis));
    const auto read = [get, axis](Node& self) { return std::invoke(get, self)[axis]; };
    const auto write = [get, set, axis](Node& self, float value) {
        // The whole position is read again at each write and one component replaced, so tweens of
        // different axes can run on one node together.
        Vector3 position = std::invoke(get, self);
        position[axis] = value;
        std::invoke(set, self, position);
    };
    return To(node, read, write, end, duration);
}

/// The offsets that a shake passes through, from rest to rest.
std::vector<Vector3> ShakePath(int32_t legs, Vector3 strength, float randomness, bool fade_out) {
    // The path gets legs + 1 points: rest, legs - 1 throws, and rest again.
    std::vector<Vector3> path{Vector3(0)};
    float angle = engine::Random::Range(0.0f, 360.0f);
    for (int32_t i = 1; i < legs; ++i) {
        // Half a turn plus a random deviation sends each throw roughly opposite to the one before.
        angle += 180 + engine::Random::Range(-randomness, randomness);
        const Vector3 way = FromEuler({0, engine::Random::Range(-randomness, randomness), angle}) * Vector3(1, 0, 0);
        // The first throw has full strength. With 5 legs and fading, the four throws are scaled by
        // 1, 0.8, 0.6 and 0.4.
        path.push_back(way * strength * (fade_out ? 1 - static_cast<float>(i - 1) / static_cast<float>(legs) : 1));
    }
    path.emplace_back(0);
    return path;
}

}  // namespace

Tween Scale(Ref<Node> node, Vector3 end, float duration) {
    return To(node, &Node::LocalScale, &Node::SetLocalScale, end, duration);
}

Tween Move(Ref<Node> node, Vector3 world_end, float duration) {
    return To(node, &Node::Position, &Node::SetPosition, world_end, duration);
}

Tween LocalMove(Ref<Node> node, Vector3 end, float duration) {
    return To(node, &Node::LocalPosition, &Node::SetLocalPosition, end, duration);
}

Tween MoveAxis(Ref<Node> node, int32_t axis, float world_end, float duration) {
    return MoveOneAxis(node, axis, world_end, duration, &Node::Position, &Node::SetPosition);
}

Tween LocalMoveAxis(Ref<Node> node, int32_t axis, float end, float duration) {
    return MoveOneAxis(node, axis, end, duration, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween LookAt(Ref<Node> node, Vector3 world_target, float duration, Vector3 up) {
    // The starting rotation is taken at the first call, not when the tween is made, so a delay or
    // an earlier tween can still turn the node before that.
    auto turn = [node, world_target, up, from = std::optional<Quaternion>()](float share) mutable {
        if (!from)
            from = node->Rotation();
        // Worked out at each step because the node may move meanwhile, which changes the direction
        // to the target.
        const Quaternion to = LookRotation(world_target - node->Position(), up);
        // The last step writes the goal itself, free of the rounding in Slerp.
        node->SetRotation(share == 1 ? to : Slerp(*from, to, share));
    };
    return Start(duration, std::move(turn)).SetTarget(node);
}

Tween LocalRotate(Ref<Node> node, Vector3 end_degrees, float duration) {
    const auto start = [node, end_degrees] {
        const Vector3 now = node->LocalEulerAngles();
        // Expresses the current angle as the equivalent within half a turn of the end. From 350 to
        // 10 degrees the difference is 20, so the start becomes -10 and the angle rises by 20
        // instead of falling by 340.
        return end_degrees - Vector3(DeltaAngle(now.x, end_degrees.x), DeltaAngle(now.y, end_degrees.y),
                                     DeltaAngle(now.z, end_degrees.z));
    };
    const auto turn = [node](Vector3 degrees) { node->SetLocalEulerAngles(degrees); };
    // This form of To knows no object, so the target has to be set by hand for the tween to end
    // with the node.
    return To(start, turn, end_degrees, duration).SetTarget(node);
}

Tween Tint(Ref<SpriteRenderer> sprite, Color end, float duration) {
    // A pointer to a data member can be read through std::invoke but takes no value to write,
    // hence the lambda. It writes alpha too, so a Fade of the same sprite competes with it.
    const auto set = [](SpriteRenderer& self, Color color) { self.m_color = color; };
    return To(sprite, &SpriteRenderer::m_color, set, end, duration);
}

Tween Fade(Ref<SpriteRenderer> sprite, float end_alpha, float duration) {
    const auto get = [](SpriteRenderer& self) { return self.m_color.a; };
    const auto set = [](SpriteRenderer& self, float alpha) { self.m_color.a = alpha; };
    return To(sprite, get, set, end_alpha, duration);
}

Tween Fade(Ref<Material> material, float end_alpha, float duration) {
    const auto get = [](Material& self) { return self.MainColor().a; };
    // Starts from the present main colour at each write, so changes to red, green and blue during
    // the fade survive.
    const auto set = [](Material& self, float alpha) { self.SetMainColor(self.MainColor().WithAlpha(alpha)); };
    return To(material, get, set, end_alpha, duration);
}

Tween Tint(Ref<Material> material, Color end, float duration, const std::string& property) {
    // Both lambdas hold their own copy of the name, since the caller's string may be gone by the
    // first step.
    const auto get = [property](Material& self) { return self.GetColor(property, kWhite); };
    const auto set = [property](Material& self, Color color) { self.SetColor(property, color); };
    return To(material, get, set, end, duration);
}

Tween SizeDelta(Ref<canvas::RectTransform> rect, Vector2 end, float duration) {
    return To(rect, &canvas::RectTransform::SizeDelta, &canvas::RectTransform::SetSizeDelta, end, duration);
}

Tween ShakePosition(Ref<Node> node, float duration, Vector3 strength, int32_t vibrato, float randomness,
                    bool fade_out) {
    // A vibrato of 10 over 0.5 seconds gives 5 legs. At least 2 are needed for one point away from
    // rest.
    const int32_t legs = Clamp(Truncate(static_cast<float>(vibrato) * duration), 2, kMostShakes);
    // Only the change of offset is applied, so overlapping shakes still end where the node was.
    auto apply = [node, legs, path = ShakePath(legs, strength, randomness, fade_out),
                  applied = Vector3(0)](float share) mutable {
        // The clamp matters when the caller sets an ease or curve that leaves 0..1, which would
        // index outside the path. With 5 legs, a share of 0.5 gives 2.5: halfway from point 2 to
        // point 3.
        const float at = Clamp01(share) * static_cast<float>(legs);
        // At share 1 the position equals legs, which has no following point; the cap keeps the
        // last leg and interpolates to its end, at rest.
        const int32_t leg = std::min(Truncate(at), legs - 1);
        const Vector3 offset = Interpolate(At(path, leg), At(path, leg + 1), at - static_cast<float>(leg));
        node->SetLocalPosition(node->LocalPosition() - std::exchange(applied, offset) + offset);
    };
    // An unset ease would act as OutQuad and make the early legs faster than the late ones.
    return Start(duration, std::move(apply)).SetEase(Ease::Linear).SetTarget(node);
}

}  // namespace kavo::tween
