#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace kavo {

/// Flies its node along a Bezier curve in real time, at the pace of a curve that all such flights share.
class QZCurveMove final : public engine::Component {
public:
    /// The control points are world positions. With fewer than two it logs, and a flight under way goes on.
    void Begin(std::vector<Vector3> poss, float duration, Action callback);
    /// Leaves the node where it is, without the callback.
    void Stop() { m_init = false; }

    void OnUpdate() override;

private:
    Vector3 Sample(int32_t index) const;

    std::vector<Vector3> m_poss;
    bool m_init = false;
    /// A curve that is missing is asked for once a flight, which meanwhile keeps an even pace.
    bool m_asked_for_curve = false;
    float m_duration = 0;
    float m_begin_time = 0;
    /// How many evenly spaced places of the path the node can be at.
    int32_t point_num = 0;
    Action m_end_callback;
};

}  // namespace kavo
