/*
 * Runs the per-frame state machine of infantry, rocket troops and planes, and supplies what
 * differs between them: start state, clips, attack poses and death effects. Each OnUpdate checks
 * its own guards and then calls RunStateDriver, which asks the Judge methods whether to leave the
 * current state and calls Pre and Post hooks around a change. The hooks are overridden per kind,
 * so the same driver leads to different animations.
 */
#include "battle/units/ai_character_kinds.h"

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/movement/ai_lerp_custom.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/random.h"
#include "platform/engine/render/renderer.h"
#include "platform/tween/shortcuts.h"

namespace kavo::battle {
namespace {

constexpr float kRocketGatherDistance = 15;

}  // namespace

// One branch runs per call, so a state entered here is first driven on the next call. The flags
// set the order of the two exits from Move and whether the end of a patrol calls PostPatrol.
void AICharacterTroop::RunStateDriver(bool idle_judged_first_for_move, bool patrol_posts) {
    switch (m_cur_state) {
        case EnumAICharacterState::Idle:
            // The order is a priority: moving beats attacking, attacking beats patrolling, and a
            // target is searched for only when none of the three applies.
            if (JudgeIdleToMove())
                PreMove();
            else if (JudgeIdleToAttack())
                PreAttack();
            else if (JudgeIdleToPatrol())
                BeforePatrolDelay();
            else
                SearchTarget();
            break;
        case EnumAICharacterState::Gather:
            if (JudgeGatherToIdle()) {
                PostGather();
                PreIdle();
            } else {
                Gather();
            }
            break;
        case EnumAICharacterState::Patrol:
            if (JudgePartolToIdle()) {
                if (patrol_posts)
                    PostPatrol();
                PreIdle();
            } else {
                Patrol();
            }
            break;
        case EnumAICharacterState::Move:
            // When both exits hold in one frame, the flag decides: set, the unit goes to Idle;
            // clear, it goes to Attack. Either way JudgeMoveToIdle is called at most once per
            // pass, which matters because an override may have side effects, as the tank's does on
            // its turret.
            if (idle_judged_first_for_move && JudgeMoveToIdle()) {
                PostMove();
                PreIdle();
            } else if (JudgeMoveToAttack()) {
                PostMove();
                PreAttack();
            } else if (!idle_judged_first_for_move && JudgeMoveToIdle()) {
                PostMove();
                PreIdle();
            } else {
                MoveToPos();
            }
            break;
        case EnumAICharacterState::Attack:
            if (JudgeAttackToIdle()) {
                PostAttack();
                AfterAttackDelay();
            } else {
                AttackTarget();
            }
            break;
        case EnumAICharacterState::Retreat:
            Retreat();
            break;
        case EnumAICharacterState::Win:
            Win();
            break;
        // A state without a case, Stop for one, gets no work from the driver.
        default:
            break;
    }
}

// Infantry.

void AICharacterSolider::Init() {
    AICharacterTroop::Init();
    SetCurState(EnumAICharacterState::Idle);
}

void AICharacterSolider::OnUpdate() {
    if (m_paused || !IsBattleRunning() || !m_can_update)
        return;
    RunStateDriver();
}

void AICharacterSolider::OnLateUpdate() {
    if (m_paused || !IsBattleRunning())
        return;
    LateUpdateAttackPoints();
    // A fighter can cross the run distance in the middle of a move, so the wanted gait is compared
    // with the one last played. Without the comparison the clip would be started again on every
    // frame.
    if (m_commander_type == EnumCommanderType::Fighter && m_cur_state == EnumAICharacterState::Move &&
        CanPlayRunAnim() != m_is_run_anim)
        PlayMoveAnimation();
}

bool AICharacterSolider::CanPlayRunAnim() const {
    if (m_move_to_pos == InvalidPos)
        return false;
    const Vector3 d = GetNode()->Position() - m_move_to_pos;
    // Both sides are squares, so QuickMoveSqrDis must hold a squared length: a limit of 5 units is
    // stored as 25.
    return glm::dot(d, d) > QuickMoveSqrDis;
}

void AICharacterSolider::PlayMoveAnimation() {
    if (!m_animator_ctl)
        return;
    // Only fighters change gait. Other commander types play the run clip and leave the path speeds
    // and m_is_run_anim alone.
    if (m_commander_type != EnumCommanderType::Fighter) {
        PlayState("run", engine::Random::Range(0.0f, 1.0f));
        return;
    }
    const bool run = CanPlayRunAnim();
    PlayState(run ? "run" : "walk", engine::Random::Range(0.0f, 1.0f));
    if (m_ai_path_custom) {
        // Fighters walk and run at their speeds as they stand, without the cell size of the start-up speed.
        m_ai_path_custom->speed = run ? m_move_speed : m_walk_speed;
        m_ai_path_custom->maxSpeed = m_ai_path_custom->speed;
    }
    // Stored last, so that OnLateUpdate sees no difference until the gait has to change again.
    m_is_run_anim = run;
}

void AICharacterSolider::PlayAttackAnimation() {
    if (!m_animator_ctl)
        return;
    // The count is tested for equality, so the reset is what lets the next heavy blow come round.
    // Rangers skip this branch and their count is not reset here.
    if (m_commander_type != EnumCommanderType::Ranger && m_cur_attack_times == HeavyAttackInterval) {
        PlayState("attack2");
        m_cur_attack_times = 0;
        return;
    }
    PlayState("attack1");
}

void AICharacterSolider::PlayAttackIdleAnimation() {
    PlayState("idle");
}

void AICharacterSolider::PreWin() {
    PlayState("Win", engine::Random::Range(0.0f, 1.0f));
}

void AICharacterSolider::PreStop() {
    PlayState("idle");
}

void AICharacterSolider::PostMove() {
    AICharacterTroop::PostMove();
    if (m_animator_ctl)
        m_animator_ctl->m_speed = 1;
}

// Rocket troops.

void AICharacterRocket::Init() {
    AICharacterTroop::Init();
    // Only attackers gather; a defender keeps the state the base Init left.
    if (m_is_attacker) {
        SetCurState(EnumAICharacterState::Gather);
        PreGather();
    }
}

void AICharacterRocket::OnUpdate() {
    if (m_paused)
        return;
    RunStateDriver();
}

// The pose is chosen before the base call, because the clip names are built from it: squat gives
// Attack_squat and Attack_squat_idle. Only towers bring out the lower poses. With rocket_squat_per
// at 0.3, a draw of 0.2 squats and one of 0.7 lies down.
void AICharacterRocket::PreAttack() {
    m_attack_state = "stand";
    if (m_attack_target && m_attack_target->GetCharacterType() == EnumAICharacterType::Tower) {
        const float r = engine::Random::Range(0.0f, 1.0f);
        m_attack_state = r < Config().rocket_squat_per ? "squat" : "down";
    }
    AICharacterTroop::PreAttack();
}

void AICharacterRocket::PlayAttackAnimation() {
    PlayState("Attack_" + m_attack_state, 0.0f);
}

void AICharacterRocket::PlayAttackIdleAnimation() {
    PlayState("Attack_" + m_attack_state + "_idle", 0.0f);
}

void AICharacterRocket::PlayMoveAnimation() {
    if (!m_animator_ctl)
        return;
    PlayState("Move", 0.0f);
    // This rate holds for the animator as a whole, so PostMove has to put it back to 1.
    m_animator_ctl->m_speed = Config().rocket_move_anim_speed;
}

void AICharacterRocket::PostMove() {
    AICharacterTroop::PostMove();
    if (m_animator_ctl)
        m_animator_ctl->m_speed = 1;
}

void AICharacterRocket::PreDie(Ref<AICharacterBase> attacker) {
    AICharacterTroop::PreDie(attacker);
    const float d = engine::Random::Range(0.0f, Config().rocket_die_dis_upper_limit);
    const Ref<Node> node = GetNode();
    // The body slides against its forward direction for the length of the Die clip. A draw of 1.5
    // ends 1.5 units behind the place of death.
    tween::Move(node, node->Position() - glm::normalize(node->Forward()) * d, GetAnimatorClipLength("Die"));
}

void AICharacterRocket::PreWin() {
    PlayState("Win", engine::Random::Range(0.0f, 1.0f));
}

void AICharacterRocket::PreStop() {
    PlayState("Idle");
}

void AICharacterRocket::PreGather() {
    GatherTo(kRocketGatherDistance);
}

// Planes.

void AICharacterPlane::Init() {
    AICharacterTroop::Init();
    if (m_die_model)
        for (const Ref<Node>& node : m_die_model->Subtree())
            if (node->Name() == "die_body") {
                m_die_body = node->GetComponent<engine::Renderer>();
                break;
            }
    if (m_ai_path_custom)
        m_ai_path_custom->rotateWhileMove = false;
    // Falls back to the plane's own node, so Die has a place for its explosion on models without a
    // bomb node.
    m_load_bomb_point = FindDescendant("bomb", true);
    if (!m_load_bomb_point)
        m_load_bomb_point = GetNode();
}

void AICharacterPlane::OnUpdate() {
    if (m_paused)
        return;
    // In Move, planes ask for an attack before asking for Idle, and they end a patrol without
    // PostPatrol.
    RunStateDriver(false, false);
}

void AICharacterPlane::InitMoveStartAndStopTime() {
    m_stop_time = GetAnimatorClipLength("stop");
    m_start_time = Config().GetMoveAccelerationTime(EnumAICharacterType::Plane);
}

void AICharacterPlane::PlayStartAnimation() {
    PlayState("start");
}

void AICharacterPlane::PlayPlaneMoveAnimation() {
    if (m_animator_ctl)
        m_animator_ctl->SetTrigger("start_end");
}

void AICharacterPlane::PlayStopAnimation() {
    PlayState("stop");
}

void AICharacterPlane::OnAttacked(int32_t damage, EnumAttackType attack_type, Ref<Node> hit_point, Vector3 local_offset,
                                  Ref<AICharacterBase> attacker) {
    AICharacterTroop::OnAttacked(damage, attack_type, hit_point, local_offset, attacker);
    if (m_low_health_changed || m_max_hp == 0)
        return;
    // Read after the base call, so that the present hit counts. With a limit of 0.25 and 1000 hit
    // points, 250 left changes nothing and 249 darkens the plane. The flag set below makes this
    // happen once.
    const double ratio = static_cast<double>(m_current_hp) / static_cast<double>(m_max_hp);
    if (ratio >= static_cast<double>(Config().low_health_change_percent))
        return;
    for (const Ref<engine::Renderer>& renderer : GetNode()->GetComponentsInChildren<engine::Renderer>())
        if (const Ref<engine::Material> material = renderer->GetMaterial())
            material->SetFloat("_cover", 0.8f);
    m_low_health_changed = true;
}

void AICharacterPlane::Die() {
    if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
        effects->GetEffect("explode_troop_3", m_load_bomb_point, true);
    AICharacterTroop::Die();
}

void AICharacterPlane::PreWin() {
    PlayState("Idle");
}

void AICharacterPlane::PreStop() {
    PlayState("Idle");
}

}  // namespace kavo::battle
