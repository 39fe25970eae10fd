/*
 * Runs a defence tower: it looks for targets while idle, aims in stages, fires in bursts and turns
 * each landed projectile into damage. OnUpdate drives it by state, and an attack starts in
 * PreAttack, which turns the base, then tilts the gun, then reaches FinishAiming, which sets
 * m_can_attack. Until that flag is set AttackTarget does nothing; PostAttack clears it and kills
 * the aiming tweens. A shot passes from AttackTarget through Fire and Launch to BulletFlyFinish,
 * partly in callbacks that can run after the tower or the projectile is gone, so they test their
 * references first. Stuns are counted, so overlapping ones end together.
 */
#include "battle/units/ai_character_tower.h"

#include <limits>

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_sound_mgr.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/movement/curve_movers.h"
#include "battle/units/ai_character_building.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/animation/particle_system.h"
#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "platform/tween/shortcuts.h"

namespace kavo::battle {
namespace {

constexpr int32_t kCurvePrecision = 8;

// The root is skipped even if its own name matches, and the first match in Subtree order wins.
// With no match the result is an empty reference, which callers store and test later.
Ref<Node> FirstNamed(const Ref<Node>& root, std::string_view name, bool active_only) {
    for (const Ref<Node>& node : root->Subtree(active_only ? engine::Search::ActiveOnly : engine::Search::WithInactive))
        if (node != root && node->Name() == name)
            return node;
    return {};
}

}  // namespace

// Has to run before Init and InitGunMuzzle, since both choose parts and muzzles by m_tower_type.
void AICharacterTower::ApplyKindSetup(const UnitKindSetup& setup) {
    m_tower_type = static_cast<EnumAIBuildingType>(setup.m_kind_type);
    m_bullet_need_curve = setup.m_bullet_need_curve;
    m_attack_fly_time = Config().GetTowerBulletFlyTime(setup.m_kind_type);
}

bool AICharacterTower::IsGeneralTower() const {
    return BattleUtil::IsGeneralTower(static_cast<int32_t>(m_tower_type));
}

void AICharacterTower::Init() {
    AICharacterBase::Init();
    m_animator_ctl = GetNode()->GetComponentInChildren<engine::Animator>(engine::Search::WithInactive);
    // GeneralTower3 turns its base but has no gun to tilt, so its aiming ends as soon as the base
    // has turned.
    m_gun_base_can_rotate = m_tower_type == EnumAIBuildingType::SoliderTower ||
                            m_tower_type == EnumAIBuildingType::TankTower ||
                            m_tower_type == EnumAIBuildingType::GeneralTower3;
    m_gun_can_rotate =
        m_tower_type == EnumAIBuildingType::SoliderTower || m_tower_type == EnumAIBuildingType::TankTower;
    // Only active nodes are searched. If the part isn't found the reference stays empty, and the
    // aiming code tests for that.
    if (m_gun_base_can_rotate)
        m_gun_base = FirstNamed(GetNode(), "gun_base", true);
    if (m_gun_can_rotate)
        m_gun = FirstNamed(GetNode(), "gun", true);
    const RTSBattleConfig& config = Config();
    // The cast drops the fraction: a factor of 1.5 on a range of 15 gives 22.5, stored as 22.
    m_tower_rotate_search_range =
        static_cast<int32_t>(config.tower_rotate_search_factor * static_cast<float>(m_attack_range));
    // A random first delay keeps towers created together from making their detect moves in step.
    m_detect_next_time = engine::Random::Range(0.0f, m_tower_type == EnumAIBuildingType::GeneralTower3
                                                         ? config.general_tower3_detect_open_close_start_delay
                                                         : config.tower_detect_rotate_start_delay);
}

// A SoliderTower keeps separate muzzles for air and ground targets, and AttackTarget picks the set
// by target type. Other kinds use the base class's search.
void AICharacterTower::InitGunMuzzle() {
    if (m_tower_type != EnumAIBuildingType::SoliderTower) {
        AICharacterBase::InitGunMuzzle();
        return;
    }
    m_gun_muzzle_sky = FindAllDescendants("Gun_muzzle_S");
    m_gun_muzzle = FindAllDescendants("Gun_muzzle_G");
    // Falling back to the tower's own node keeps each list non-empty. AttackTarget fires once per
    // muzzle, so an empty list would mean an attack with no projectile and no damage.
    if (m_gun_muzzle_sky.empty())
        m_gun_muzzle_sky.push_back(GetNode());
    if (m_gun_muzzle.empty())
        m_gun_muzzle.push_back(GetNode());
}

void AICharacterTower::OnUpdate() {
    if (m_paused)
        return;
    if (m_cur_state == EnumAICharacterState::Attack) {
        if (JudgeAttackToIdle()) {
            // Leaving the attack comes first, so that its sound, pending animation call and tweens
            // are stopped before the idle state begins.
            PostAttack();
            PreIdle();
        } else {
            AttackTarget();
        }
    } else if (m_cur_state == EnumAICharacterState::Idle) {
        if (JudgeIdleToAttack()) {
            PreAttack();
        } else if (m_battle_scene_mgr && m_battle_scene_mgr->GetSceneState() != EnumSceneState::Detect) {
            // A target found here is not attacked in this frame; JudgeIdleToAttack gets to see it
            // on the next update.
            SearchTarget();
            TowerIdleRotate();
        } else {
            // Reached in the Detect scene state, and also when the tower has no battle manager to
            // search with.
            DetectStep();
        }
    }
}

// Turns the base toward the nearest unit within the wider or narrower rotate range set in Init.
// This only changes the heading: m_attack_target is left alone.
void AICharacterTower::TowerIdleRotate() {
    if (!m_gun_base_can_rotate || !m_battle_scene_mgr)
        return;
    // The search bounds the range itself, inclusively; the running minimum starts above every distance.
    float best = std::numeric_limits<float>::max();
    Ref<AICharacterBase> found;
    m_battle_scene_mgr->BuildingFindNearestTarget(Ref<AICharacterBase>(this), m_tower_rotate_search_range, best, found);
    // The last unit found is kept when a search finds nothing, so the base goes on following it
    // for as long as it exists.
    if (found)
        m_tower_rotate_search_target = found;
    if (m_tower_rotate_search_target)
        RotateGunbase(m_tower_rotate_search_target->GetNode());
}

// Plays the idle show of the Detect scene, one move per interval: GeneralTower3 alternates between
// open and closed, and towers with a turning base swing to a random heading.
void AICharacterTower::DetectStep() {
    const float now = engine::Time::GameTime();
    if (now < m_detect_next_time)
        return;
    const RTSBattleConfig& config = Config();
    if (m_tower_type == EnumAIBuildingType::GeneralTower3) {
        if (m_general_tower3_open)
            GeneralTower3Close(config.general_tower3_detect_open_close_speed);
        else
            GeneralTower3Open(config.general_tower3_detect_open_close_speed);
        m_detect_next_time = now + config.general_tower3_detect_open_close_interval;
        return;
    }
    if (!m_gun_base_can_rotate)
        return;
    if (m_gun_base) {
        const float a = engine::Random::Range(-360.0f, 360.0f);
        // Stops a swing that is still running, so that two tweens never drive the same node.
        tween::Kill(m_gun_base);
        const Vector3 own = GetNode()->LocalEulerAngles();
        // The duration follows from the angle, which keeps the speed constant: -180 degrees at a
        // speed of 90 takes 2 seconds. A speed of zero or less gives a duration of 0 instead of a
        // division by zero.
        tween::LocalRotate(m_gun_base, Vector3(own.x, own.y + a, own.z),
                           config.tower_detect_rotate_speed > 0 ? std::abs(a) / config.tower_detect_rotate_speed : 0);
    }
    m_detect_next_time = now + config.tower_detect_rotate_interval;
}

// Turns the base on the horizontal plane only and returns the tween, so that PreAttack can chain
// the next aiming stage to its end.
tween::Tween AICharacterTower::RotateGunbase(Ref<Node> target) {
    if (!m_gun_base || !target)
        return {};
    const Vector3 dir = BattleUtil::IgnoreY(target->Position() - m_gun_base->Position());
    const float angle = BattleUtil::FlatAngle(m_gun_base->Forward(), dir);
    // Only the newest turn may run. Idle towers call this on every update, and older tweens would
    // pull toward outdated headings.
    m_last_rotate.Kill();
    const float speed = Config().tower_rotate_speed;
    // A target straight above or below gives a zero direction, which has no heading to look along,
    // so the base keeps its present angles.
    const Vector3 end =
        glm::dot(dir, dir) > 0 ? ToEuler(LookRotation(dir, GetNode()->Up())) : m_gun_base->EulerAngles();
    const Ref<Node> base = m_gun_base;
    const Quaternion start = base->Rotation(), finish = FromEuler(end);
    // Time is angle over speed: 90 degrees at a speed of 45 takes 2 seconds. Setting the base as
    // the tween's target is what lets tween::Kill on that node, as in PostAttack, stop this turn
    // too.
    m_last_rotate = tween::Start(speed > 0 ? angle / speed : 0.0f, [base, start, finish](float share) {
                        if (base)
                            base->SetRotation(Slerp(start, finish, share));
                    }).SetTarget(base);
    return m_last_rotate;
}

void AICharacterTower::RotateGun(Ref<AICharacterBase> target) {
    const RTSBattleConfig& config = Config();
    const int32_t type = static_cast<int32_t>(m_tower_type);
    // With nothing to tilt or nobody to aim at, aiming counts as done at once; otherwise
    // m_can_attack would stay false and the tower could not fire.
    if (!m_gun || !target) {
        FinishAiming();
        return;
    }
    const float tilt = target->GetCharacterType() == EnumAICharacterType::Plane ? config.GetTowerDegreeForSky(type)
                                                                                : config.GetTowerDegreeForGround(type);
    // Only the tilt changes; the gun's other two local angles are carried over.
    const Vector3 now = m_gun->LocalEulerAngles();
    const Ref<AICharacterTower> self(this);
    tween::LocalRotate(m_gun, Vector3(tilt, now.y, now.z), config.GetTowerGunRotateTime(type)).OnComplete([self] {
        if (self)
            self->FinishAiming();
    });
}

// Opens the gate that AttackTarget checks. General towers play their shot sound here, once per
// aiming, while the other kinds play it with every shot in AttackTarget.
void AICharacterTower::FinishAiming() {
    m_can_attack = true;
    PlayAttackAnimation();
    if (IsGeneralTower())
        RTSBattleSoundMgr::PlayTowerAttackSound(static_cast<int32_t>(m_tower_type), m_id,
                                                EnumRTSBattleAttackSoundType::Shot);
}

void AICharacterTower::PreAttack() {
    m_enter_attack_big_interval = false;
    if (m_attack_target) {
        // Aims at the hit point closest to the tower, or at the target's own node when it offers
        // none, so a live target always gives an aim node.
        m_wait_attack_target_hitted_point = m_attack_target->FindNearestHittedPoint(GetNode());
        if (!m_wait_attack_target_hitted_point)
            m_wait_attack_target_hitted_point = m_attack_target->GetNode();
    }
    const Ref<AICharacterTower> self(this);
    // Held by value, because m_attack_target may have changed by the time the base finishes
    // turning.
    const Ref<AICharacterBase> target = m_attack_target;
    if (m_gun_base_can_rotate && m_gun_base) {
        RotateGunbase(m_wait_attack_target_hitted_point).OnComplete([self, target] {
            if (!self)
                return;
            if (self->m_gun_can_rotate)
                self->RotateGun(target);
            else
                self->FinishAiming();
        });
    } else if (m_gun_can_rotate) {
        RotateGun(target);
    } else {
        FinishAiming();
    }
}

// Keeps an already aimed base on a moving target, a step per frame, in place of the tween used for
// the first turn.
void AICharacterTower::FaceAimPoint() {
    if (!m_gun_base_can_rotate || !m_gun_base || !m_wait_attack_target_hitted_point)
        return;
    const Vector3 dir = BattleUtil::IgnoreY(m_wait_attack_target_hitted_point->Position() - m_gun_base->Position());
    const float angle = BattleUtil::FlatAngle(m_gun_base->Forward(), dir);
    // Small deviations are left alone, so the base does not jitter around the exact heading.
    if (angle <= AimedAngle)
        return;
    const Vector3 up = GetNode()->Up();
    const Quaternion facing = LookRotation(BattleUtil::IgnoreY(m_gun_base->Forward()), up);
    // The share is this frame's step over the remaining angle: 0.02 seconds at a speed of 90 is
    // 1.8 degrees, so 9 degrees left gives 0.2. With 1 degree left the share is capped at 1, which
    // prevents overshooting.
    const float share = std::min(1.0f, engine::Time::DeltaTime() * Config().tower_rotate_speed / angle);
    m_gun_base->SetRotation(Slerp(facing, LookRotation(dir, up), share));
}

void AICharacterTower::AttackTarget() {
    if (!m_can_attack)
        return;
    // Comes before the stun and cooldown checks, so a stunned or reloading tower still follows its
    // target.
    FaceAimPoint();
    const float now = engine::Time::GameTime();
    if (IsInPalsy() || now < m_attack_next_time || !m_attack_target)
        return;
    // Counts shots within a burst. With m_attack_continue_times at 3, shots one and two are
    // followed by the short interval, and the third resets the count and starts the long one.
    m_cur_attack_times += 1;
    if (m_cur_attack_times == m_attack_continue_times) {
        m_cur_attack_times = 0;
        m_attack_next_time = now + TotalAttackInterval();
        m_enter_attack_big_interval = true;
    } else {
        m_attack_next_time = now + TotalAttackContinueInterval();
    }
    const bool sky = m_attack_target->GetCharacterType() == EnumAICharacterType::Plane;
    // The key completes the effect names in Fire: the tower type's number, plus _S or _G for a
    // SoliderTower. Each such effect has to exist under that name.
    std::string key = std::to_string(static_cast<int32_t>(m_tower_type));
    EnumAttackType shot = EnumAttackType::Bullet;
    std::string clip = "Attack";
    std::vector<Ref<Node>> muzzles = m_gun_muzzle;
    switch (m_tower_type) {
        case EnumAIBuildingType::SoliderTower:
            key += sky ? "_S" : "_G";
            clip = sky ? "Attack_S" : "Attack_G";
            shot = sky ? EnumAttackType::Cannon : EnumAttackType::Bullet;
            if (sky)
                muzzles = m_gun_muzzle_sky;
            break;
        case EnumAIBuildingType::TankTower:
            shot = EnumAttackType::Cannon;
            break;
        case EnumAIBuildingType::PlaneTower:
            shot = EnumAttackType::Laser;
            break;
        case EnumAIBuildingType::GeneralTower1:
        case EnumAIBuildingType::GeneralTower2:
            // Only the muzzle closest to the target fires, so these two kinds launch a single
            // projectile per shot.
            muzzles = {FindNearestGunMuzzle(m_attack_target->GetNode())};
            break;
        default:
            break;
    }
    PlayAttackAnimation();
    // Returns to idle when the attack clip ends. The call is named so that PostAttack can cancel
    // it.
    Invoke("PlayAttackIdleAnimation", GetAnimatorClipLength(clip), [this] { PlayAttackIdleAnimation(); });
    if (!IsGeneralTower())
        RTSBattleSoundMgr::PlayTowerAttackSound(static_cast<int32_t>(m_tower_type), m_id,
                                                EnumRTSBattleAttackSoundType::Shot);
    // Every muzzle launches a projectile, but BulletFlyFinish deals damage for index 0 alone, so
    // extra muzzles add no damage.
    for (int32_t i = 0; i < static_cast<int32_t>(muzzles.size()); ++i)
        Fire(muzzles[static_cast<size_t>(i)], i, key, shot);
}

void AICharacterTower::Fire(Ref<Node> muzzle, int32_t index, const std::string& key, EnumAttackType shot) {
    const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance();
    if (!muzzle || !effects || !m_battle_scene_mgr)
        return;
    const Ref<AICharacterTower> self(this);
    const Ref<Node> aim = m_wait_attack_target_hitted_point;
    // These two kinds have their muzzle flash pushed toward the aim point and turned to it. With a
    // shift of 0.5 and the aim due east, the flash moves 0.5 east at the same height.
    const bool shifted =
        m_tower_type == EnumAIBuildingType::GeneralTower1 || m_tower_type == EnumAIBuildingType::GeneralTower2;
    const float shift = Config().GetTowerAttackEffectOffset(static_cast<int32_t>(m_tower_type));
    effects->GetEffect("attack_tower_" + key, muzzle, true,
                       RTSEffectMgr::EffectCallback([shifted, shift, aim](Ref<Node> flash) {
                           if (!shifted || !flash || !aim)
                               return;
                           const Vector3 flat = BattleUtil::IgnoreY(aim->Position() - flash->Position());
                           // Normalizing a zero vector would give invalid coordinates, so a flash
                           // directly above or below the aim point stays in place.
                           if (glm::dot(flat, flat) > 0)
                               flash->SetPosition(flash->Position() + glm::normalize(flat) * shift);
                           flash->LookAt(aim->Position());
                       }));
    effects->GetEffect("bullet_tower_" + key, m_battle_scene_mgr->BattleBulletRoot(), false,
                       RTSEffectMgr::EffectCallback([self, muzzle, index, shot](Ref<Node> bullet) {
                           if (!bullet)
                               return;
                           // The projectile may arrive after the tower is gone. Nobody would
                           // launch it then, so it is handed back to the effect manager.
                           if (self)
                               self->Launch(bullet, muzzle, index, shot);
                           else if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
                               effects->DestoryEffect(bullet);
                       }));
}

// Reads the aim node and target afresh, as either may have changed since Fire requested the
// projectile.
void AICharacterTower::Launch(Ref<Node> bullet, Ref<Node> muzzle, int32_t index, EnumAttackType shot) {
    const Ref<Node> aim = m_wait_attack_target_hitted_point;
    const Ref<AICharacterBase> target = m_attack_target;
    if (!aim || !target) {
        // Nothing to fly at: the projectile goes back at once rather than staying under the projectile root.
        if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
            effects->DestoryEffect(bullet);
        return;
    }
    for (const Ref<Node>& node : bullet->Subtree())
        if (node != bullet && node->Name() == "bullet") {
            // Matches the trail's lifetime to the flight time; only the first node named "bullet"
            // is adjusted.
            if (const Ref<engine::ParticleSystem> trail = node->GetComponent<engine::ParticleSystem>())
                trail->m_start_lifetime = m_attack_fly_time;
            break;
        }
    bullet->SetPosition(muzzle ? muzzle->Position() : GetNode()->Position());
    bullet->LookAt(aim->Position());
    const Vector3 offset = GetRandomHittedPointPosition(target->m_hitted_point_range);
    // The landing point is fixed in world space at launch, so the projectile does not home in. The
    // target is passed along separately, and a single-target hit counts even if it has moved away.
    const Vector3 landing = aim->TransformPoint(offset);
    const Ref<AICharacterTower> self(this);
    auto land = [self, aim, target, index, shot, bullet, offset, landing] {
        if (self)
            self->BulletFlyFinish(aim, target, index, shot, bullet, offset, landing);
    };
    if (m_tower_type == EnumAIBuildingType::PlaneTower) {
        std::vector<Ref<Node>> beams;
        for (const Ref<engine::ParticleSystem>& system : bullet->GetComponentsInChildren<engine::ParticleSystem>())
            beams.push_back(system->GetNode());
        // The beams are collected once, so the per-frame stretching needs no search of the
        // projectile's children.
        auto stretch = [bullet, aim, offset, beams] { UpdateLaserBullet(bullet, aim, offset, beams); };
        stretch();
        // A laser hits at the moment it is fired. The tween below moves the projectile to where it
        // already is and serves only as a timer that keeps the beam stretched to a moving aim
        // point.
        land();
        tween::Move(bullet, bullet->Position(), m_attack_fly_time).OnUpdate(stretch);
        return;
    }
    if (m_bullet_need_curve) {
        // Reuses the component if the projectile already carries one from an earlier flight.
        Ref<RTSBattleCurveMgr> curve = bullet->GetOrAddComponent<RTSBattleCurveMgr>();
        const Vector3 middle = BattleUtil::ParabolaPointForTwoPoint(
            bullet->Position(), aim->Position(), bullet->Right(),
            Config().GetTowerBulletFlyCurveRadio(static_cast<int32_t>(m_tower_type)));
        curve->Init(bullet->Position(), landing, middle, m_attack_fly_time, kCurvePrecision);
        curve->FinishAction = Delegate<void()>(land);
        return;
    }
    tween::Move(bullet, landing, m_attack_fly_time).SetEase(tween::Ease::Linear).OnComplete(land);
}

void AICharacterTower::UpdateLaserBullet(Ref<Node> bullet, Ref<Node> aim, Vector3 offset,
                                         const std::vector<Ref<Node>>& beams) {
    // Runs from a tween, so the projectile or the aim node may have vanished between two steps.
    if (!bullet || !aim)
        return;
    bullet->LookAt(aim->Position());
    const float d = glm::length(aim->TransformPoint(offset) - bullet->Position());
    for (const Ref<Node>& beam : beams) {
        if (!beam)
            continue;
        const Vector3 scale = beam->LocalScale();
        // Length is expressed in grid units: with a GridUnit of 2, a distance of 10 gives a scale
        // of 5. Width and depth stay as they are.
        beam->SetLocalScale(Vector3(scale.x, d / AStarMap::GridUnit, scale.z));
    }
}

void AICharacterTower::BulletFlyFinish(Ref<Node> aim, Ref<AICharacterBase> target, int32_t index, EnumAttackType shot,
                                       Ref<Node> bullet, Vector3 offset, Vector3 landing) {
    const RTSBattleConfig& config = Config();
    // Has to be read before the fade below changes the tail's alpha; the callback uses it to
    // restore the colour for the projectile's next use.
    const Color tail = GetBulletTailColor(bullet);
    if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance()) {
        const Ref<AICharacterTower> self(this);
        effects->DestoryEffect(bullet, config.bullet_destory_delay_time, Delegate<void()>([self, bullet, tail] {
                                   if (self)
                                       self->ResetBulletTailColor(bullet, tail);
                               }));
    }
    TweenAlphaBulletTail(bullet, 0, config.bullet_tail_dismiss_time, 0);
    // Every projectile is cleaned up above, but only the first of a volley makes the hit sound and
    // deals damage.
    if (index != 0)
        return;
    if (!IsGeneralTower())
        RTSBattleSoundMgr::PlayTowerAttackSound(static_cast<int32_t>(m_tower_type), m_id,
                                                EnumRTSBattleAttackSoundType::Hit);
    bool hit_infantry = false;
    const Ref<AICharacterBase> self(this);
    if (m_damage_type == EnumDamageType::Range && m_battle_scene_mgr && target) {
        // Area damage is measured from the landing point, with damage and hit point worked out
        // separately for each unit found.
        for (const Ref<AICharacterBase>& unit :
             m_battle_scene_mgr->FindRangeTargetList(target, m_scope_damage_range, landing)) {
            if (!unit)
                continue;
            const Vector3 each = GetRandomHittedPointPosition(unit->m_hitted_point_range);
            unit->OnAttacked(DamageCalculation(self, unit), shot, unit->FindNearestHittedPoint(GetNode()), each, {});
            // One human among the units hit is enough to show the blood in the impact effect
            // below.
            hit_infantry = hit_infantry || BattleUtil::IsHuman(*unit);
        }
    } else if (target) {
        target->OnAttacked(DamageCalculation(self, target), shot, aim, offset, {});
        hit_infantry = BattleUtil::IsHuman(*target);
    }
    if (m_tower_type != EnumAIBuildingType::TankTower)
        return;
    if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
        effects->GetEffect("tank_tower_fog", m_battle_scene_mgr ? m_battle_scene_mgr->EffectRoot() : Ref<Node>{}, true,
                           RTSEffectMgr::EffectCallback([landing, hit_infantry](Ref<Node> fog) {
                               if (!fog)
                                   return;
                               fog->SetPosition(landing);
                               for (const Ref<Node>& node : fog->Subtree())
                                   if (node->Name() == "blood")
                                       node->SetActive(hit_infantry);
                           }));
}

