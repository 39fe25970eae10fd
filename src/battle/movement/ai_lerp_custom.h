#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/pathfinding/path.h"
#include "platform/pathfinding/polyline_cursor.h"
#include "platform/pathfinding/steering_mover.h"

namespace kavo::pathfinding {
class Seeker;
}

namespace kavo::battle {

/// Carries a battle unit along its seeker's path exactly, at constant speed, turning it towards where it goes. With
/// `rotateWhileMove` off it holds the unit in place while it faces more than 5 degrees away from the path. It reports
/// a new path (`pathCompleteCallback`, with its points), the first advance after `canMove` turned true
/// (`accelerateStartCallback`) and the end of the path (`targetReachedCallback`, once per path).
class AILerpCustom : public engine::Component {
public:
    static constexpr float kNoDestination = std::numeric_limits<float>::infinity();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Asks the seeker for a path from the unit to `destination`; nothing while that is infinite.
    void SearchPath();
    void ForceSearchPath() { SearchPath(); }
    /// Takes a path that is searched (as if it had just arrived) or not yet asked for (asks for it); raises
    /// `Error` for the seeker's own current path or one that is being searched.
    void SetPath(const std::shared_ptr<pathfinding::Path>& path);
    void Teleport(Vector3 position, bool clear_path = true);

    bool CanMove() const { return m_can_move; }
    /// Turning it on starts the move time again.
    void SetCanMove(bool can_move);
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 Velocity() const;
    Vector3 SteeringTarget() const;
    float RemainingDistance() const;
    void SetRemainingDistance(float distance);
    bool ReachedDestination() const;
    bool HasPath() const { return interpolator.Valid(); }
    bool PathPending() const { return !canSearchAgain; }
    bool RotationIn2D() const { return orientation == 1; }
    void SetRotationIn2D(bool in_2d) { orientation = in_2d ? 1 : 0; }

    bool rotateWhileMove = false;
    float accelerateTime = 0;
    float slowdownPercentDistance = 0;
    float maxSlowdownDistance = 0;
    float endReachedDistance = 0.5f;
    float maxSpeed = 3;
    std::function<void()> targetReachedCallback;
    std::function<void()> accelerateStartCallback;
    std::function<void(const std::vector<Vector3>&)> pathCompleteCallback;
    float moveTime = 0;
    float repathRate = 0.5f;
    bool canSearch = true;
    float speed = 3;
    int32_t orientation = 0;
    bool enableRotation = true;
    float rotationSpeed = 10;
    bool interpolatePathSwitches = false;
    float switchPathInterpolationSpeed = 5;
    bool reachedEndOfPath = false;
    Vector3 destination{kNoDestination};
    bool updatePosition = true;
    bool updateRotation = true;
    bool isStopped = false;
    std::function<void()> onSearchPath;

protected:
    void MovementUpdate(float dt);
    Vector3 CalculateNextPosition(float t, Vector3& direction);
    Quaternion SimulateRotationTowards(Vector3 direction, float dt) const;
    void OnPathComplete(const std::shared_ptr<pathfinding::Path>& path);

    Ref<pathfinding::Seeker> seeker;
    float lastRepath = -9999;
    std::shared_ptr<pathfinding::Path> path;
    bool canSearchAgain = true;
    pathfinding::PolylineCursor interpolator;
    bool startHasRun = false;
    Vector3 previousPosition1{0};
    Vector3 previousPosition2{0};
    Vector3 simulatedPosition{0};
    Quaternion simulatedRotation{1, 0, 0, 0};

private:
    bool m_can_move = true;
};

/// The path-finding steering mover with two battle hooks: the end is reported only to a retreating unit or at the
/// destination, and `RotateOverCallback` comes whenever the unit faces within 5 degrees of its steering target.
class AIPathCustom : public pathfinding::SteeringMover {
public:
    void SetTargetReachedCallback(std::function<void()> callback) { m_target_reached_callback = std::move(callback); }

    std::function<void()> RotateOverCallback;

protected:
    void MovementUpdate(float dt) override;
    void OnTargetReached() override;

private:
    std::function<void()> m_target_reached_callback;
};

}  // namespace kavo::battle
