#pragma once

#include <limits>
#include <memory>

#include "platform/engine/component.h"
#include "platform/pathfinding/path.h"
#include "platform/pathfinding/polyline_cursor.h"

namespace kavo::pathfinding {

class Seeker;

/// Moves its node along paths of the `Seeker` on the same node, on the ground plane: it accelerates towards a point a
/// little ahead on the path, slows down over the last stretch, moves more slowly while it faces away from where it
/// goes, and turns towards where it goes. Nothing pushes it and it does not fall. A subclass adds its own rules by
/// overriding `MovementUpdate` (calling this one) and `OnTargetReached`.
///
/// Template fields: `max_speed`, `max_acceleration`, `rotation_speed` (degrees per second), `slowdown_distance`,
/// `end_reached_distance`, `pick_next_waypoint_distance`, `repath_rate` (seconds between automatic searches),
/// `can_search`, `can_move`.
class SteeringMover : public engine::Component {
public:
    static constexpr float kNoDestination = std::numeric_limits<float>::infinity();

    /// Asks the seeker for a path from the node to `m_destination`; nothing while that is infinite.
    void SearchPath();
    void Teleport(Vector3 position, bool clear_path = true);

    bool HasPath() const { return m_cursor.Valid(); }
    bool PathPending() const { return m_pending; }
    bool ReachedEndOfPath() const { return m_reached_end_of_path; }
    /// The end of the path is reached and the destination lies within `end_reached_distance` of it.
    bool ReachedDestination() const;
    float RemainingDistance() const { return m_cursor.Valid() ? m_cursor.RemainingDistance() : 0; }
    Vector3 SteeringTarget() const;
    Vector3 Velocity() const { return m_velocity; }
    const PolylineCursor& Cursor() const { return m_cursor; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    float m_max_speed = 1;
    float m_max_acceleration = 10;
    float m_rotation_speed = 360;
    float m_slowdown_distance = 0.6f;
    float m_end_reached_distance = 0.2f;
    float m_pick_next_waypoint_distance = 2;
    float m_repath_rate = 0.5f;
    bool m_can_search = true;
    bool m_can_move = true;
    Vector3 m_destination{kNoDestination};

protected:
    /// One step of `dt` seconds along the path.
    virtual void MovementUpdate(float dt);
    /// Once for each path, when what remains of it falls below `end_reached_distance`.
    virtual void OnTargetReached() {}

    Ref<Seeker> m_seeker;

private:
    void OnPathComplete(const std::shared_ptr<Path>& path);

    PolylineCursor m_cursor;
    Vector3 m_velocity{0};
    float m_last_repath = -std::numeric_limits<float>::infinity();
    bool m_pending = false;
    bool m_reached_end_of_path = false;
};

}  // namespace kavo::pathfinding