// Undoes what an attack set up. Clearing m_can_attack forces the next attack through aiming again.
void AICharacterTower::PostAttack() {
    RTSBattleSoundMgr::TowerStopAttack(static_cast<int32_t>(m_tower_type), m_id);
    m_can_attack = false;
    CancelInvoke("PlayAttackIdleAnimation");
    tween::Kill(GetNode());
    // Without this a turn or tilt still in progress would keep moving the parts after the attack
    // has ended.
    if (m_gun_base)
        tween::Kill(m_gun_base);
    if (m_gun)
        tween::Kill(m_gun);
}

// Cleans up the state being left when a change is forced past the normal judging. Only Stop and
// Attack have something to undo.
void AICharacterTower::PreForceChangeState() {
    if (m_cur_state == EnumAICharacterState::Stop)
        PostAttackerStop();
    else if (m_cur_state == EnumAICharacterState::Attack)
        PostAttack();
}

void AICharacterTower::PlayAttackAnimation() {
    if (!m_animator_ctl)
        return;
    if (m_tower_type == EnumAIBuildingType::SoliderTower) {
        // With no target left, the ground animation is used.
        const bool sky = m_attack_target && m_attack_target->GetCharacterType() == EnumAICharacterType::Plane;
        m_animator_ctl->Play(sky ? "Attack_S" : "Attack_G");
        return;
    }
    m_animator_ctl->Play("Attack");
}

