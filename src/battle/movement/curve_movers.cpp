/*
 * Samples a quadratic Bezier into points and moves a node along them, either by elapsed time or by
 * distance at a speed of its own. A component's Init builds the curve object, and its OnUpdate
 * then asks that object for a position and after it a rotation. Both getters go through Update,
 * which does its work once per frame, so the two answers belong to the same moment. On arrival the
 * component runs its finish action and destroys itself.
 */
#include "battle/movement/curve_movers.h"

#include <cmath>

#include "base/arithmetic.h"
#include "base/error.h"
#include "platform/engine/clock.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"

namespace kavo::battle {
namespace {

float Now() {
    return engine::Time::GameTime();
}
float Frame() {
    return static_cast<float>(engine::Time::FrameCount());
}

// A zero vector has no heading, so it gives the identity rotation and never reaches LookRotation.
Quaternion LookAlong(Vector3 direction) {
    return glm::length(direction) > 0 ? LookRotation(direction, {0, 1, 0}) : Quaternion(1, 0, 0, 0);
}

}  // namespace

// The list is taken by value because it is overwritten and shortened here, and it must not be
// empty. The inner loop has to go upwards, since points[i + 1] must still hold the previous
// round's value. For 0, 10, 0 at t = 0.5 the first round leaves 5, 5 and the second leaves 5.
Vector3 BezierRecursion(std::vector<Vector3> points, float t) {
    while (points.size() > 1) {
        for (size_t i = 0; i + 1 < points.size(); ++i)
            points[i] = LerpUnclamped(points[i], points[i + 1], t);
        points.pop_back();
    }
    return points.front();
}

// At least one segment means at least two samples; Curve's step division and the last-segment
// lookups of both curves rely on that. A precision of 4 samples t at 0, 0.25, 0.5, 0.75 and 1.
std::vector<Vector3> BuildBezierCurve(Vector3 from, Vector3 to, Vector3 mid, int32_t precision) {
    if (precision < 1)
        throw RangeError("a curve needs at least one segment");
    std::vector<Vector3> samples;
    samples.reserve(static_cast<size_t>(precision) + 1);
    for (int32_t i = 0; i <= precision; ++i)
        samples.push_back(BezierRecursion({from, mid, to}, static_cast<float>(i) / static_cast<float>(precision)));
    return samples;
}

// Members are initialised in the order the header declares them, so m_point_list must stay
// declared before m_step, which reads its size.
Curve::Curve(Vector3 from_pos, Vector3 to_pos, Vector3 mid_pos, float duration, int32_t precison)
    : m_from_pos(from_pos),
      m_to_pos(to_pos),
      m_mid_pos(mid_pos),
      m_duration(duration),
      m_start_time(Now()),
      m_point_list(BuildBezierCurve(from_pos, to_pos, mid_pos, precison)),
      m_step(1.0f / static_cast<float>(m_point_list.size() - 1)),
      m_current_pos(from_pos),
      m_current_frame(Frame()) {}

float Curve::Ratio() const {
    // A flight of no time, or of a time that is no number, is over as soon as it starts.
    if (!(m_duration > 0))
        return 1;
    return Clamp01((Now() - m_start_time) / m_duration);
}

void Curve::Update() {
    if (Frame() == m_current_frame)
        return;
    m_current_frame = Frame();
    const float r = Ratio();
    const int32_t last = static_cast<int32_t>(m_point_list.size()) - 1;
    // With 4 segments the step is 0.25, so a ratio of 0.6 gives 2.4: segment 2, 0.4 of the way
    // along. A ratio of 1 gives 4, which has no segment after it and takes the end branch.
    const int32_t a = FloorToInt(r / m_step);
    Vector3 direction;
    if (a < last) {
        const Vector3 p = m_point_list[static_cast<size_t>(a)], q = m_point_list[static_cast<size_t>(a) + 1];
        m_current_pos = p + (q - p) * (r / m_step - static_cast<float>(a));
        direction = q - p;
    } else {
        m_current_pos = m_point_list.back();
        direction = m_point_list.back() - m_point_list[m_point_list.size() - 2];
    }
    m_current_rotation = LookAlong(direction);
    m_has_rotation = true;
}

Vector3 Curve::CurrentPos() {
    Update();
    return m_current_pos;
}

Quaternion Curve::CurrentRotation() {
    Update();
    return m_current_rotation;
}

RTSBackCarCurve::RTSBackCarCurve(Vector3 from_pos, Vector3 to_pos, Vector3 mid_pos, float max_speed,
                                 float accelerate_time, float slowdown_percent_distance, int32_t precison)
    : m_from_pos(from_pos),
      m_to_pos(to_pos),
      m_mid_pos(mid_pos),
      m_start_time(Now()),
      m_max_speed(max_speed),
      m_accelerate_time(accelerate_time),
      m_slowdown_perecent_distance(slowdown_percent_distance),
      m_point_list(BuildBezierCurve(from_pos, to_pos, mid_pos, precison)),
      m_current_pos(from_pos),
      m_current_frame(Frame()) {
    // Keeps the running length at each sample: segments of 3 and 4 store 0, 3 and 7. The slowdown
    // share is a fraction, so 0.2 of that length brakes over the last 1.4.
    float length = 0;
    m_point_distance_list.push_back(0);
    for (size_t i = 1; i < m_point_list.size(); ++i) {
        length += glm::length(m_point_list[i] - m_point_list[i - 1]);
        m_point_distance_list.push_back(length);
    }
    m_slowdown_distance = length * m_slowdown_perecent_distance;
}

void RTSBackCarCurve::Update() {
    if (Frame() == m_current_frame)
        return;
    m_current_frame = Frame();
    const float total = TotalLength();
    const float remaining = total - m_cur_distance;
    const float since = Now() - m_start_time;
    // With a top speed of 10 and a braking distance of 20, 5 left to go allows 2.5. Taking the
    // smaller value means braking can never speed the car up. Braking is tested before
    // acceleration, so it wins where the two overlap.
    if (remaining <= m_slowdown_distance) {
        const float slowed = m_slowdown_distance > 0 ? m_max_speed * remaining / m_slowdown_distance : 0;
        m_cur_speed = std::min(slowed, m_cur_speed);
    } else if (since <= m_accelerate_time && m_cur_speed < m_max_speed) {
        m_cur_speed = Clamp01(m_accelerate_time > 0 ? since / m_accelerate_time : 0) * m_max_speed;
    }
    m_cur_distance += m_cur_speed * engine::Time::DeltaTime();
    Vector3 direction;
    if (m_cur_distance >= total) {
        m_current_pos = m_to_pos;
        direction = m_point_list.back() - m_point_list[m_point_list.size() - 2];
    } else {
        // With stored lengths 0, 3 and 7, a distance of 5 lies in segment 1, 2 past its start. A
        // distance of 0 matches no segment, because the lower bound is exclusive, and keeps index
        // 0.
        size_t i = 0;
        for (size_t k = 0; k + 1 < m_point_list.size(); ++k) {
            if (m_point_distance_list[k] < m_cur_distance && m_cur_distance <= m_point_distance_list[k + 1]) {
                i = k;
                break;
            }
        }
        const Vector3 p = m_point_list[i], q = m_point_list[i + 1];
        m_current_pos = p + Normalized(q - p) * (m_cur_distance - m_point_distance_list[i]);
        direction = q - p;
    }
    m_current_rotation = LookAlong(direction);
    m_has_rotation = true;
}

Vector3 RTSBackCarCurve::CurrentPos() {
    Update();
    return m_current_pos;
}

Quaternion RTSBackCarCurve::CurrentRotation() {
    Update();
    return m_current_rotation;
}

void RTSBattleCurveMgr::Init(Vector3 from_pos, Vector3 to_pos, Vector3 mid_pos, float duration, int32_t precison) {
    m_curve = std::make_shared<Curve>(from_pos, to_pos, mid_pos, duration, precison);
}

void RTSBattleCurveMgr::OnUpdate() {
    if (!m_curve)
        return;
    const Ref<Node> node = GetNode();
    node->SetPosition(m_curve->CurrentPos());
    // Before its first update a curve has no rotation, and the node keeps its own.
    if (m_curve->m_has_rotation) {
        node->SetRotation(m_curve->CurrentRotation());
        if (RotationInverse)
            node->SetRotation(LookAlong(-node->Forward()));
    }
    if (Approximately(node->Position(), m_curve->EndPoint())) {
        // Calls a copy, so the handler may replace FinishAction while it runs. Destruction comes
        // last because nothing may use the component after it.
        const Delegate<void()> finish = FinishAction;
        finish();
        engine::DestroyNow(Ref<RTSBattleCurveMgr>(this));
    }
}

void RTSBackCarCurveComponent::Init(Vector3 from_pos, Vector3 to_pos, Vector3 mid_pos, float max_speed,
                                    float accelerate_time, float slowdown_percent_distance, float rotate_speed,
                                    int32_t precison) {
    m_curve = std::make_shared<RTSBackCarCurve>(from_pos, to_pos, mid_pos, max_speed, accelerate_time,
                                                slowdown_percent_distance, precison);
    m_rotate_speed = rotate_speed;
}

void RTSBackCarCurveComponent::OnUpdate() {
    if (!m_curve)
        return;
    const Ref<Node> node = GetNode();
    node->SetPosition(m_curve->CurrentPos());
    if (m_curve->m_has_rotation) {
        Quaternion target = m_curve->CurrentRotation();
        if (RotationInverse)
            target = LookAlong(-(target * Vector3(0, 0, 1)));
        // Turns by a share of the angle still open: 90 degrees apart at speed 180 and a frame of
        // 0.02 s gives 3.6 / 90 = 0.04. The cap at 1 prevents overshooting, and the test for a
        // positive angle prevents dividing by 0.
        const float a = Angle(node->Rotation(), target);
        if (a > 0)
            node->SetRotation(
                Lerp(node->Rotation(), target, std::min(engine::Time::DeltaTime() * m_rotate_speed / a, 1.0f)));
    }
    // Braking makes each step shorter as the end nears, so arrival is judged by a squared distance
    // with tolerance rather than by equality.
    const Vector3 d = node->Position() - m_curve->m_to_pos;
    if (glm::dot(d, d) < 0.1f) {
        const Delegate<void()> finish = FinishAction;
        finish();
        engine::DestroyNow(Ref<RTSBackCarCurveComponent>(this));
    }
}

}  // namespace kavo::battle
