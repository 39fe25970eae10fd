#include "platform/engine/animation/animation_clip.h"

#include "platform/engine/node.h"

namespace kavo::engine {

void AnimationClip::Sample(const Node& root, float time) const {
    for (const AnimationTrack& track : m_tracks) {
        const Ref<Node> node = root.Find(track.m_path);
        if (!node)
            continue;
        const auto axis = [time](const Curve& curve, float now) {
            return curve.IsEmpty() ? now : curve.Evaluate(time);
        };
        const auto posed = [&](Vector3 now) {
            return Vector3(axis(track.m_x, now.x), axis(track.m_y, now.y), axis(track.m_z, now.z));
        };
        if (track.m_property == AnimatedProperty::Position)
            node->SetLocalPosition(posed(node->LocalPosition()));
        else if (track.m_property == AnimatedProperty::Rotation)
            node->SetLocalEulerAngles(posed(node->LocalEulerAngles()));
        else
            node->SetLocalScale(posed(node->LocalScale()));
    }
}

}  // namespace kavo::engine