void AICharacterTower::PlayAttackIdleAnimation() {
    if (m_animator_ctl)
        m_animator_ctl->Play("Idle");
}

// Stuns are counted: only the first requests the effect, and a second one that overlaps it just
// raises the count to 2.
void AICharacterTower::AddInPalsy() {
    if (++m_in_palsy != 1)
        return;
    if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance()) {
        const Ref<AICharacterTower> self(this);
        effects->GetEffect("onpalsy", GetNode(), false, RTSEffectMgr::EffectCallback([self](Ref<Node> effect) {
                               if (!effect)
                                   return;
                               // The stun that asked for it may have ended while it loaded.
                               if (self && self->IsInPalsy() && !self->m_palsy_effect) {
                                   // If a stun ends and another begins before the first effect
                                   // arrives, two are on their way. The first to arrive is kept
                                   // and the other goes back to the manager.
                                   self->m_palsy_effect = effect;
                               } else if (const Ref<RTSEffectMgr> pool = RTSEffectMgr::Instance()) {
                                   pool->DestoryEffect(effect);
                               }
                           }));
    }
}

// Each call must match one AddInPalsy. With two stuns running, the first call lowers the count to
// 1 and changes nothing; the second reaches 0 and removes the effect.
void AICharacterTower::ReduceInPalsy() {
    if (--m_in_palsy != 0)
        return;
    if (m_palsy_effect)
        if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
            effects->DestoryEffect(m_palsy_effect);
    // Cleared even if the manager is gone, because a leftover reference would make the next stun
    // reject its own effect.
    m_palsy_effect = {};
}

