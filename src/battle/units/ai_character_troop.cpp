/*
 * Builds a mobile troop from its model nodes, then carries it through shields, short waits between
 * states, and death. Init collects the nodes, animator, rigid bodies and effects that the other
 * methods use, and most of those are optional, so later code tests them before use.
 * SetPhysicsEnable is the single switch between the animated unit and the ragdoll. Death runs in
 * two stages: PreDie settles the battle bookkeeping and plays the death clip, and Die follows
 * after the clip's length to release the ragdoll. Timed changes are invoked under string names,
 * and leaving the Stop state cancels them by the same names.
 */
#include "battle/units/ai_character_troop.h"

#include "base/text.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_sound_mgr.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/movement/ai_lerp_custom.h"
#include "battle/skills/rts_troop_shiled.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/clock.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/random.h"
#include "platform/tween/shortcuts.h"
#include "resources/facade/res_mgr_loaders.h"
#include "ui/facade/rivo/core.h"

namespace kavo::battle {
namespace {

constexpr float kStartUpdateMaxDelay = 0.5f;
constexpr float kWholeRigMass = 10;
constexpr float kWholeRigAngularDrag = 10;
constexpr float kClickColliderWidening = 3.5f;

Ref<RTSEffectMgr> Effects() {
    return RTSEffectMgr::Instance();
}

}  // namespace

// Has to run before Init, which builds the names of the effect assets from m_troop_id.
void AICharacterTroop::ApplyKindSetup(const UnitKindSetup& setup) {
    m_troop_id = setup.m_troop_id;
    MeetingPoint = setup.m_meeting_point;
    AttackIgnoreWall = setup.m_attack_ignore_wall;
    m_bullet_need_curve = setup.m_bullet_need_curve;
}

// Opens the update gate after a random wait of up to half a second, so troops started together do
// not all begin on the same frame.
void AICharacterTroop::StartUpdate() {
    const float delay = engine::Random::Range(0.0f, kStartUpdateMaxDelay);
    StartRoutine(DelayCallFunc(delay, [this] { m_can_update = true; }));
}

// Undoes the widening that InitPhysics gives to attackers, using the scale saved there.
void AICharacterTroop::ResetClickColliderScale() {
    if (m_click_collider)
        m_click_collider->GetNode()->SetLocalScale(m_click_collider_init_scale);
}

// A troop also registers itself with its new target. A null target still reaches the base class
// but registers nowhere.
void AICharacterTroop::SetAttackTarget(Ref<AICharacterBase> target) {
    AICharacterBase::SetAttackTarget(target);
    if (target && BattleUtil::IsTroopType(m_character_type))
        target->AddWillAttackMeAI(Ref<AICharacterBase>(this));
}

void AICharacterTroop::Init() {
    AICharacterBase::Init();
    for (const Ref<Node>& node : GetNode()->Subtree())
        node->SetLayer(TroopLayer);
    GetNode()->SetLayer(TroopLayer);
    m_normal_model = FindDescendant("skin", false);
    if (m_normal_model)
        m_normal_model->SetActive(true);
    m_die_model = FindDescendant("die", true);
    if (m_die_model)
        m_die_model->SetActive(false);
    if (m_normal_model)
        m_animator_ctl = m_normal_model->GetComponent<engine::Animator>();
    InitMoveStartAndStopTime();
    m_stomach_trans = FindDescendant("chest", true);
    if (!m_stomach_trans)
        m_stomach_trans = GetNode();
    if (m_animator_ctl)
        m_attack_clip_length = GetAnimatorClipLength("attack");
    // Must come after the animator lookup, because it ends in SetPhysicsEnable(false), which also
    // switches the animator on.
    InitPhysics();
    m_attack_effect_point = FindDescendant("attack", false);
    if (!m_attack_effect_point)
        m_attack_effect_point = GetNode();
    m_attack_hit_effect_point = FindDescendant("hit", false);
    if (!m_attack_hit_effect_point)
        m_attack_hit_effect_point = GetNode();
    const Ref<Node> effect_root = m_battle_scene_mgr ? m_battle_scene_mgr->EffectRoot() : Ref<Node>{};
    const Ref<AICharacterTroop> self(this);
    // Builds a load callback for either effect field, chosen by member pointer. The effect is
    // hidden on arrival and stored only if the unit still exists; until then the field is empty,
    // so its users have to test it.
    auto keep = [self](Ref<Node> AICharacterTroop::* field) {
        return [self, field](Value, Ref<Node> effect) {
            if (!effect)
                return;
            effect->SetActive(false);
            if (self)
                (*self).*field = effect;
        };
    };
    // Troop id 7 asks for "attack_7" here and "hit_7" below.
    ResMgr::LoadAsset("RTSBattleEffect", RTSBattleEffectPath + "attack_" + std::to_string(m_troop_id),
                      keep(&AICharacterTroop::m_attack_effect), Value(), effect_root);
    ResMgr::LoadAsset("RTSBattleEffect", RTSBattleEffectPath + "hit_" + std::to_string(m_troop_id),
                      keep(&AICharacterTroop::m_attack_hit_effect), Value(), effect_root);
}

void AICharacterTroop::InitPhysics() {
    m_whole_rig = GetNode()->AddComponent<engine::Rigidbody>();
    m_whole_rig->SetMass(kWholeRigMass);
    m_whole_rig->m_angular_drag = kWholeRigAngularDrag;
    // Freezing X and Z keeps the unit upright while leaving it free to turn about the vertical
    // axis.
    m_whole_rig->m_constraints = static_cast<int32_t>(engine::RigidbodyConstraints::FreezeRotationX) |
                                 static_cast<int32_t>(engine::RigidbodyConstraints::FreezeRotationZ);
    const Ref<Node> skin = GetNode()->Find("skin");
    if (skin && skin->ChildCount() > 0) {
        // Only direct children of the skin's first child are searched. The name is lowered first,
        // so "Bip Pelvis" matches, and if several match the last one wins. With no match, Die
        // skips its push.
        for (const Ref<Node>& bone : skin->Child(0)->Children()) {
            const std::string name = ToLower(bone->Name());
            if (name.size() >= 6 && name.ends_with("pelvis"))
                m_pelvis_rig = bone->GetComponent<engine::Rigidbody>();
        }
    }
    if (skin) {
        m_physical_rigs = skin->GetComponentsInChildren<engine::Rigidbody>(engine::Search::WithInactive);
        m_physical_colliders = skin->GetComponentsInChildren<engine::Collider>(engine::Search::WithInactive);
    }
    if (const Ref<Node> click = GetNode()->Find("commander3d_collider")) {
        m_click_collider = click->GetComponent<engine::Collider>();
        // Saved before the widening below, otherwise ResetClickColliderScale would restore the
        // wide shape. For an attacker an x scale of 1 becomes 3.5, with y and z unchanged.
        m_click_collider_init_scale = click->LocalScale();
        if (m_is_attacker) {
            Vector3 wide = m_click_collider_init_scale;
            wide.x *= kClickColliderWidening;
            click->SetLocalScale(wide);
        }
    }
    SetPhysicsEnable(false);
}

// True hands the body to the ragdoll, false gives it back to the animator. The whole-body rig
// takes the opposite kinematic setting to the bones, so the two are not simulated at the same
// time.
void AICharacterTroop::SetPhysicsEnable(bool enable) {
    if (m_whole_rig)
        m_whole_rig->m_kinematic = enable;
    for (const Ref<engine::Rigidbody>& body : m_physical_rigs) {
        if (!body)
            continue;
        body->m_kinematic = !enable;
        // The layer changes only on the way into the ragdoll; passing false later leaves the bones
        // on RagdollLayer.
        if (enable)
            body->GetNode()->SetLayer(RagdollLayer);
    }
    for (const Ref<engine::Collider>& collider : m_physical_colliders)
        if (collider)
            collider->SetEnabled(enable);
    if (m_click_collider)
        m_click_collider->SetEnabled(!enable);
    // A running animator would keep posing the bones against the simulation, so it is off while
    // the ragdoll is on.
    if (m_animator_ctl)
        m_animator_ctl->SetEnabled(!enable);
    if (const Ref<Node> shadow = GetNode()->Find("character_shadow"))
        shadow->SetActive(!enable);
}

float AICharacterTroop::GetAnimatorClipLength(std::string_view clip_name) const {
    return ClipLength(m_animator_ctl, clip_name);
}

// The shield takes the hit first, and what it returns becomes the damage passed to the base class.
void AICharacterTroop::OnAttacked(int32_t damage, EnumAttackType attack_type, Ref<Node> hit_point, Vector3 local_offset,
                                  Ref<AICharacterBase> attacker) {
    if (m_cur_shield) {
        // This copy keeps the shield alive to the end of the block, even after RemoveShield has
        // dropped the member.
        const std::shared_ptr<RTSTroopShiled> shield = m_cur_shield;
        damage = shield->OnAttacked(damage);
        if (shield->m_cur_value < 1)
            RemoveShield(shield);
    }
    if (m_is_attacker)
        RTSBattleSoundMgr::PlayTroopAttackedSound(m_character_type);
    AICharacterBase::OnAttacked(damage, attack_type, hit_point, local_offset, attacker);
}

// A new shield replaces the current one outright, with no adding up of values. An effect already
// showing is kept and serves the new shield.
void AICharacterTroop::AddShield(std::shared_ptr<RTSTroopShiled> shield) {
    m_cur_shield = std::move(shield);
    if (!m_shield_effect && Effects()) {
        const Ref<AICharacterTroop> self(this);
        Effects()->GetEffect("onshield", GetNode(), false, RTSEffectMgr::EffectCallback([self](Ref<Node> effect) {
                                 if (self)
                                     self->m_shield_effect = effect;
                             }));
    }
    UpdateShieldBar();
}

// Acts only on the shield now worn, so a late call for one that has since been replaced cannot
// strip its successor.
void AICharacterTroop::RemoveShield(const std::shared_ptr<RTSTroopShiled>& shield) {
    if (!shield || shield != m_cur_shield)
        return;
    m_cur_shield.reset();
    if (m_shield_effect && Effects())
        Effects()->DestoryEffect(m_shield_effect);
    m_shield_effect = {};
    UpdateShieldBar();
}

void AICharacterTroop::ShowBloodBar() {
    if (!IsDead())
        UpdateShieldBar();
}

void AICharacterTroop::PreIdle() {
    SetCurState(EnumAICharacterState::Idle);
    // The flag works once: it skips the idle clip for this entry and is cleared, so the next entry
    // plays it again.
    if (m_not_play_idle_action_trigger) {
        m_not_play_idle_action_trigger = false;
        return;
    }
    PlayState("idle");
}

void AICharacterTroop::PlayState(const std::string& state, std::optional<float> normalized_time) {
    if (m_animator_ctl)
        m_animator_ctl->Play(state, normalized_time);
}

void AICharacterTroop::SetAnimationState(const std::string& state, float normalized_time) {
    PlayState(state, normalized_time);
}

void AICharacterTroop::PlayAttackIdleAnimation() {
    PlayState("idle");
}

void AICharacterTroop::PlayMoveAnimation() {
    // A random starting phase keeps troops that set off together from running in step.
    PlayState("run", engine::Random::Range(0.0f, 1.0f));
}

float AICharacterTroop::GetAttackClipLength() {
    return GetAnimatorClipLength("Attack");
}

void AICharacterTroop::InitMoveStartAndStopTime() {
    m_start_time = 0;
    m_stop_time = 0;
}

float AICharacterTroop::RandomTime() const {
    return engine::Random::Range(Config().troop_start_floor_limit, Config().troop_start_upper_limit);
}

// Waits in Stop before going idle. The name given to Invoke must match the one PostAttackerStop
// cancels, or the pending call would still fire after a forced change of state.
void AICharacterTroop::AfterAttackDelay() {
    SetCurState(EnumAICharacterState::Stop);
    PlayAttackIdleAnimation();
    Invoke("PreIdle", RandomTime(), [this] { PreIdle(); });
}

void AICharacterTroop::BeforePatrolDelay() {
    SetCurState(EnumAICharacterState::Stop);
    Invoke("PrePatrol", engine::Random::Range(0.0f, 1.0f), [this] { PrePatrol(); });
}

void AICharacterTroop::PostAttack() {
    RTSBattleSoundMgr::TroopStopAttack(m_character_type, m_is_attacker, m_id);
    // Closes the firing gate in AttackTarget until the next PreAttack has finished turning.
    m_can_attack = false;
    CancelInvoke("PlayAttackIdleAnimation");
    // Ends the aiming turn that PreAttack ties to this node, so it does not go on rotating a unit
    // that has left the attack.
    tween::Kill(GetNode());
}

void AICharacterTroop::PostAttackerStop() {
    CancelInvoke("PreIdle");
    CancelInvoke("PrePatrol");
}

// Runs the exit step of the state being left. It reads m_cur_state, so it must be called before
// the new state is written.
void AICharacterTroop::PreForceChangeState() {
    switch (m_cur_state) {
        case EnumAICharacterState::Idle:
            PostIdle();
            break;
        case EnumAICharacterState::Gather:
            PostGather();
            break;
        case EnumAICharacterState::Patrol:
            PostPatrol();
            break;
        case EnumAICharacterState::Move:
            PostMove();
            break;
        case EnumAICharacterState::Attack:
            PostAttack();
            break;
        case EnumAICharacterState::Retreat:
            PostRetreat();
            break;
        case EnumAICharacterState::Stop:
            PostAttackerStop();
            break;
        default:
            break;
    }
}

bool AICharacterTroop::JudgeGatherToIdle() {
    if (!m_reached_gather_point)
        return false;
    SetCurState(EnumAICharacterState::Idle);
    return true;
}

void AICharacterTroop::PreDie(Ref<AICharacterBase> attacker) {
    m_killed_by_ai = attacker;
    // Taking the shield off also puts away its effect and refreshes the bar, so this comes before
    // the bar is released.
    if (m_cur_shield)
        RemoveShield(m_cur_shield);
    if (m_is_attacker && m_battle_scene_mgr)
        m_battle_scene_mgr->UpdateAttackerAliveNum(Ref<AICharacterBase>(this));
    if (m_bonus > 0 && m_battle_scene_mgr)
        m_battle_scene_mgr->AddCommandPoint(m_bonus, GetNode());
    ReleaseBloodBar(true);
    // Only attackers leave a tombstone, and only when a grid cell is found for it.
    if (m_is_attacker && m_battle_scene_mgr) {
        if (const GridPtr cell = m_battle_scene_mgr->FindNearestPlaceTombGrid(Ref<AICharacterBase>(this)))
            PlayTombAnimation(AStarMap::GetPositionByGrid(cell));
    }
    FreeAttackPoint();
    tween::Kill(GetNode());
    if (m_die_model) {
        if (m_normal_model)
            m_normal_model->SetActive(false);
        m_die_model->SetActive(true);
        // From here on the clip length, playback and the later switch to physics use the death
        // model's animator. Without a death model the normal one stays visible and plays the clip.
        m_animator_ctl = m_die_model->GetComponent<engine::Animator>();
    }
    float die_time = 0;
    if (m_animator_ctl) {
        die_time = GetAnimatorClipLength("Die");
        PlayState("Die", 0.0f);
    }
    // A 1.5 second clip puts Die 1.5 seconds from now; with no animator the delay is 0.
    Invoke("Die", die_time, [this] { Die(); });
    RTSBattleSoundMgr::PlayTroopDieSound(m_character_type);
}

// Needs m_battle_scene_mgr to be set, which PreDie checks before calling. The position is captured
// by value because the callback may run after this method has returned.
void AICharacterTroop::PlayTombAnimation(Vector3 position) {
    if (!Effects())
        return;
    Ref<Node> parent = RIVO::FindTrans(m_battle_scene_mgr->GetNode(), "tombstone_root", true);
    if (!parent)
        parent = m_battle_scene_mgr->EffectRoot();
    Effects()->GetEffect("tombstone", parent, false, RTSEffectMgr::EffectCallback([position](Ref<Node> tomb) {
                             if (tomb)
                                 tomb->SetPosition(position);
                         }));
}

void AICharacterTroop::Die() {
    SetPhysicsEnable(true);
    // Without a pelvis body or a known killer the ragdoll simply drops where it stands.
    if (!m_pelvis_rig || !m_killed_by_ai)
        return;
    // A killer on the very spot pushes straight up.
    const Vector3 direction = Normalized(GetNode()->Position() - m_killed_by_ai->GetNode()->Position());
    const int32_t p = engine::Random::Range(1800, 2000);
    const int32_t q = engine::Random::Range(1800, 2000);
    // The push leads away from the killer and always upward, since the height difference is
    // ignored. Direction (0.6, 0, 0.8) with p 1900, q 1850 and scale 1 gives (1140, 1850, 1520).
    const Vector3 force =
        Vector3(direction.x * static_cast<float>(p), static_cast<float>(q), direction.z * static_cast<float>(p)) *
        DeathPushScale();
    m_pelvis_rig->AddForce(force, engine::ForceMode::Acceleration);
}

void AICharacterTroop::UpdateShieldBar() {
    if (!m_blood_bar)
        return;
    // The bar shows shield and hit points together, so the share can pass 1: shield 50 with 80 of
    // 100 hit points gives 1.3. No shield, or a maximum of 0, gives 0.
    SetBloodBarShield(m_cur_shield && m_max_hp != 0
                          ? static_cast<float>(m_cur_shield->m_cur_value + m_current_hp) / static_cast<float>(m_max_hp)
                          : 0.0f);
}

// The arguments are taken by value so that they live in the coroutine across the wait. An empty
// callback is allowed.
Routine AICharacterTroop::DelayCallFunc(float delay_time, std::function<void()> call_back) {
    co_await engine::Seconds(delay_time);
    if (call_back)
        call_back();
}

}  // namespace kavo::battle
