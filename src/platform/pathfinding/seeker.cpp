/*
 * Holds one path request at a time and answers it in an update of a later frame: one made in frame
 * 10 is searched in frame 11 at the earliest. The path object is shared with the caller, who can
 * watch its state as well as wait for the callback.
 */
#include "platform/pathfinding/seeker.h"

#include "base/error.h"
#include "platform/engine/clock.h"
#include "platform/pathfinding/path_grid.h"

namespace kavo::pathfinding {

std::shared_ptr<Path> Seeker::StartPath(Vector3 start, Vector3 end, Callback callback) {
    auto path = std::make_shared<Path>(start, end);
    StartPath(path, std::move(callback));
    return path;
}

void Seeker::StartPath(std::shared_ptr<Path> path, Callback callback) {
    if (!path || path->m_state != PathState::Created)
        throw Error("a seeker takes only a path that has not been asked for yet");
    // Must run before m_path is replaced, since it marks the path held there as cancelled.
    CancelCurrentPathRequest();
    path->m_state = PathState::Pending;
    m_path = std::move(path);
    m_callback = std::move(callback);
    m_pending = true;
    m_requested_frame = engine::Time::FrameCount();
}

void Seeker::CancelCurrentPathRequest() {
    if (!m_pending)
        return;
    m_pending = false;
    m_callback = {};
    m_path->m_state = PathState::Returned;
    m_path->m_error = "cancelled";
}

void Seeker::OnUpdate() {
    if (!m_pending || engine::Time::FrameCount() <= m_requested_frame)
        return;
    // Taken out first: the callback may ask for the next path at once.
    const std::shared_ptr<Path> path = m_path;
    const Callback callback = std::exchange(m_callback, {});
    // Cleared before the callback, or a new request made inside it would mark this finished path
    // as cancelled.
    m_pending = false;
    if (const Ref<PathGrid> grid = PathGrid::Active()) {
        PathOptions options{m_traversable_tags, m_raycast_smoothing};
        if (m_start_point_adjuster)
            options.m_first_point = m_start_point_adjuster();
        grid->Search(*path, options);
    } else {
        path->m_state = PathState::Returned;
        path->m_error = "no path grid is active";
    }
    if (callback)
        callback(path);
}

}  // namespace kavo::pathfinding
