/*
 * Moves a node along a Bezier curve, one update at a time. Begin stores the points and arms the
 * flight, OnUpdate turns the elapsed share into a share of the path through the common pacing
 * curve, and Sample computes the position. A flight that finds the pacing curve empty asks for it.
 */
#include "ui/controls/tweens/qz_curve_move.h"

#include "base/console.h"
#include "core/log/debuger.h"
#include "platform/engine/clock.h"
#include "platform/widgets/tweener.h"
#include "resources/facade/res_mgr_loaders.h"
#include "resources/pools/pool_keys.h"

namespace kavo {
namespace {

constexpr float kSamplePairsPerSecond = 100;

/// From the elapsed share of a flight to the share of its path. Empty until it is loaded.
engine::Curve m_curve;

void LoadPacingCurve(Ref<Node> parent) {
    ResMgr::SetWhiteList(pool_key::kEffect, "ui_effect/curve_move_cuver", true);
    const auto take_curve = [](const Value&, Ref<Node> effect) {
        if (const auto tween = effect->GetComponent<widgets::TweenPosition>())
            m_curve = tween->m_curve;
        DestroyNow(effect);
    };
    ResMgr::LoadEffect("UI_Effect/curve_move_cuver", take_curve, {}, parent);
}

}  // namespace

void QZCurveMove::Begin(std::vector<Vector3> poss, float duration, Action callback) {
    if (poss.size() < 2) {
        Debuger::LogError("point not enough, can't start!!!!!!!!");
        return;
    }
    m_poss = std::move(poss);
    m_duration = duration;
    m_end_callback = std::move(callback);
    // A flight of 0.5 s gets 2 * 50 = 100 places. The minimum of 2 keeps the divisor in Sample
    // above zero.
    point_num = std::max(2, Truncate(2 * std::trunc(duration * kSamplePairsPerSecond)));
    m_init = true;
    m_asked_for_curve = false;
    m_begin_time = engine::Time::RealTime();
}

// Interpolates between neighbours until one point is left: at t = 0.5 the values 0, 10, 20 become
// 5, 15 and then 10.
Vector3 QZCurveMove::Sample(int32_t index) const {
    const float t = static_cast<float>(index) / static_cast<float>(point_num - 1);
    std::vector<Vector3> points = m_poss;
    for (; points.size() > 1; points.pop_back())
        for (size_t i = 0; i + 1 < points.size(); ++i)
            points[i] = Lerp(points[i], points[i + 1], t);
    return points.front();
}

void QZCurveMove::OnUpdate() {
    if (!m_init)
        return;
    // The flag is set before the load, so a load that fails is not repeated in this flight.
    if (m_curve.IsEmpty() && !std::exchange(m_asked_for_curve, true))
        console::Guarded([&] { LoadPacingCurve(GetNode()); });

    const float elapsed = m_duration > 0 ? (engine::Time::RealTime() - m_begin_time) / m_duration : 1;
    const float share = m_curve.IsEmpty() ? elapsed : m_curve.Evaluate(elapsed);
    // With 100 places a share of 0.5 gives index 50. Shares outside 0 to 1 are held at the ends.
    const int32_t index = Clamp(Truncate(share * static_cast<float>(point_num)), 0, point_num - 1);
    GetNode()->SetPosition(Sample(index));
    if (index < point_num - 1)
        return;
    // Cleared before the callback, because clearing it afterwards would cancel a flight begun
    // there.
    m_init = false;
    m_end_callback();
}

}  // namespace kavo
