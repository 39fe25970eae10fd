/*
 * Moves a node along paths from its seeker. Each update asks for a new path when one is due, then
 * steers towards a point a little ahead on the current path, limiting acceleration and turning.
 * The answer arrives through a callback in a later frame, and until then the old path is followed.
 */
#include "platform/pathfinding/steering_mover.h"

#include <cmath>

#include "platform/engine/clock.h"
#include "platform/pathfinding/seeker.h"

namespace kavo::pathfinding {
namespace {

/// Facing further away than this, the mover goes at the least speed.
constexpr float kSlowestFacingSpeed = 0.2f;

Vector3 Flat(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

void SteeringMover::OnCreate() {
    m_seeker = GetNode()->GetOrAddComponent<Seeker>();
}

void SteeringMover::OnEnable() {
    // Makes the time since the last search infinite, so the first update with a destination
    // searches at once.
    m_last_repath = -std::numeric_limits<float>::infinity();
}

void SteeringMover::OnDisable() {
    if (m_seeker)
        m_seeker->CancelCurrentPathRequest();
    // A cancelled request never calls back, so the flag must be cleared here or OnUpdate would not
    // search again.
    m_pending = false;
    m_cursor.Clear();
    m_velocity = Vector3(0);
}

void SteeringMover::SearchPath() {
    if (!std::isfinite(m_destination.x) || !m_seeker)
        return;
    m_last_repath = engine::Time::GameTime();
    m_pending = true;
    const Ref<SteeringMover> self(this);
    m_seeker->StartPath(GetNode()->Position(), m_destination, [self](const std::shared_ptr<Path>& path) {
        if (self)
            self->OnPathComplete(path);
    });
}

void SteeringMover::OnPathComplete(const std::shared_ptr<Path>& path) {
    m_pending = false;
    // A failed search leaves the mover on its old path.
    if (path->HasError())
        return;
    m_reached_end_of_path = false;
    m_cursor.SetPath(path->m_points);
    // The node may have moved since the request, so it joins the path at the nearest point instead
    // of turning back to the start.
    m_cursor.MoveToClosestPoint(GetNode()->Position());
}

void SteeringMover::Teleport(Vector3 position, bool clear_path) {
    if (clear_path)
        m_cursor.Clear();
    m_velocity = Vector3(0);
    m_reached_end_of_path = false;
    GetNode()->SetPosition(position);
}

bool SteeringMover::ReachedDestination() const {
    // The path may end short of the destination: with 0.3 left on the path and a gap of 2 beyond
    // it, the sum is 2.3.
    return m_reached_end_of_path && m_cursor.Valid() &&
           RemainingDistance() + glm::length(Flat(m_destination - m_cursor.EndPoint())) < m_end_reached_distance;
}

Vector3 SteeringMover::SteeringTarget() const {
    if (!m_cursor.Valid())
        return GetNode()->Position();
    // Looks ahead on a copy, so the mover's own place on the path stays put.
    PolylineCursor ahead = m_cursor;
    ahead.Advance(m_pick_next_waypoint_distance);
    return ahead.Position();
}

void SteeringMover::OnUpdate() {
    if (m_can_search && !m_pending && std::isfinite(m_destination.x) &&
        engine::Time::GameTime() - m_last_repath >= m_repath_rate)
        SearchPath();
    MovementUpdate(engine::Time::DeltaTime());
}

void SteeringMover::MovementUpdate(float dt) {
    if (!m_can_move || !m_cursor.Valid() || dt <= 0)
        return;
    const Ref<Node> node = GetNode();
    const Vector3 position = node->Position();
    m_cursor.MoveToClosestPoint(position);
    const float remaining = RemainingDistance() + glm::length(Flat(m_cursor.Position() - position));
    if (remaining < m_end_reached_distance && !m_reached_end_of_path) {
        m_reached_end_of_path = true;
        OnTargetReached();
    }

    const Vector3 toward = Normalized(Flat(SteeringTarget() - position));
    float speed = m_reached_end_of_path ? 0 : m_max_speed;
    // With a maximum speed of 4, a slowdown distance of 2 and 0.5 remaining, the speed falls to 1.
    if (m_slowdown_distance > 0 && remaining < m_slowdown_distance)
        speed *= remaining / m_slowdown_distance;
    const float facing = glm::dot(Normalized(Flat(node->Forward())), toward);
    // Facing 60 degrees off halves the speed; sideways or backwards it stays at a fifth, so the
    // node still moves while turning.
    speed *= std::max(kSlowestFacingSpeed, facing);

    const Vector3 change = toward * speed - m_velocity;
    const float most = m_max_acceleration * dt;
    // The cap applies to braking too, so the node glides to a stop after reaching the end.
    m_velocity += glm::length(change) > most ? Normalized(change) * most : change;
    node->SetPosition(position + m_velocity * dt);
    // A velocity near zero has no usable direction to turn to.
    if (glm::length(m_velocity) > 1e-4f)
        node->SetRotation(RotateTowards(node->Rotation(), LookRotation(m_velocity), m_rotation_speed * dt));
}

}  // namespace kavo::pathfinding
