/*
 * Runs one walker as a state machine that OnUpdate advances. Walk plays the Show clip and
 * BeginWalk turns it into walking; Terminate plays the Disappear clip and BeginTerminate resets
 * the walker and calls the end callback. In between, timed states follow one another, and reaching
 * a path point makes MoveToNextPoint take the next target or get a new path from the path finder.
 * StartState sets the state together with its start time and limit, which OnUpdate compares with
 * the game clock. The model and its points have to be set before Relocate, and Relocate has to
 * come before Walk.
 */
#include "map/city/main_city_people_ctl.h"

#include <cmath>

#include "base/arithmetic.h"
#include "map/city/people_path_finder.h"
#include "map/city/walking_speed.h"
#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "platform/tween/shortcuts.h"
#include "resources/audio/sound_manager.h"
#include "ui/facade/rivo/depth.h"

namespace kavo {

using State = MainCityPeopleCtl::WalkState;

namespace {

constexpr float kDefaultClipSeconds = 2;
constexpr float kUnlimitedSeconds = 2147483648.0f;
constexpr float kAnimationDone = 0.95f;
constexpr float kUnitsPerSecond = 50;
constexpr float kDegrees = 57.29578f;
const Vector3 kParked{0, -50000, 0};

float Now() {
    return engine::Time::GameTime();
}

bool Between(float a, float low, float high) {
    return a >= low && a <= high;
}

}  // namespace

// Takes the timing of the sign and click states from the lengths of the model's own clips, so that
// a state lasts as long as its gesture. Names are matched by substring, and when several clips
// match, the last one in the controller decides.
void MainCityPeopleCtl::SetModelTrans(Ref<Node> model) {
    m_model_trans = model;
    m_model_animator = model ? model->GetComponentInChildren<engine::Animator>(Search::WithInactive) : nullptr;
    if (m_model_animator && m_model_animator->Controller()) {
        for (const Ref<engine::AnimationClip>& clip : m_model_animator->Controller()->Clips()) {
            if (!clip)
                continue;
            if (clip->Name().find(SIGN_ANIM_NAME) != std::string::npos)
                m_sign_action_time_limit = clip->m_length;
            else if (clip->Name().find(CLICK_ACTION_ANIM_NAME) != std::string::npos)
                m_click_action_time_limit = clip->m_length;
        }
    }
    // Zero means that no clip has given a length; without a default the state would be over on the
    // first update after it began.
    if (m_sign_action_time_limit == 0)
        m_sign_action_time_limit = kDefaultClipSeconds;
    if (m_click_action_time_limit == 0)
        m_click_action_time_limit = kDefaultClipSeconds;
}

void MainCityPeopleCtl::SetNavPointList(const std::vector<Vector3>& points) {
    // A path needs a start and a target. A shorter list is not stored: the previous points stay
    // and just the index goes back to the start.
    if (points.size() <= 1) {
        m_from_nav_point_index = 0;
        return;
    }
    m_nav_point_list = points;
}

bool MainCityPeopleCtl::IsPlaying(std::string_view state) {
    // With no animator the answer is false, so the Show and Disappear phases end at once instead
    // of holding the walker forever.
    if (!m_model_animator)
        return false;
    stateInfo = m_model_animator->CurrentState(0);
    return stateInfo.IsName(state) && stateInfo.m_normalized_time < kAnimationDone;
}

void MainCityPeopleCtl::Play(std::string_view state) {
    // A state that the animator lacks is passed over and the current clip goes on.
    if (m_model_animator && m_model_animator->HasState(state))
        m_model_animator->Play(state);
}

// Puts the model on a point of its path and aims it at the following one. An index outside the
// list, or a missing model, changes nothing.
void MainCityPeopleCtl::Relocate(int32_t navPointIndex) {
    if (!m_model_trans || navPointIndex < 0 || static_cast<size_t>(navPointIndex) >= m_nav_point_list.size())
        return;
    m_model_trans->SetLocalPosition(m_nav_point_list[static_cast<size_t>(navPointIndex)]);
    m_from_nav_point_index = navPointIndex;
    MoveToNextPoint(false);
}

void MainCityPeopleCtl::Walk() {
    // OnUpdate does nothing else while this is set and the clip plays, then calls BeginWalk.
    is_showing = true;
    Play("Show");
}

void MainCityPeopleCtl::BeginWalk() {
    is_showing = false;
    // The state must be Walk before Move runs, because Move turns the model and picks the clip for
    // the current state.
    StartWalk();
    Move();
}

void MainCityPeopleCtl::ClickAction() {
    // A second click during the reaction neither restarts it nor repeats the sound.
    if (m_state == State::ClickAction)
        return;
    if (!sound_name.empty())
        SoundManager::Play(sound_name, /*reset=*/true);
    StartClickAction();
}

void MainCityPeopleCtl::Terminate() {
    // Just starts the ending. OnUpdate waits for the Disappear clip and then calls BeginTerminate.
    is_disappearing = true;
    Play("Disappear");
}

void MainCityPeopleCtl::BeginTerminate() {
    StopTweener();
    m_has_over_round = is_showing = is_disappearing = find_build_path = false;
    m_state = State::Idle;
    current_state_start_time = current_state_limit_time = 0;
    current_round_count = current_sign_action_count = 0;
    // Gives back whatever path the finder holds for this walker's id, before the walker is
    // reported as ended.
    if (pathFinder)
        pathFinder->RemoveObjOccupyPath(InstanceId());
    GetNode()->SetLocalPosition(kParked);
    // Updates stop until the manager enables the component again for its next outing.
    SetEnabled(false);
    // Comes last, so that the listener receives a walker that is already reset, parked and
    // disabled.
    m_callback(scene_id, this);
}

void MainCityPeopleCtl::OnUpdate() {
    if (!m_model_trans || m_nav_point_list.size() <= 1) {
        // Disappear once, then end, so that the manager can restart or retire the walker.
        if (!is_disappearing)
            Terminate();
        if (!IsPlaying("Disappear"))
            BeginTerminate();
        return;
    }
    if (is_showing) {
        if (IsPlaying("Show"))
            return;
        BeginWalk();
    }
    if (is_disappearing) {
        if (IsPlaying("Disappear"))
            return;
        BeginTerminate();
        // The step goes on with the state that was just reset.
    }
    // Puts the clip for the current state and facing back when the animator is in its Empty state.
    if (m_model_animator && m_model_animator->CurrentState(0).IsName("Empty"))
        SetAnimation(m_tran_direction);
    // Reaching the round limit does not cut the current state short. The flag makes the next drawn
    // state a walk without a practical time limit, and makes new paths be asked for with the
    // rounds marked as used.
    if (current_round_count >= m_round)
        m_has_over_round = true;

    const float elapsed = Now() - current_state_start_time;
    const bool over = elapsed >= current_state_limit_time;
    switch (m_state) {
        case State::Walk:
            if (over) {
                RandomGetNextState();
                break;
            }
            // Idling, signing and the click reaction stop the tween, so the first update of a walk
            // has to start it again toward the same target.
            if (!m_has_in_real_walk)
                Move();
            m_has_in_real_walk = true;
            // The tween need not land exactly on the point; within one local unit the next leg
            // begins.
            if (m_model_trans &&
                glm::length(m_model_trans->LocalPosition() - m_to_nav_point) < CHANGE_NAV_POINT_THRESHOLD) {
                MoveToNextPoint(true);
                Move();
            }
            break;
        case State::Idle:
            StopTweener();
            if (over)
                RandomGetNextState();
            break;
        case State::SignAction:
            StopTweener();
            if (!over)
                break;
            // With m_sign_action_count at 3 the gesture runs three times in a row. BeginState
            // counts the first as a round and the branch below counts the two repeats, so the
            // series uses three rounds.
            if (++current_sign_action_count >= m_sign_action_count) {
                current_sign_action_count = 0;
                RandomGetNextState();
            } else {
                ++current_round_count;
                StartState(State::SignAction, m_sign_action_time_limit);
            }
            break;
        case State::ClickAction:
            StopTweener();
            if (over) {
                ++current_round_count;
                // The interrupted state is not resumed: after the reaction the walker always
                // walks, toward the target it already had.
                StartWalk();
            }
            break;
    }
}

void MainCityPeopleCtl::RandomGetNextState() {
    if (m_has_over_round) {
        BeginState(State::Walk);
        return;
    }
    // The upper bound is excluded, so r runs from 1 to 9 and each of the three states has an equal
    // chance: 1 to 3 idle, 4 to 6 walk, 7 to 9 sign.
    const int32_t r = engine::Random::Range(1, 10);
    BeginState(r <= 3 ? State::Idle : (r <= 6 ? State::Walk : State::SignAction));
}

void MainCityPeopleCtl::StartState(WalkState state, float limit) {
    current_state_limit_time = limit;
    // The start time is renewed even when the same state is entered again, which is how repeated
    // gestures get their full length.
    current_state_start_time = Now();
    SetState(state);
}

void MainCityPeopleCtl::BeginState(WalkState state) {
    switch (state) {
        case State::Walk:
            // Rounds are counted here and not in StartWalk, so the first walk after appearing is
            // free.
            ++current_round_count;
            StartWalk();
            break;
        case State::Idle:
            ++current_round_count;
            StartIdle();
            break;
        case State::SignAction:
            ++current_round_count;
            StartSignAction();
            break;
        case State::ClickAction:
            StartClickAction();
            break;
    }
}

void MainCityPeopleCtl::StartWalk() {
    StartState(State::Walk, m_has_over_round ? kUnlimitedSeconds : m_walk_time_limit);
}

void MainCityPeopleCtl::StartIdle() {
    StartState(State::Idle, m_stay_time);
}

void MainCityPeopleCtl::StartSignAction() {
    StartState(State::SignAction, m_sign_action_time_limit);
}

void MainCityPeopleCtl::StartClickAction() {
    StartState(State::ClickAction, m_click_action_time_limit);
}

void MainCityPeopleCtl::SetState(WalkState state) {
    m_state = state;
    // Makes the next walking update call Move again, whatever happened to the tween in between.
    m_has_in_real_walk = false;
    if (state == State::ClickAction)
        Play(CLICK_ACTION_ANIM_NAME);
    else
        SetAnimation(m_tran_direction);
}

void MainCityPeopleCtl::Move() {
    // The old tween must go first, or two of them would pull the same model.
    StopTweener();
    if (!m_model_trans)
        return;
    const Vector3 from = m_model_trans->LocalPosition();
    // Depth is left out of the distance, so the walking time depends on the x and y path alone.
    const float d = glm::length(Vector2(m_to_nav_point) - Vector2(from));
    const Ref<Node> model = m_model_trans;
    m_moving_tweener =
        tween::LocalMove(model, m_to_nav_point,
                         d / UsableWalkingSpeed(m_speed, kDefaultSpeed, "MainCityPeopleCtl") / kUnitsPerSecond)
            .SetEase(tween::Ease::Linear)
            .OnUpdate([model] {
                // Lower people draw over higher ones.
                if (model)
                    RIVO::SetSortOrder(model, Truncate(-std::floor(model->LocalPosition().y)));
            });
    CheckDirection(m_to_nav_point);
}

// On points A, B, C, Relocate passes false and aims at B. Arriving at B raises the index to 1 and
// aims at C. Arriving at C raises it to 2, where CheckNewPath finds no further point and fetches
// another path before the target is read.
void MainCityPeopleCtl::MoveToNextPoint(bool update_from_index) {
    if (update_from_index)
        ++m_from_nav_point_index;
    if (static_cast<size_t>(m_from_nav_point_index) < m_nav_point_list.size())
        m_from_nav_point = m_nav_point_list[static_cast<size_t>(m_from_nav_point_index)];
    CheckNewPath();
    // CheckNewPath can leave the list empty after starting the disappearance, and then there is no
    // target to take.
    if (m_nav_point_list.empty())
        return;
    const size_t next = static_cast<size_t>(m_from_nav_point_index) + 1;
    if (next < m_nav_point_list.size())
        m_to_nav_point = m_nav_point_list[next];
}

void MainCityPeopleCtl::CheckNewPath() {
    // As long as a point follows the current one, the path goes on.
    if (static_cast<size_t>(m_from_nav_point_index) + 1 < m_nav_point_list.size())
        return;
    m_from_nav_point_index = 0;
    // The finished path was the one leading to a building, so the walker vanishes here instead of
    // taking another.
    if (find_build_path) {
        Terminate();
        return;
    }
    if (!pathFinder)
        return;
    // The end of the old path is the start of the new one, and the start of the old path goes
    // along as the place the walker came from.
    PathFinder::Choice choice =
        pathFinder->GetPathList(InstanceId(), path_end_point_idx, last_path_start_point_idx, m_has_over_round);
    m_nav_point_list = std::move(choice.points);
    find_build_path = m_has_over_round && choice.find_build_point_success;
    // This has to precede the next assignment. After a path from 2 to 5, a choice ending at 7
    // leaves 5 as the last start and 7 as the end.
    last_path_start_point_idx = path_end_point_idx;
    path_end_point_idx = choice.newLastIdx;
    if (m_nav_point_list.empty())
        Terminate();
    else
        m_from_nav_point = m_nav_point_list.front();
}

void MainCityPeopleCtl::CheckDirection(Vector3 look_target) {
    if (!m_model_trans)
        return;
    const Vector3 from = m_model_trans->LocalPosition();
    // The angle runs from -180 to 180 degrees, with 0 to the right and 90 upward. Each facing
    // covers 45 degrees, numbered clockwise from 1 for up.
    const float a = std::atan2(look_target.y - from.y, look_target.x - from.x) * kDegrees;
    // Facing 8, up and left, is what remains after the tests: an offset of (-10, 10) gives 135
    // degrees and matches none of them. A shared border goes to the test that comes first, so 67.5
    // is facing 1.
    int32_t direction = 8;
    if (Between(a, 67.5f, 112.5f))
        direction = 1;
    else if (Between(a, 22.5f, 67.5f))
        direction = 2;
    else if (Between(a, -22.5f, 22.5f))
        direction = 3;
    else if (Between(a, -67.5f, -22.5f))
        direction = 4;
    else if (Between(a, -112.5f, -67.5f))
        direction = 5;
    else if (Between(a, -157.5f, -112.5f))
        direction = 6;
    else if (a <= -157.5f || a >= 157.5f)
        direction = 7;
    m_tran_direction = direction;
    SetAnimation(direction);
}

void MainCityPeopleCtl::SetAnimation(int32_t tran_direction) {
    int32_t clip = tran_direction;
    float turn = 0;
    // Facings 6, 7 and 8 mirror clips 4, 3 and 2 by a half turn about the vertical axis. The
    // starting value 0 is outside the range too and shows clip 2 turned.
    if (tran_direction < 1 || tran_direction > 5) {
        clip = tran_direction == 6 ? 4 : (tran_direction == 7 ? 3 : 2);
        turn = 180;
    }
    Play(GetAnimationPrefix(clip));
    if (m_model_trans)
        m_model_trans->SetLocalEulerAngles({0, turn, 0});
    if (m_model_animator)
        m_model_animator->SetEnabled(true);
}

// Gives the full animator state name, such as "Walk_3" for walking to the right.
std::string MainCityPeopleCtl::GetAnimationPrefix(int32_t direction) const {
    const std::string n = std::to_string(direction);
    switch (m_state) {
        case State::Walk:
            return std::string(WALK_ANIM_NAME) + "_" + n;
        case State::Idle:
            return std::string(IDLE_ANIM_NAME) + "_" + n;
        case State::SignAction:
            return std::string(SIGN_ANIM_NAME) + "_" + n;
        default:
            return "Idle_0";
    }
}

void MainCityPeopleCtl::StopTweener() {
    if (m_moving_tweener.IsPlaying())
        m_moving_tweener.Kill();
}

}  // namespace kavo
