#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/delegate.h"
#include "platform/engine/component.h"

namespace kavo::battle {

/// The precision + 1 samples of the quadratic Bezier curve through `from` with control point `mid` to `to`.
std::vector<Vector3> BuildBezierCurve(Vector3 from, Vector3 to, Vector3 mid, int32_t precision);
/// De Casteljau's construction at t.
Vector3 BezierRecursion(std::vector<Vector3> points, float t);

/// A Bezier curve travelled by time: each segment of the samples takes the same share of the duration.
class Curve {
public:
    Curve(Vector3 from_pos, Vector3 to_pos, Vector3 mid_pos, float duration, int32_t precison);

    /// Both bring the curve up to date first, at most once per frame and not in the frame of its creation.
    Vector3 CurrentPos();
    Quaternion CurrentRotation();
    /// The share of the duration gone, 0 to 1; 1 for a duration of 0 or less.
    float Ratio() const;
    const std::vector<Vector3>& GetPointList() const { return m_point_list; }
    Vector3 EndPoint() const { return m_point_list.back(); }

    Vector3 m_from_pos;
    Vector3 m_to_pos;
    Vector3 m_mid_pos;
    float m_duration;
    float m_start_time;
    std::vector<Vector3> m_point_list;
    float m_step;
    Vector3 m_current_pos;
    Quaternion m_current_rotation{0, 0, 0, 0};
    float m_current_frame;
    bool m_has_rotation = false;

private:
    void Update();
};

/// A Bezier curve travelled by distance: the speed rises with time to its top over the acceleration time, and falls
/// in proportion to what remains over the last share of the length.
class RTSBackCarCurve {
public:
    RTSBackCarCurve(Vector3 from_pos, Vector3 to_pos, Vector3 mid_pos, float max_speed, float accelerate_time,
                    float slowdown_percent_distance, int32_t precison);

    Vector3 CurrentPos();
    Quaternion CurrentRotation();
    const std::vector<Vector3>& GetPointList() const { return m_point_list; }
    float TotalLength() const { return m_point_distance_list.back(); }

    Vector3 m_from_pos;
    Vector3 m_to_pos;
    Vector3 m_mid_pos;
    float m_start_time;
    float m_max_speed;
    float m_accelerate_time;
    float m_slowdown_perecent_distance;
    float m_slowdown_distance = 0;
    float m_cur_speed = 0;
    float m_cur_distance = 0;
    float m_cur_step_distance = 0;
    std::vector<float> m_point_distance_list;
    std::vector<Vector3> m_point_list;
    Vector3 m_current_pos;
    Quaternion m_current_rotation{0, 0, 0, 0};
    float m_current_frame;
    bool m_has_rotation = false;

private:
    void Update();
};

/// Carries its node along a `Curve` and removes itself at the end, after its finish action.
class RTSBattleCurveMgr : public engine::Component {
public:
    void Init(Vector3 from_pos, Vector3 to_pos, Vector3 mid_pos, float duration, int32_t precison);
    std::vector<Vector3> GetPointList() const { return m_curve ? m_curve->GetPointList() : std::vector<Vector3>{}; }
    void OnUpdate() override;

    std::shared_ptr<Curve> m_curve;
    Delegate<void()> FinishAction;
    bool RotationInverse = false;
};

/// Carries its node along an `RTSBackCarCurve`, turning it at about `m_rotate_speed` degrees a second, and removes
/// itself once the node is within about 0.316 of the end.
class RTSBackCarCurveComponent : public engine::Component {
public:
    void Init(Vector3 from_pos, Vector3 to_pos, Vector3 mid_pos, float max_speed, float accelerate_time,
              float slowdown_percent_distance, float rotate_speed, int32_t precison);
    std::vector<Vector3> GetPointList() const { return m_curve ? m_curve->GetPointList() : std::vector<Vector3>{}; }
    void OnUpdate() override;

    Delegate<void()> FinishAction;
    bool RotationInverse = false;
    std::shared_ptr<RTSBackCarCurve> m_curve;
    float m_rotate_speed = 0;
};

}  // namespace kavo::battle
