#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "platform/engine/curve.h"
#include "platform/engine/value.h"

namespace kavo::engine {

/// A message that the animator's node gets when a clip passes a time.
struct AnimationEvent {
    void Fields(auto&& field) {
        field("time", m_time);
        field("method", m_method);
        field("argument", m_argument);
    }

    float m_time = 0;
    std::string m_method;
    Value m_argument;
};

KAVO_ENUM(AnimatedProperty, Position, Rotation, Scale, Field);

/// Curves over the local placement of the node at a path below the animator. An axis without one is left alone.
/// A `Field` track instead writes its x curve to a number that a component of that node registers.
struct AnimationTrack {
    void Fields(auto&& field) {
        field("path", m_path);
        field("property", m_property);
        field("component", m_component);
        field("field", m_field);
        field("x", m_x);
        field("y", m_y);
        field("z", m_z);
    }

    std::string m_path;
    AnimatedProperty m_property = AnimatedProperty::Position;
    std::string m_component;
    std::string m_field;
    Curve m_x;
    Curve m_y;
    Curve m_z;
};

/// A stretch of animation, in seconds.
class AnimationClip final : public Object {
public:
    void Fields(auto&& field) {
        field("length", m_length);
        field("loop", m_loop);
        field("events", m_events);
        field("tracks", m_tracks);
    }

    /// Poses the nodes at and below `root`.
    void Sample(const Node& root, float time) const;

    float m_length = 1;
    bool m_loop = false;
    std::vector<AnimationEvent> m_events;
    std::vector<AnimationTrack> m_tracks;
};

}  // namespace kavo::engine
