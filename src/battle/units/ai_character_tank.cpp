/*
 * Runs tanks and armoured vehicles as two linked characters: a body that moves and takes damage,
 * and a turret, added to the model's head node, that turns and fires. The body picks targets and
 * states and passes them down through SetAttackTarget and SetCurState. The turret has its own
 * update, state and animator, so it can aim and shoot while the body is still in Move. When a move
 * begins, the turret's rotation is held for a configured time. Counter damage provoked by the
 * turret lands on the body.
 */
#include "battle/units/ai_character_tank.h"

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/movement/ai_lerp_custom.h"
#include "core/log/debuger.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/clock.h"
#include "platform/engine/render/renderer.h"
#include "ui/facade/wrappers/qz_util_nodes.h"

namespace kavo::battle {
namespace {

constexpr int32_t kHitPointRefreshFrames = 3;
constexpr float kDamagedCover = 0.8f;

// The first node with the name decides; later ones are not tried. A null root or an unknown name
// gives null.
Ref<engine::Renderer> RendererNamed(const Ref<Node>& root, std::string_view name) {
    if (!root)
        return {};
    for (const Ref<Node>& node : root->Subtree())
        if (node->Name() == name)
            return node->GetComponent<engine::Renderer>();
    return {};
}

}  // namespace

// The body.

void AICharacterTank::SetAttackSpeedBuff(int32_t buff) {
    m_attack_speed_buff = buff;
    if (m_kanone)
        m_kanone->SetAttackSpeedBuff(buff);
}

void AICharacterTank::SetAttackTarget(Ref<AICharacterBase> target) {
    AICharacterTroop::SetAttackTarget(target);
    // Passes on m_attack_target as the base call left it, not the argument, so that body and
    // turret share one target whatever the base made of the request.
    if (m_kanone)
        m_kanone->SetAttackTarget(m_attack_target);
}

void AICharacterTank::SetCurState(EnumAICharacterState state) {
    AICharacterTroop::SetCurState(state);
    // Only states that end the fight reach the turret, and they reach it as Idle. Move is left out
    // on purpose of the design: the turret may go on firing while the body drives.
    if (m_kanone && (state == EnumAICharacterState::Retreat || state == EnumAICharacterState::Stop ||
                     state == EnumAICharacterState::Win || state == EnumAICharacterState::Idle))
        m_kanone->SetCurState(EnumAICharacterState::Idle);
}

void AICharacterTank::Init() {
    AICharacterTroop::Init();
    // Only the armoured vehicle has the reversing moves, and only it turns while it moves along
    // the path.
    m_need_back_car = m_character_type == EnumAICharacterType::ArmoredVehicle;
    if (m_ai_path_custom)
        m_ai_path_custom->rotateWhileMove = m_need_back_car;
    const Ref<Node> head = FindDescendant("head", true);
    // The turret lives on this node, so a model without one stops the set-up with an exception.
    if (!head)
        throw MissingObjectError("a tank model has no head");
    m_kanone = head->AddComponent<AICharacterTankKanone>();
    // The turret loads no values of its own. The body copies its own fields across, so they must
    // be filled before this point.
    m_kanone->SetID(m_id);
    m_kanone->SetTroopCounter(m_troop_counter);
    m_kanone->SetBuildingCounter(m_building_counter);
    m_kanone->SetIsAttacker(m_is_attacker);
    m_kanone->AttackIgnoreWall = AttackIgnoreWall;
    m_kanone->Init(m_attack_interval, m_attack_continue_times, m_attack_continue_interval, m_attack_fly_time, m_atk,
                   m_damage_type, m_bullet_need_curve, m_character_type);
    m_kanone->SetTankBody(Ref<AICharacterTank>(this));
    m_kanone->SetGunMuzzle(m_gun_muzzle);
    m_kanone->SetBattleMgr(m_battle_scene_mgr);
    m_lvdai = RendererNamed(m_normal_model, "lvdai");
    m_die_wheel = RendererNamed(m_die_model, "die_body");
    m_die_tou = RendererNamed(m_die_model, "die_head");
    // Comes after the lookup of m_lvdai, because PreGather sets the track speed on that renderer's
    // material; earlier, the call would have no effect.
    if (m_is_attacker) {
        SetCurState(EnumAICharacterState::Gather);
        PreGather();
    }
}

void AICharacterTank::OnUpdate() {
    if (m_paused)
        return;
    // With Idle judged first, JudgeMoveToIdle can take the turret out of Attack before
    // JudgeMoveToAttack looks at its state.
    RunStateDriver(true, false);
}

void AICharacterTank::OnAttacked(int32_t damage, EnumAttackType attack_type, Ref<Node> hit_point, Vector3 local_offset,
                                 Ref<AICharacterBase> attacker) {
    AICharacterTroop::OnAttacked(damage, attack_type, hit_point, local_offset, attacker);
    if (m_low_health_changed || m_max_hp == 0)
        return;
    const double share = static_cast<double>(m_current_hp) / static_cast<double>(m_max_hp);
    if (share >= static_cast<double>(Config().low_health_change_percent))
        return;
    // The head is a descendant of this node, so the turret's renderers are darkened along with the
    // body's.
    for (const Ref<engine::Renderer>& renderer : GetNode()->GetComponentsInChildren<engine::Renderer>())
        if (const Ref<engine::Material> material = renderer->GetMaterial())
            material->SetFloat("_cover", kDamagedCover);
    m_low_health_changed = true;
}

void AICharacterTank::OnPaused() {
    AICharacterTroop::OnPaused();
    // The turret's OnUpdate tests its own paused flag, so pausing the body alone would leave it
    // turning and firing.
    if (m_kanone)
        m_kanone->OnPaused();
}

void AICharacterTank::OnResume() {
    AICharacterTroop::OnResume();
    if (m_kanone)
        m_kanone->OnResume();
}

bool AICharacterTank::JudgeMoveToIdle() {
    // The answer concerns the body alone. The block below is a side effect that takes the turret
    // out of Attack when the target is lost or out of range during a move.
    const bool result = AICharacterTroop::JudgeMoveToIdle();
    if (m_kanone && m_kanone->GetCurState() == EnumAICharacterState::Attack && (!m_attack_target || !TargetInRange())) {
        m_kanone->SetCurState(EnumAICharacterState::Idle);
        m_kanone->PlayHeadState("Idle_head");
    }
    return result;
}

bool AICharacterTank::JudgeMoveToAttack() {
    // The counterpart of the check in JudgeMoveToIdle: the turret opens fire as soon as the target
    // is in range, whatever the base then decides for the body.
    if (m_kanone && HasAttackTarget() && TargetInRange() && m_kanone->GetCurState() != EnumAICharacterState::Attack)
        m_kanone->SetCurState(EnumAICharacterState::Attack);
    return AICharacterTroop::JudgeMoveToAttack();
}

bool AICharacterTank::JudgeAttackToIdle() {
    // The body stays in Attack only while all three hold: no nearer target, a target present, and
    // that target in range.
    if (!IsHaveMoreNearTargetInAttackState() && HasAttackTarget() && TargetInRange())
        return false;
    // The state changes inside the test itself, before the driver goes on to PostAttack and
    // AfterAttackDelay.
    SetCurState(EnumAICharacterState::Idle);
    if (m_kanone) {
        m_kanone->SetCurState(EnumAICharacterState::Idle);
        m_kanone->PlayHeadState("Idle_head");
    }
    return true;
}

void AICharacterTank::PreIdle() {
    SetCurState(EnumAICharacterState::Idle);
    // The flag suppresses one idle clip and then clears itself; the state has already become Idle.
    if (m_not_play_idle_action_trigger) {
        m_not_play_idle_action_trigger = false;
        return;
    }
    PlayState("Idle_body");
}

void AICharacterTank::SetTrackSpeed(float speed) {
    if (m_lvdai)
        if (const Ref<engine::Material> material = m_lvdai->GetMaterial())
            material->SetFloat("_speed", speed);
}

void AICharacterTank::PreMove() {
    AICharacterTroop::PreMove();
    SetTrackSpeed(Config().tank_track_speed);
    if (m_kanone)
        m_kanone->StayRotation();
    // Ends the hold after the configured time. The name is the key by which PostMove cancels the
    // call, so the two must match.
    Invoke("CancelKanoneStayRotation", Config().tank_armored_stay_rotation_time,
           [this] { CancelKanoneStayRotation(); });
}

void AICharacterTank::PostMove() {
    AICharacterTroop::PostMove();
    SetTrackSpeed(0);
    // A move may end before the hold does. The pending call is cancelled and the hold released at
    // once; a leftover call could otherwise cut short the hold of the next move.
    CancelInvoke("CancelKanoneStayRotation");
    CancelKanoneStayRotation();
}

void AICharacterTank::CancelKanoneStayRotation() {
    if (m_kanone)
        m_kanone->CancelStayRotation();
}

void AICharacterTank::PreAttack() {
    // The body plays no attack of its own; entering Attack here only sets the turret to work.
    if (m_kanone)
        m_kanone->SetCurState(EnumAICharacterState::Attack);
}

void AICharacterTank::PostAttack() {
    if (m_kanone)
        m_kanone->PostAttack();
}

bool AICharacterTank::IsEnterAttackLargeInterval() const {
    return m_kanone && m_kanone->IsEnterAttackLargeInterval();
}

void AICharacterTank::PlayHead(const std::string& state) {
    // Driving clips for the head are dropped while the turret is attacking, so they do not break
    // into its firing clip.
    if (m_kanone && m_kanone->GetCurState() != EnumAICharacterState::Attack)
        m_kanone->PlayHeadState(state);
}

void AICharacterTank::InitMoveStartAndStopTime() {
    m_start_time = GetAnimatorClipLength("Start_body");
    // Keeps the length of the start clip, because m_start_time is replaced by a configured value
    // for armoured vehicles below.
    m_back_car_start_animation_time = m_start_time;
    m_stop_time = GetAnimatorClipLength("Stop_body");
    if (m_character_type != EnumAICharacterType::ArmoredVehicle)
        return;
    m_start_time = Config().GetMoveAccelerationTime(EnumAICharacterType::ArmoredVehicle);
    // The two clips are added: lengths of 0.4 and 0.6 give a stop time of 1. Without an animator
    // it is 0.
    m_backcar_stop_time = m_animator_ctl ? QZUtil::GetAnimationClipLength(m_animator_ctl, "Forward_start_body") +
                                               QZUtil::GetAnimationClipLength(m_animator_ctl, "Forward_stop_body")
                                         : 0.0f;
}

void AICharacterTank::PlayStartAnimation() {
    PlayState("Start_body");
    PlayHead("Start_head");
}

void AICharacterTank::PlayStopAnimation() {
    PlayState("Stop_body");
    PlayHead("Stop_head");
}

void AICharacterTank::PlayMoveAnimation() {
    if (m_character_type == EnumAICharacterType::ArmoredVehicle) {
        // Body and head have separate animators, so each needs its own trigger; the head's is
        // skipped while the turret attacks.
        if (m_animator_ctl)
            m_animator_ctl->SetTrigger("start_end");
        if (m_kanone && m_kanone->GetCurState() != EnumAICharacterState::Attack && m_kanone->m_animator_ctl)
            m_kanone->m_animator_ctl->SetTrigger("start_end");
        return;
    }
    PlayState("Move_body");
    PlayHead("Move_head");
}

void AICharacterTank::PlayBackCarStartAnimation() {
    PlayState("Backcar_start_body");
    PlayHead("Backcar_start_head");
}

void AICharacterTank::PlayBackCarMoveAnimation() {
    if (m_animator_ctl) {
        m_animator_ctl->SetTrigger("start_end");
        // The parameter stays at -1 until StopBackCarAnimation sets it to 1, so each reversal has
        // to end with that call.
        m_animator_ctl->SetFloat("speed", -1);
    } else {
        Debuger::LogError("m_animator_ctl null!!!");
    }
    if (m_kanone && m_kanone->GetCurState() != EnumAICharacterState::Attack && m_kanone->m_animator_ctl)
        m_kanone->m_animator_ctl->SetTrigger("start_end");
}

void AICharacterTank::PlayBackCarStopAnimation() {
    PlayState("Backcar_stop_body");
    PlayHead("Backcar_stop_head");
}

void AICharacterTank::StopBackCarAnimation() {
    if (m_animator_ctl)
        m_animator_ctl->SetFloat("speed", 1);
    else
        Debuger::LogError("m_animator_ctl null !!!");
    // A reverse move still pending would set the parameter back to -1 after the stop.
    CancelInvoke("PlayBackCarMoveAnimation");
}

void AICharacterTank::PreWin() {
    PlayState("Idle_body");
    // Unlike PlayHead, this sets the head clip whatever state the turret is in.
    if (m_kanone)
        m_kanone->PlayHeadState("Idle_head");
}

void AICharacterTank::PreStop() {
    PreWin();
}

void AICharacterTank::PreGather() {
    GatherTo(GatherDistance);
    SetTrackSpeed(Config().tank_track_speed);
}

void AICharacterTank::Die() {
    if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
        effects->GetEffect("explode_troop_2", GetNode(), true);
    AICharacterTroop::Die();
}

// The turret.

void AICharacterTankKanone::Init(float interval, int32_t continue_times, float continue_interval, float fly_time,
                                 int32_t atk, EnumDamageType damage_type, bool need_curve, EnumAICharacterType type) {
    // The values come from the body, and no base Init is called here.
    m_attack_interval = interval;
    m_attack_continue_times = continue_times;
    m_attack_continue_interval = continue_interval;
    m_attack_fly_time = fly_time;
    m_atk = atk;
    m_damage_type = damage_type;
    m_bullet_need_curve = need_curve;
    SetCharacterType(type);
    // This is the head's own animator. Without one, m_attack_clip_time keeps its earlier value.
    m_animator_ctl = GetComponent<engine::Animator>();
    if (m_animator_ctl)
        m_attack_clip_time = GetAnimatorClipLength("Attack_head");
}

void AICharacterTankKanone::SetCurState(EnumAICharacterState state) {
    // Entry hooks run only on a real change; setting the same state again goes straight to the
    // base call. For Attack the state is stored before PreAttack runs, while PreIdle stores Idle
    // itself.
    if (state != m_cur_state) {
        PreForceChangeState();
        if (state == EnumAICharacterState::Stop) {
            PreStop();
        } else if (state == EnumAICharacterState::Attack) {
            AICharacterBase::SetCurState(state);
            PreAttack();
            return;
        } else if (state == EnumAICharacterState::Idle) {
            PreIdle();
            return;
        }
    }
    AICharacterBase::SetCurState(state);
}

void AICharacterTankKanone::PreIdle() {
    // Dropping the point makes the next aim choose a new one at once instead of waiting for a
    // refresh frame.
    m_wait_attack_target_hitted_point = {};
    // Calls the base directly, since the turret's own SetCurState would call PreIdle again without
    // end.
    AICharacterBase::SetCurState(EnumAICharacterState::Idle);
}

void AICharacterTankKanone::OnUpdate() {
    if (m_paused)
        return;
    if (m_cur_state == EnumAICharacterState::Attack)
        AttackTarget();
    else if (m_cur_state == EnumAICharacterState::Idle)
        KanoneIdle();
}

void AICharacterTankKanone::AttackTarget() {
    if (m_is_stay_rotation) {
        // Written back on every frame, because the head hangs under the body and would otherwise
        // turn with it. The return also means that the turret does not fire during the hold.
        GetNode()->SetRotation(m_stay_rotation);
        return;
    }
    UpdateWaitAttackingTargetHittedPoint();
    // A shot needs the turret to be on target; until then the frame is spent turning.
    if (IsLookingAtTargetHittedPoint())
        AICharacterTroop::AttackTarget();
    else if (m_wait_attack_target_hitted_point)
        Rotate(m_wait_attack_target_hitted_point->Position());
}

void AICharacterTankKanone::KanoneIdle() {
    if (m_is_stay_rotation) {
        GetNode()->SetRotation(m_stay_rotation);
        return;
    }
    // With no target the turret swings back into line with the body. With one, it follows the
    // target even before the attack begins.
    if (!m_attack_target) {
        if (m_tank)
            Rotate(m_tank->GetNode()->Rotation());
        return;
    }
    UpdateWaitAttackingTargetHittedPoint();
    if (m_wait_attack_target_hitted_point)
        Rotate(m_wait_attack_target_hitted_point->Position());
}

void AICharacterTankKanone::UpdateWaitAttackingTargetHittedPoint() {
    if (!m_attack_target)
        return;
    // A chosen point is kept between refreshes: picked on frame 10, it stays on 11 and is chosen
    // again on 12. A missing point is looked up at once.
    if (m_wait_attack_target_hitted_point && engine::Time::FrameCount() % kHitPointRefreshFrames != 0)
        return;
    m_wait_attack_target_hitted_point = m_attack_target->FindNearestHittedPoint(GetNode());
    // A target without a usable hit point is aimed at by its own node.
    if (!m_wait_attack_target_hitted_point)
        m_wait_attack_target_hitted_point = m_attack_target->GetNode();
}

bool AICharacterTankKanone::IsLookingAtTargetHittedPoint() const {
    if (!m_wait_attack_target_hitted_point)
        return false;
    return BattleUtil::FlatAngle(GetNode()->Forward(), m_wait_attack_target_hitted_point->Position() -
                                                           GetNode()->Position()) < RotateEndPrecison;
}

void AICharacterTankKanone::Rotate(Vector3 target_position) {
    // The height difference is dropped, so the turret turns towards the target without tilting.
    const Vector3 direction = BattleUtil::IgnoreY(target_position - GetNode()->Position());
    const float angle = BattleUtil::FlatAngle(direction, GetNode()->Forward());
    if (angle < RotateEndPrecison)
        return;
    // Turns at a steady rate whatever the angle left. With 90 to go, a speed of 60 and a frame of
    // 0.05, the share is 3 / 90, a turn of 3. The cap at 1 prevents overshooting.
    const float share = Config().GetTroopRotateSpeed(m_character_type) * engine::Time::DeltaTime() / angle;
    GetNode()->SetRotation(Slerp(GetNode()->Rotation(), LookRotation(direction), std::min(share, 1.0f)));
}

void AICharacterTankKanone::Rotate(Quaternion target_rotation) {
    // Measures the whole rotation, tilt included, so the turret also takes on the body's slope.
    const float angle = Angle(GetNode()->Rotation(), target_rotation);
    if (angle < RotateEndPrecison)
        return;
    const float share = Config().GetTroopRotateSpeed(m_character_type) * engine::Time::DeltaTime() / angle;
    GetNode()->SetRotation(Slerp(GetNode()->Rotation(), target_rotation, std::min(share, 1.0f)));
}

void AICharacterTankKanone::StayRotation() {
    m_is_stay_rotation = true;
    // Takes the rotation at the moment of the call, so it must run before the body starts to turn.
    m_stay_rotation = GetNode()->Rotation();
}

void AICharacterTankKanone::CancelStayRotation() {
    m_is_stay_rotation = false;
    m_stay_rotation = Quaternion(1, 0, 0, 0);
}

void AICharacterTankKanone::BeCounterAttack(Ref<AICharacterBase> counter_attacker) {
    // The turret has no hit points; what the shot provokes falls on the tank that carries it.
    if (!counter_attacker || !m_tank)
        return;
    // The roles are reversed here: the unit that was shot at is the attacker and the tank's body
    // is the one hit.
    const int32_t damage = DamageCalculation(counter_attacker, m_tank);
    m_tank->OnCounterAttack(damage, GetTroopAttackType(counter_attacker->GetCharacterType()));
}

}  // namespace kavo::battle
