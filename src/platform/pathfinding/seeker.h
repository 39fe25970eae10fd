#pragma once

#include <functional>
#include <memory>

#include "platform/engine/component.h"
#include "platform/pathfinding/path.h"

namespace kavo::pathfinding {

/// The path requests of one unit, searched on the active grid. A request is answered in a later frame, in this
/// component's update, through the callback given with it; a new request, `CancelCurrentPathRequest` and destruction
/// each drop the pending one, whose callback is then never called. Without an active grid the answer is an error.
///
/// Template fields: `traversable_tags` (the mask of tags that its paths may enter, all by default),
/// `raycast_smoothing` (drop the points that a straight line can skip).
class Seeker : public engine::Component {
public:
    using Callback = std::function<void(const std::shared_ptr<Path>&)>;

    /// Asks for a path from `start` to `end`.
    std::shared_ptr<Path> StartPath(Vector3 start, Vector3 end, Callback callback);
    /// Asks for a path that was made elsewhere and is still `Created`; raises `Error` otherwise.
    void StartPath(std::shared_ptr<Path> path, Callback callback);
    void CancelCurrentPathRequest();

    /// No request is pending.
    bool IsDone() const { return !m_pending; }
    /// The path asked for last, pending or returned; null before the first request.
    std::shared_ptr<Path> GetCurrentPath() const { return m_path; }

    void OnUpdate() override;

    uint32_t m_traversable_tags = kAllTags;
    bool m_raycast_smoothing = false;
    /// When set, gives the first point of each path as it is searched, in place of the start that was asked for;
    /// a mover sets it to its own position, which may have moved on since the request.
    std::function<Vector3()> m_start_point_adjuster;

private:
    std::shared_ptr<Path> m_path;
    Callback m_callback;
    bool m_pending = false;
    int32_t m_requested_frame = 0;
};

}  // namespace kavo::pathfinding
