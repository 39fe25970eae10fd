/*
 * Poses a node tree at one moment of a clip by applying its tracks in order. Placement tracks go
 * through the node's local setters, and field tracks go through the class registry's reader for
 * that field. A track whose node, component or field is not found is skipped, and the rest still
 * apply.
 */
#include "platform/engine/animation/animation_clip.h"

#include "platform/engine/class_registry.h"

namespace kavo::engine {
namespace {

/// A number names no object.
struct NoReferences final : RefResolver {
    Ref<Node> ResolveNode(std::string_view) override { return {}; }
    Ref<Object> ResolveAsset(std::string_view, const std::type_info&) override { return {}; }
};

void WriteField(const Node& node, const AnimationTrack& track, float value) {
    const Ref<Component> component = node.GetComponent(track.m_component);
    const ClassInfo* info = component ? FindClass(*component) : nullptr;
    NoReferences resolver;
    if (const ClassInfo::Field* field = info ? info->FindField(track.m_field) : nullptr)
        field->m_read(*component, value, resolver);
}

}  // namespace

void AnimationClip::Sample(const Node& root, float time) const {
    for (const AnimationTrack& track : m_tracks) {
        const Ref<Node> node = root.Find(track.m_path);
        if (!node)
            continue;
        const auto axis = [time](const Curve& curve, float now) {
            return curve.IsEmpty() ? now : curve.Evaluate(time);
        };
        // Starts from the node's present values, so several tracks on one property add up. With
        // only a y curve that gives 5, a position of (1, 2, 3) becomes (1, 5, 3).
        const auto posed = [&](Vector3 now) {
            return Vector3(axis(track.m_x, now.x), axis(track.m_y, now.y), axis(track.m_z, now.z));
        };
        if (track.m_property == AnimatedProperty::Position)
            node->SetLocalPosition(posed(node->LocalPosition()));
        else if (track.m_property == AnimatedProperty::Rotation)
            node->SetLocalEulerAngles(posed(node->LocalEulerAngles()));
        else if (track.m_property == AnimatedProperty::Scale)
            node->SetLocalScale(posed(node->LocalScale()));
        else
            WriteField(*node, track, track.m_x.Evaluate(time));
    }
}

}  // namespace kavo::engine
