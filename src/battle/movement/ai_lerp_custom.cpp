/*
 * Moves a unit along a found path by advancing a cursor over its points. OnUpdate requests a path
 * when one is due, then MovementUpdate reads the node, computes the next position and rotation,
 * and writes them back through FinalizeMovement. Results from the seeker and finished paths given
 * to SetPath both enter through OnPathComplete, which resets the arrival flag and places the
 * cursor. canSearchAgain is false while a request is pending and holds back automatic searches.
 * The second mover, AIPathCustom, leaves steering to its base class and filters or adds callbacks.
 */
#include "battle/movement/ai_lerp_custom.h"

#include <cmath>

#include "base/error.h"
#include "battle/units/ai_character_base.h"
#include "platform/engine/clock.h"
#include "platform/engine/node.h"
#include "platform/pathfinding/seeker.h"

namespace kavo::battle {

void AILerpCustom::OnCreate() {
    seeker = GetComponent<pathfinding::Seeker>();
    if (seeker) {
        const Ref<AILerpCustom> self(this);
        // The seeker may outlive this mover, so the adjuster holds a reference that it can test
        // instead of a bare pointer.
        seeker->m_start_point_adjuster = [self] { return self ? self->simulatedPosition : Vector3(0); };
    }
    UpgradeSerializedData();
}

int32_t AILerpCustom::UpgradeSerializedData() {
    if (targetCompatibility)
        SetTarget(targetCompatibility);
    return 2;
}

void AILerpCustom::OnEnable() {
    startHasRun = true;
    Teleport(GetNode()->Position(), false);
    // Minus infinity makes the repath interval count as elapsed, whatever the game time is.
    lastRepath = -std::numeric_limits<float>::infinity();
    if (canSearch && canSearchAgain && !std::isinf(destination.x))
        SearchPath();
}

void AILerpCustom::OnDisable() {
    if (seeker)
        seeker->CancelCurrentPathRequest();
    // The cancelled request may bring no result, and a flag left false would block automatic
    // searches after the mover is enabled again.
    canSearchAgain = true;
    path.reset();
    interpolator.Clear();
}

void AILerpCustom::SetCanMove(bool can_move) {
    // Only the change from off to on restarts the count; setting true again must not make
    // accelerateStartCallback fire a second time.
    if (can_move && !_canMove)
        moveTime = 0;
    _canMove = can_move;
}

Vector3 AILerpCustom::position() const {
    return updatePosition ? GetNode()->Position() : simulatedPosition;
}
Quaternion AILerpCustom::rotation() const {
    return updateRotation ? GetNode()->Rotation() : simulatedRotation;
}

Vector3 AILerpCustom::velocity() const {
    const float dt = engine::Time::DeltaTime();
    // Derived from the last two finished positions: 0.05 units apart with a frame time of 0.02
    // gives 2.5 units per second. The threshold avoids dividing by a frame time near zero.
    return dt > 0.00001f ? (previousPosition1 - previousPosition2) / dt : Vector3(0);
}

Vector3 AILerpCustom::steeringTarget() const {
    return interpolator.Valid() ? interpolator.Position() + interpolator.Tangent() : simulatedPosition;
}

float AILerpCustom::remainingDistance() const {
    // Zero also stands for having no path, so callers need hasPath to tell that from arrival.
    return interpolator.Valid() ? std::max(interpolator.RemainingDistance(), 0.0f) : 0.0f;
}

void AILerpCustom::SetRemainingDistance(float distance) {
    if (interpolator.Valid())
        interpolator.SetRemainingDistance(std::max(distance, 0.0f));
}

bool AILerpCustom::reachedDestination() const {
    if (!reachedEndOfPath || !interpolator.Valid())
        return false;
    // The path may end short of the destination, so that gap is added to what is left to walk,
    // ignoring height. With 0.2 left and a gap of 0.4, the sum 0.6 misses the default limit of
    // 0.5, although the end of the path counts as reached.
    Vector3 d = destination - interpolator.EndPoint();
    if (orientation == 1)
        d.z = 0;
    else
        d.y = 0;
    return remainingDistance() + glm::length(d) < endReachedDistance;
}

void AILerpCustom::SearchPath() {
    if (std::isinf(destination.x) || !seeker)
        return;
    // Called before destination is read for the request, so the hook can still adjust it.
    if (onSearchPath)
        onSearchPath();
    lastRepath = engine::Time::GameTime();
    // Set before StartPath, so a result delivered during that call is not overwritten by the
    // pending state.
    canSearchAgain = false;
    const Ref<AILerpCustom> self(this);
    seeker->StartPath(GetFeetPosition(), destination, [self](const std::shared_ptr<pathfinding::Path>& found) {
        if (self)
            self->OnPathComplete(found);
    });
}

void AILerpCustom::SetPath(const std::shared_ptr<pathfinding::Path>& given) {
    if (!given)
        return;
    if (given->m_state == pathfinding::PathState::Returned) {
        if (seeker && seeker->GetCurrentPath() == given)
            throw Error("the mover takes up every path that its seeker finishes; do not hand it the seeker's own path");
        // Drops the pending search, whose late result would otherwise replace the path given here.
        if (seeker)
            seeker->CancelCurrentPathRequest();
        OnPathComplete(given);
        return;
    }
    if (given->m_state == pathfinding::PathState::Created) {
        lastRepath = engine::Time::GameTime();
        canSearchAgain = false;
        if (seeker) {
            seeker->CancelCurrentPathRequest();
            const Ref<AILerpCustom> self(this);
            seeker->StartPath(given, [self](const std::shared_ptr<pathfinding::Path>& found) {
                if (self)
                    self->OnPathComplete(found);
            });
        }
        return;
    }
    throw Error("the mover takes only a path that is searched or not yet asked for; this one is being searched");
}

void AILerpCustom::OnPathComplete(const std::shared_ptr<pathfinding::Path>& found) {
    canSearchAgain = true;
    // A failed search leaves the previous path and cursor alone, so the unit keeps walking on what
    // it had.
    if (!found || found->HasError())
        return;
    reachedEndOfPath = false;
    path = found;
    // A path of one point becomes one segment from where the unit stands, for the walk and for the report alike.
    if (path->m_points.size() == 1)
        path->m_points.insert(path->m_points.begin(), GetFeetPosition());
    interpolator.SetPath(path->m_points);
    ConfigureNewPath();
    // A path that starts out shorter than the limit is reported at once; the flag then keeps
    // CalculateNextPosition from reporting it again.
    if (remainingDistance() < endReachedDistance) {
        reachedEndOfPath = true;
        if (targetReachedCallback)
            targetReachedCallback();
    }
    if (pathCompleteCallback) {
        // The report may hand the mover a new path, so the list is held across it.
        const std::shared_ptr<pathfinding::Path> reported = path;
        pathCompleteCallback(reported->m_points);
    }
}

void AILerpCustom::ConfigureNewPath() {
    // The unit may have walked on while the search ran; starting at the first point would pull it
    // back.
    interpolator.MoveToClosestPoint(GetFeetPosition());
}

void AILerpCustom::Teleport(Vector3 to, bool clearPath) {
    if (clearPath)
        interpolator.Clear();
    // Making both samples equal keeps the jump from showing up as a huge velocity.
    previousPosition1 = previousPosition2 = simulatedPosition = to;
    if (updatePosition)
        GetNode()->SetPosition(to);
    reachedEndOfPath = false;
}

bool AILerpCustom::shouldRecalculatePath() const {
    // With lastRepath at 10.0 and a rate of 0.5, a search is due from 10.5 on, provided that none
    // is pending and a destination is set.
    return engine::Time::GameTime() - lastRepath >= repathRate && canSearchAgain && canSearch &&
           !std::isinf(destination.x);
}

Ref<Node> AILerpCustom::target() const {
    const Ref<AIDestinationSetter> setter = GetComponent<AIDestinationSetter>();
    return setter ? setter->target : Ref<Node>{};
}

void AILerpCustom::SetTarget(Ref<Node> node) {
    // The node came in by value, so clearing the field loses nothing even when the upgrade passes
    // that very field.
    targetCompatibility = {};
    GetNode()->GetOrAddComponent<AIDestinationSetter>()->target = node;
    destination = node ? node->Position() : Vector3(kNoDestination);
}

void AIDestinationSetter::OnUpdate() {
    if (!target)
        return;
    if (const Ref<AILerpCustom> mover = GetComponent<AILerpCustom>())
        mover->destination = target->Position();
}

void AILerpCustom::OnUpdate() {
    if (shouldRecalculatePath())
        SearchPath();
    if (!_canMove || !interpolator.Valid())
        return;
    MovementUpdate(engine::Time::DeltaTime());
}

void AILerpCustom::MovementUpdate(float dt) {
    // Read afresh so that a position set on the node by other code is the starting point of this
    // step.
    if (updatePosition)
        simulatedPosition = GetNode()->Position();
    if (updateRotation)
        simulatedRotation = GetNode()->Rotation();
    speed = maxSpeed;
    Vector3 direction{0};
    // A held unit gets zero time: the cursor stands still, but the direction is still computed, so
    // the unit goes on turning until it may move.
    const Vector3 next = CalculateNextPosition(isStopped ? 0 : dt, direction);
    FinalizeMovement(next, enableRotation ? SimulateRotationTowards(direction, dt) : simulatedRotation);
}

void AILerpCustom::FinalizeMovement(Vector3 next_position, Quaternion next_rotation) {
    simulatedRotation = next_rotation;
    // The older sample must be shifted first; the other way round both would be equal and velocity
    // would read zero.
    previousPosition2 = previousPosition1;
    previousPosition1 = simulatedPosition = next_position;
    if (updatePosition)
        GetNode()->SetPosition(next_position);
    if (updateRotation)
        GetNode()->SetRotation(next_rotation);
}

Vector3 AILerpCustom::CalculateNextPosition(float t, Vector3& direction) {
    if (!interpolator.Valid()) {
        direction = Vector3(0);
        return simulatedPosition;
    }
    interpolator.Advance(speed * t);
    if (remainingDistance() < endReachedDistance && !reachedEndOfPath) {
        reachedEndOfPath = true;
        if (targetReachedCallback)
            targetReachedCallback();
    }
    direction = interpolator.Tangent();
    const Vector3 candidate = interpolator.Position();
    // The axis that counts as forward is y in 2D and z otherwise, matching the targets built in
    // SimulateRotationTowards.
    const Vector3 forward = simulatedRotation * (orientation == 1 ? Vector3(0, 1, 0) : Vector3(0, 0, 1));
    const bool must_turn = glm::length(direction) > 0 && Angle(forward, direction) > 5;
    if (!must_turn || rotateWhileMove) {
        isStopped = false;
        const float before = moveTime;
        moveTime += t;
        // Fires on the step that crosses 0.01: with steps of 0.006 the time goes from 0 to 0.006
        // to 0.012, so the second step reports. Later steps start above the limit.
        if (before <= 0.01f && moveTime > 0.01f && accelerateStartCallback)
            accelerateStartCallback();
        return candidate;
    }
    isStopped = true;
    return simulatedPosition;
}

Quaternion AILerpCustom::SimulateRotationTowards(Vector3 direction, float dt) const {
    if (glm::length(direction) <= 0)
        return simulatedRotation;
    Quaternion target = LookRotation(direction, {0, 1, 0});
    // The extra quarter turn about x brings the node's y axis, instead of its z axis, onto the
    // direction.
    if (orientation == 1)
        target = LookRotation(direction, {0, 0, -1}) * AngleAxis(90, {1, 0, 0});
    const float a = Angle(simulatedRotation, target);
    // Equal rotations would make the division below one by zero.
    if (std::abs(a) < 1e-6f)
        return simulatedRotation;
    // Turns by a share of the remaining angle: speed 360, dt 0.02 and 90 degrees to go give 7.2 /
    // 90 = 0.08. The cap at 1 prevents overshooting.
    return Lerp(simulatedRotation, target, std::min(rotationSpeed * dt / a, 1.0f));
}

void AIPathCustom::OnTargetReached() {
    const Ref<AICharacterBase> unit = GetComponent<AICharacterBase>();
    // A retreating unit may report the end of its path short of the destination; any other has to
    // be there.
    const bool retreating = unit && unit->GetCurState() == EnumAICharacterState::Retreat;
    if (m_target_reached_callback && (retreating || ReachedDestination()))
        m_target_reached_callback();
}

void AIPathCustom::MovementUpdate(float dt) {
    // The base step runs first, so the facing is judged after this frame's movement.
    pathfinding::SteeringMover::MovementUpdate(dt);
    Vector3 to_target = SteeringTarget() - GetNode()->Position();
    to_target.y = 0;
    Vector3 forward = GetNode()->Forward();
    forward.y = 0;
    // Zero vectors have no angle and are ruled out first. The callback repeats on each update
    // while the unit faces its target, so handlers must accept repeats.
    if (glm::length(to_target) > 0 && glm::length(forward) > 0 && Angle(forward, to_target) < 5 && RotateOverCallback)
        RotateOverCallback();
}

}  // namespace kavo::battle