void AICharacterTower::GeneralTower3Open(float speed) {
    if (m_tower_type != EnumAIBuildingType::GeneralTower3 || !m_animator_ctl)
        return;
    m_animator_ctl->Play("start");
    // DetectStep reads this flag to choose its next move. It changes only together with the
    // animation, so a tower without an animator never counts as open.
    m_general_tower3_open = true;
    m_animator_ctl->m_speed = speed;
}

void AICharacterTower::GeneralTower3Close(float speed) {
    if (m_tower_type != EnumAIBuildingType::GeneralTower3 || !m_animator_ctl)
        return;
    m_animator_ctl->Play("close");
    m_general_tower3_open = false;
    m_animator_ctl->m_speed = speed;
}

Ref<Node> AICharacterTower::FindNearestGunMuzzle(Ref<Node> target) const {
    Ref<Node> best;
    float best_distance = std::numeric_limits<float>::max();
    for (const Ref<Node>& muzzle : m_gun_muzzle) {
        // Squared distances give the same order without a square root. On a tie the earlier muzzle
        // in the list wins.
        const float d = BattleUtil::GetSqrDistance(muzzle->Position(), target->Position());
        if (d < best_distance) {
            best_distance = d;
            best = muzzle;
        }
    }
    // The tower's own node stands in when there is no muzzle, so the caller always gets a node to
    // fire from.
    return best ? best : GetNode();
}

float AICharacterTower::GetAnimatorClipLength(std::string_view clip_name) const {
    return ClipLength(m_animator_ctl, clip_name);
}

void AICharacterTower::OnAttacked(int32_t damage, EnumAttackType attack_type, Ref<Node> hit_point, Vector3 local_offset,
                                  Ref<AICharacterBase> attacker) {
    // The base class applies the hit first, so the damaged look is judged on the state after it.
    AICharacterBase::OnAttacked(damage, attack_type, hit_point, local_offset, attacker);
    StructureFate::ApplyDamagedLook(*this, m_low_health_changed);
}

void AICharacterTower::Die() {
    StructureFate::Destroy(*this, false);
}

}  // namespace kavo::battle
