/*
 * Drives a troop across the field in one of two ways. While the unit gathers, tweens turn it and
 * then slide it straight to its goal. Otherwise a path is searched, and the answer either lets the
 * mover run or first sends the unit backwards along a curve, after which the path is searched
 * again. `m_cur_move_mode` records the way chosen by the last `Move`, and `StopMove` reads it to
 * know what to undo. The goal in `m_move_to_pos` must be set before `Move` is called.
 */
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "battle/movement/ai_lerp_custom.h"
#include "battle/movement/curve_movers.h"
#include "battle/units/ai_character_troop.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/tween/shortcuts.h"

namespace kavo::battle {
namespace {

constexpr float kStraightTurnRate = 40;
constexpr int32_t kBackCarPrecision = 60;
constexpr float kBackCarSideDistance = 2;

// Gives degrees from 0 to 180 without a sign, so a caller that needs the side takes it from a
// cross product. A zero vector gives 0, and the clamp keeps a rounded cosine just above 1 from
// turning `acos` into NaN.
float AngleBetween(Vector3 a, Vector3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths <= 0)
        return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Vector3 TurnAboutUp(Vector3 v, float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0)) * v;
}

}  // namespace

void AICharacterTroop::PreMove() {
    if (m_whole_rig)
        m_whole_rig->m_kinematic = true;
    Move([this] { DefaultMoveEndCallback(); });
}

void AICharacterTroop::PostMove() {
    if (m_whole_rig)
        m_whole_rig->m_kinematic = false;
    // The movement ends before the goal is wiped, since the tween's update measures against
    // `m_move_to_pos`.
    StopMove();
    m_move_to_pos = InvalidPos;
    OnMoveToPosChange();
}

void AICharacterTroop::Move(std::function<void()> end_callback) {
    mMoveEndCallback = std::move(end_callback);
    m_cur_move_mode = m_cur_state == EnumAICharacterState::Gather ? EnumMoveMode::Straight : EnumMoveMode::Curve;
    if (m_cur_move_mode == EnumMoveMode::Curve) {
        // A unit without a mover stands where it is.
        if (!m_ai_path_custom)
            return;
        // A new order cuts short a reversal in progress, which also brings the mover to the node's
        // present place before it searches.
        if (m_backcar_curve_comp)
            RemoveBackCar();
        m_ai_path_custom->destination = m_move_to_pos;
        const Ref<AICharacterTroop> self(this);
        m_ai_path_custom->pathCompleteCallback = [self](const std::vector<Vector3>& path) {
            if (self)
                self->PathCompleteCallback(path);
        };
        m_ai_path_custom->SearchPath();
        return;
    }
    const Ref<Node> node = GetNode();
    const Vector3 direction = m_move_to_pos - node->Position();
    const float angle = AngleBetween(node->Forward(), direction);
    const float speed = m_move_speed * AStarMap::GridUnit;
    const float move_duration = speed > 0 ? glm::length(direction) / speed : 0.0f;
    const float turn_rate = Config().GetMoveRotateSpeed(m_character_type) * kStraightTurnRate;
    // A configured turn speed of 3 gives 3 * 40 = 120 degrees a second, so a turn of 90 degrees
    // takes 0.75 seconds. A rate of 0 turns at once.
    const float turn_duration = turn_rate > 0 ? angle / turn_rate : 0.0f;
    const Vector3 end_angles =
        glm::dot(direction, direction) > 0 ? ToEuler(LookRotation(direction)) : node->EulerAngles();
    const Ref<AICharacterTroop> self(this);
    tween::LocalRotate(node, end_angles, turn_duration).SetEase(tween::Ease::Linear).OnComplete([self, move_duration] {
        if (!self)
            return;
        self->OnAccelerateStart();
        const Ref<Node> moved = self->GetNode();
        tween::Move(moved, self->m_move_to_pos, move_duration).SetEase(tween::Ease::Linear).OnUpdate([self] {
            if (!self)
                return;
            const float reach = self->m_move_to_dis;
            if (BattleUtil::GetSqrDistance(self->GetNode()->Position(), self->m_move_to_pos) <= reach * reach) {
                // The tween is killed before the callback runs, so that a new move started by the
                // callback is not killed with it.
                tween::Kill(self->GetNode());
                if (self->mMoveEndCallback)
                    self->mMoveEndCallback();
            }
        });
    });
}

void AICharacterTroop::StopMove() {
    if (m_cur_move_mode == EnumMoveMode::Curve) {
        if (m_ai_path_custom) {
            m_ai_path_custom->SetCanMove(false);
            m_ai_path_custom->destination = Vector3(AILerpCustom::kNoDestination);
            // A path that arrives after the stop must not set the unit moving again.
            m_ai_path_custom->pathCompleteCallback = nullptr;
        }
        if (m_backcar_curve_comp)
            RemoveBackCar();
    } else {
        tween::Kill(GetNode());
    }
    // Left pending, the delayed move animation would start after the stop animation.
    CancelInvoke("PlayMoveAnimation");
    PlayStopAnimation();
}

