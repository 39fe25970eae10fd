/*
 * Evaluates and extends cubic curves stored as a list of keys. Evaluate looks for the first key
 * later than the given time and blends it with its predecessor, so the list has to stay sorted;
 * AddKey inserts by the same search and keeps it so.
 */
#include "platform/engine/curve.h"

#include <algorithm>
#include <cmath>

namespace kavo::engine {
namespace {

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    if (std::isinf(from.m_out_tangent) || std::isinf(to.m_in_tangent))
        return from.m_value;
    const float span = to.m_time - from.m_time;
    const float t = (time - from.m_time) / span;
    const float rest = 1 - t;
    // Tangents are slopes per unit of time, hence the factor `span`. Flat tangents between 0 and
    // 10 give 5 at t = 0.5.
    return (1 + 2 * t) * rest * rest * from.m_value + t * rest * rest * span * from.m_out_tangent +
           t * t * (3 - 2 * t) * to.m_value - t * t * rest * span * to.m_in_tangent;
}

auto FirstAfter(const std::vector<Curve::Key>& keys, float time) {
    return std::find_if(keys.begin(), keys.end(), [time](const Curve::Key& key) { return key.m_time > time; });
}

}  // namespace

Curve Curve::Linear(float start_time, float start_value, float end_time, float end_value) {
    // Equal times would divide by zero.
    const float slope = start_time == end_time ? 0 : (end_value - start_value) / (end_time - start_time);
    return {{{start_time, start_value, 0, slope}, {end_time, end_value, slope, 0}}};
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty())
        return 0;
    const auto next = FirstAfter(m_keys, time);
    if (next == m_keys.begin())
        return next->m_value;
    return next == m_keys.end() ? m_keys.back().m_value : Hermite(next[-1], *next, time);
}

void Curve::AddKey(Key key) {
    // Among equal times the newest key goes last, and Evaluate takes its value at that time.
    m_keys.insert(FirstAfter(m_keys, key.m_time), key);
}

}  // namespace kavo::engine
