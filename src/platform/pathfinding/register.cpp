/*
 * Ties the field names that templates use to the members of the three path-finding components. The
 * strings are the templates' side of the bond, so a member can be renamed freely, but a changed
 * string no longer matches existing templates.
 */
#include "platform/pathfinding/register.h"

#include "platform/engine/class_registry.h"
#include "platform/pathfinding/path_grid.h"
#include "platform/pathfinding/seeker.h"
#include "platform/pathfinding/steering_mover.h"

namespace kavo::pathfinding {

void RegisterPathfinding(script::Module& /*lua*/) {
    // PathGrid reads these in OnCreate, when it builds its nodes; a later write to the size, rows
    // or tags does not rebuild the grid.
    engine::RegisterClass<PathGrid>("PathGrid")
        .Field("width", &PathGrid::m_width)
        .Field("depth", &PathGrid::m_depth)
        .Field("node_size", &PathGrid::m_node_size)
        .Field("center", &PathGrid::m_center)
        .Field("rows", &PathGrid::m_rows)
        .Field("tags", &PathGrid::m_tags)
        .Field("erosion", &PathGrid::m_erosion);
    // The start point adjuster is a function and is not registered, so it has to be set from code.
    engine::RegisterClass<Seeker>("Seeker")
        .Field("traversable_tags", &Seeker::m_traversable_tags)
        .Field("raycast_smoothing", &Seeker::m_raycast_smoothing);
    engine::RegisterClass<SteeringMover>("SteeringMover")
        .Field("max_speed", &SteeringMover::m_max_speed)
        .Field("max_acceleration", &SteeringMover::m_max_acceleration)
        .Field("rotation_speed", &SteeringMover::m_rotation_speed)
        .Field("slowdown_distance", &SteeringMover::m_slowdown_distance)
        .Field("end_reached_distance", &SteeringMover::m_end_reached_distance)
        .Field("pick_next_waypoint_distance", &SteeringMover::m_pick_next_waypoint_distance)
        .Field("repath_rate", &SteeringMover::m_repath_rate)
        .Field("can_search", &SteeringMover::m_can_search)
        .Field("can_move", &SteeringMover::m_can_move);
}

}  // namespace kavo::pathfinding