void AICharacterTroop::OnAccelerateStart() {
    PlayStartAnimation();
    Invoke("PlayMoveAnimation", m_start_time, [this] { PlayMoveAnimation(); });
}

void AICharacterTroop::PathCompleteCallback(const std::vector<Vector3>& path) {
    if (path.size() < 2 || !m_ai_path_custom)
        return;
    const Ref<Node> node = GetNode();
    const Vector3 to_next = path[1] - node->Position();
    const float angle = AngleBetween(node->Forward(), to_next);
    const RTSBattleConfig& config = Config();
    if (!m_need_back_car || angle < config.armord_back_car_angle) {
        m_ai_path_custom->SetCanMove(true);
        return;
    }
    const Vector3 from = node->Position();
    // The sign tells the side of the next point: with the nose along +z and the point along +x, y
    // is positive and the turn is +90, which puts `side` behind the unit.
    const float s = glm::cross(node->Forward(), to_next).y;
    const float turn = s >= 0 ? 90.0f : -90.0f;
    // Sharper turns reverse further. With a threshold of 90, an angle of 135 gives (135 - 90) /
    // (180 - 90) = 0.5, halfway between the two distances.
    const float share =
        std::clamp((angle - config.armord_back_car_angle) / (180 - config.armord_back_car_angle), 0.0f, 1.0f);
    const float reverse = glm::mix(config.armord_back_car_min_distance, config.armord_back_car_max_distance, share);
    const Vector3 side = from + glm::normalize(TurnAboutUp(to_next, turn)) * kBackCarSideDistance;
    const Vector3 to = side - glm::normalize(to_next) * reverse;
    const Vector3 mid = ((from + to) / 2.0f + side) / 2.0f;
    m_backcar_curve_comp = node->AddComponent<RTSBackCarCurveComponent>();
    m_backcar_curve_comp->Init(from, to, mid, m_move_speed * AStarMap::GridUnit,
                               config.GetMoveAccelerationTime(m_character_type),
                               config.GetSlowDownPercentDistance(m_character_type),
                               config.GetMoveRotateSpeed(m_character_type), kBackCarPrecision);
    m_backcar_curve_comp->RotationInverse = true;
    // Where the curve would cross a blocked cell, the reversal is dropped and the mover starts on
    // the path at once.
    if (!IsPathValid(m_backcar_curve_comp->GetPointList())) {
        engine::DestroyNow(m_backcar_curve_comp);
        m_backcar_curve_comp = {};
        m_ai_path_custom->SetCanMove(true);
        return;
    }
    m_ai_path_custom->SetCanMove(false);
    PlayBackCarStartAnimation();
    Invoke("PlayBackCarMoveAnimation", m_start_time, [this] { PlayBackCarMoveAnimation(); });
    // The component stays until the stop animation has played, so a `Move` or `StopMove` in that
    // time still finds it and cancels the delayed repath.
    m_backcar_curve_comp->FinishAction = Delegate<void()>([this] {
        StopBackCarAnimation();
        PlayBackCarStopAnimation();
        Invoke("EndBackCarAndRepath", m_backcar_stop_time, [this] { EndBackCarAndRepath(); });
    });
}

// A point without a cell, or a unit without a map, does not block the curve; a cell that is not
// walkable does.
bool AICharacterTroop::IsPathValid(const std::vector<Vector3>& points) const {
    for (const Vector3& point : points) {
        const GridPtr cell = m_astar_map ? m_astar_map->GetGridByPosition(point) : nullptr;
        if (cell && !IsWalkable(cell))
            return false;
    }
    return true;
}

void AICharacterTroop::RemoveBackCar() {
    StopBackCarAnimation();
    CancelInvoke("EndBackCarAndRepath");
    EndBackCar();
}

void AICharacterTroop::EndBackCar() {
    if (m_backcar_curve_comp)
        engine::DestroyNow(m_backcar_curve_comp);
    m_backcar_curve_comp = {};
    // The curve moved the node while the mover was held, so the mover is set to the node's place
    // before it is used again.
    if (m_ai_path_custom)
        m_ai_path_custom->Teleport(GetNode()->Position(), true);
}

void AICharacterTroop::EndBackCarAndRepath() {
    EndBackCar();
    if (m_ai_path_custom)
        m_ai_path_custom->SearchPath();
}

void AICharacterTroop::GatherTo(float distance) {
    m_move_to_pos = MeetingPoint;
    OnMoveToPosChange();
    SetMoveDistance(distance);
    Move([this] { DefaultMoveEndCallback(); });
}

}  // namespace kavo::battle
