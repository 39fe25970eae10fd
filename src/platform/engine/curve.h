#pragma once

#include <vector>

namespace kavo::engine {

/// A Hermite curve through keys in rising order of time. Outside them it holds the first or the last value.
struct Curve {
    struct Key {
        void Fields(auto&& field) {
            field("time", m_time);
            field("value", m_value);
            field("in", m_in_tangent);
            field("out", m_out_tangent);
        }
        bool operator==(const Key&) const = default;

        float m_time = 0;
        float m_value = 0;
        /// Slopes; an infinite one makes the segment a step.
        float m_in_tangent = 0;
        float m_out_tangent = 0;
    };

    static Curve Linear(float start_time, float start_value, float end_time, float end_value);

    void Fields(auto&& field) { field("keys", m_keys); }
    bool operator==(const Curve&) const = default;

    bool IsEmpty() const { return m_keys.empty(); }
    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Inserts the key at its place in time.
    void AddKey(Key key);

    std::vector<Key> m_keys;
};

}  // namespace kavo::engine
