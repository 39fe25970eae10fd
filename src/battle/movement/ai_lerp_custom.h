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
    void Teleport(Vector3 position, bool clearPath = true);

    bool canMove() const { return _canMove; }
    /// Turning it on starts the move time again.
    void SetCanMove(bool can_move);
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 GetFeetPosition() const { return position(); }
    Vector3 velocity() const;
    Vector3 desiredVelocity() const { return velocity(); }
    Vector3 steeringTarget() const;
    float remainingDistance() const;
    void SetRemainingDistance(float distance);
    bool reachedDestination() const;
    bool hasPath() const { return interpolator.Valid(); }
    bool pathPending() const { return !canSearchAgain; }
    bool rotationIn2D() const { return orientation == 1; }
    void SetRotationIn2D(bool in_2d) { orientation = in_2d ? 1 : 0; }
    /// An automatic search is due.
    bool shouldRecalculatePath() const;
    /// The node that a destination setter on this node follows, or none.
    Ref<Node> target() const;
    /// Follows `node` through the node's destination setter, made when there is none; none drops the destination.
    void SetTarget(Ref<Node> node);
    /// Stored data of the older layout kept the followed node on the mover itself (`targetCompatibility`); this hands
    /// it to the destination setter. Gives the layout version that the data has afterwards, 2. Runs on creation.
    int32_t UpgradeSerializedData();
    // A mover that follows its path exactly has no size of its own, and moves only along it.
    float radius() const { return 0; }
    void SetRadius(float) {}
    float height() const { return 0; }
    void SetHeight(float) {}
    void Move(Vector3) {}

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
    /// A followed node read from stored data of the older layout (the template field "target"); the upgrade on
    /// creation moves it to the destination setter and clears it.
    Ref<Node> targetCompatibility;

protected:
    void MovementUpdate(float dt);
    Vector3 CalculateNextPosition(float t, Vector3& direction);
    void FinalizeMovement(Vector3 next_position, Quaternion next_rotation);
    /// Takes up new points from the one closest to the unit; the blend between paths stays off in the battle.
    void ConfigureNewPath();
    void ConfigurePathSwitchInterpolation() {}
    Quaternion SimulateRotationTowards(Vector3 direction, float dt) const;
    void OnPathComplete(const std::shared_ptr<pathfinding::Path>& path);

    Ref<pathfinding::Seeker> seeker;
    float lastRepath = -9999;
    std::shared_ptr<pathfinding::Path> path;
    bool canSearchAgain = true;
    pathfinding::PolylineCursor interpolator;
    bool startHasRun = false;
    Vector3 previousMovementOrigin{0};
    Vector3 previousMovementDirection{0};
    float pathSwitchInterpolationTime = 0;
    Vector3 previousPosition1{0};
    Vector3 previousPosition2{0};
    Vector3 simulatedPosition{0};
    Quaternion simulatedRotation{1, 0, 0, 0};

private:
    bool _canMove = true;
};

/// Keeps the destination of the path mover on its node at the position of a target node, frame by frame.
class AIDestinationSetter : public engine::Component {
public:
    void OnUpdate() override;

    Ref<Node> target;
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
