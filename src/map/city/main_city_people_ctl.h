/*
 * Declares the walker component together with the settings and running state that its manager
 * fills in. The manager sets the model, speed, path finder, limits and points, then calls Relocate
 * and Walk; from there OnUpdate leads the walker to its end callback. Fields are public because
 * the manager writes many of them directly, so a change to one has to be checked there too.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/enum_names.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/component.h"
#include "platform/tween/tween.h"

namespace kavo {

class PathFinder;

/// Animates one townsperson: it appears, walks its sub-scene's hand-made paths, idles and gestures at random, heads
/// for an owned building once its rounds are used, disappears there and reports its end. Five clip directions cover
/// eight facings by turning the model half round.
class MainCityPeopleCtl final : public engine::Component {
public:
    KAVO_MEMBER_ENUM(WalkState, Walk = 1, Idle = 2, SignAction = 3, ClickAction = 4);
    KAVO_MEMBER_ENUM(ACTION_DIRECTION, first = 1, second = 2, third = 3, fourth = 4, fifth = 5);
    using EndCallback = Delegate<void(int32_t, Ref<MainCityPeopleCtl>)>;

    static constexpr const char* WALK_ANIM_NAME = "Walk";
    static constexpr const char* IDLE_ANIM_NAME = "Idle";
    static constexpr const char* SIGN_ANIM_NAME = "Sign";
    static constexpr const char* CLICK_ACTION_ANIM_NAME = "Feedback";
    // Distance in local units at which a path point counts as reached.
    static constexpr float CHANGE_NAV_POINT_THRESHOLD = 1.0f;
    static constexpr float kDefaultSpeed = 1;

    Ref<Node> modelTrans() const { return m_model_trans; }
    void SetModelTrans(Ref<Node> model);
    const std::vector<Vector3>& navPointList() const { return m_nav_point_list; }
    void SetNavPointList(const std::vector<Vector3>& points);
    void SetEndListener(EndCallback callback) { m_callback = std::move(callback); }

    void Relocate(int32_t navPointIndex);
    void Walk();
    void BeginWalk();
    void ClickAction();
    void Terminate();
    void BeginTerminate();
    void StartWalk();
    void StartIdle();
    void StartSignAction();
    void StartClickAction();
    void BeginState(WalkState state);
    void SetState(WalkState state);
    void RandomGetNextState();
    void Move();
    void MoveToNextPoint(bool update_from_index);
    void CheckNewPath();
    void CheckDirection(Vector3 look_target);
    void SetAnimation(int32_t tran_direction);
    std::string GetAnimationPrefix(int32_t direction) const;
    void StopTweener();

    void OnUpdate() override;

    // Seconds, taken from the model's clips by SetModelTrans.
    float m_sign_action_time_limit = 0;
    float m_click_action_time_limit = 0;
    tween::Tween m_moving_tweener;
    // False from each state change until the first walking update has restarted the movement.
    bool m_has_in_real_walk = false;
    // Set once current_round_count reaches m_round; from then on the walker just walks and looks
    // for a building to enter.
    bool m_has_over_round = false;
    // Facing from 1 to 8, clockwise from up; 0 until the first direction has been worked out.
    int32_t m_tran_direction = 0;
    bool is_showing = false;
    bool is_disappearing = false;
    Ref<Node> m_model_trans;
    Ref<engine::Animator> m_model_animator;
    EndCallback m_callback;
    int32_t scene_id = 0;
    // Index at which the current path ends, and so where the next one starts.
    int32_t path_end_point_idx = 0;
    // Index at which the current path started, handed to the path finder when the next one is
    // chosen.
    int32_t last_path_start_point_idx = 0;
    // Shared by the walkers of one sub-scene, which identify themselves to it by instance id.
    std::shared_ptr<PathFinder> pathFinder;
    std::string sound_name;
    std::vector<Vector3> m_nav_point_list;
    float m_speed = kDefaultSpeed;
    float m_walk_time_limit = 10;
    float m_stay_time = 4;
    float m_stay_time_after_sign_action = 2;
    float m_stay_time_before_sign_action = 0.1f;
    int32_t m_round = 4;
    // Gestures in a row each time the sign state is drawn; every one of them uses a round.
    int32_t m_sign_action_count = 1;
    // Game time in seconds; the state is over once the limit below has passed since then.
    float current_state_start_time = 0;
    float current_state_limit_time = 0;
    int32_t current_round_count = 0;
    int32_t current_sign_action_count = 0;
    // True while the current path ends at a building, where the walker disappears.
    bool find_build_path = false;
    Vector3 m_from_nav_point{0};
    Vector3 m_to_nav_point{0};
    // Index of the point last reached; the target is the point after it.
    int32_t m_from_nav_point_index = 0;
    WalkState m_state = WalkState::Idle;
    /// Layer 0 as last read.
    engine::AnimatorStateInfo stateInfo;

private:
    /// Whether layer 0 is still in the first 95 % of that state.
    bool IsPlaying(std::string_view state);
    // Does nothing when there is no animator or it lacks the state.
    void Play(std::string_view state);
    void StartState(WalkState state, float limit);
};

}  // namespace kavo
