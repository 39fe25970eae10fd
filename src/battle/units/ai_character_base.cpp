/*
 * Carries the shared behaviour of battle units: set-up, targeting, damage, healing, taunts and the
 * changes between states. A judge method tests whether a state should end and stores the next one;
 * the matching Pre method then starts the work of that state. Target changes run mostly through
 * SetAttackTarget, which gives back what this unit holds on the old target before it stores the
 * new one. Damage flows from OnAttacked to CheckDie and, at zero health, on to PreDie. Several
 * checks that read like queries also drop targets or reissue movement, so the order in which they
 * are called matters.
 */
#include "battle/units/ai_character_base.h"

#include <limits>

#include "base/arithmetic.h"
#include "base/text.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_sound_mgr.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/movement/ai_lerp_custom.h"
#include "battle/units/attack_point.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/clock.h"
#include "platform/pathfinding/path.h"
#include "platform/pathfinding/seeker.h"

namespace kavo::battle {
namespace {

// The most searches a unit makes while it already holds a target before it drops it to look again.
constexpr int32_t kMaxRepeatedSearches = 4;
// The share of the remaining turn that one Rotate call covers. A unit 90 degrees off has about 72
// left after one call and 58 after two, so the turn slows towards its end. The share is not scaled
// by frame time.
constexpr float kRotateBlend = 0.2f;

// Without an effect manager nothing is requested and the callback never runs, so callers must not
// rely on it for game logic.
void RequestEffect(const std::string& name, Ref<Node> parent, bool need_destory,
                   const RTSEffectMgr::EffectCallback& callback = {}) {
    if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
        effects->GetEffect(name, parent, need_destory, callback);
}

}  // namespace

AICharacterBase::AICharacterBase() = default;

// The defaults are static, so the returned reference stays valid for a unit that has no manager
// yet.
const RTSBattleConfig& AICharacterBase::Config() const {
    static const RTSBattleConfig defaults;
    return m_battle_scene_mgr ? m_battle_scene_mgr->Config() : defaults;
}

bool AICharacterBase::IsBattleRunning() const {
    return m_battle_scene_mgr && m_battle_scene_mgr->IsRTSBattleStartAndNotWin();
}

void AICharacterBase::SetMoveToPos(Vector3 position) {
    m_move_to_pos = position;
    OnMoveToPosChange();
}

// Only a unit in Move reacts; in other states the new position just waits in m_move_to_pos. Code
// that imposes Idle therefore changes the state first and the position second, or it would set the
// unit moving again.
void AICharacterBase::OnMoveToPosChange() {
    if (m_cur_state == EnumAICharacterState::Move)
        Move([this] { DefaultMoveEndCallback(); });
}

// Callers pass 0 for "as close as possible", which becomes 0.2. Before Init there is no mover, so
// the value is only stored and Init hands it over later.
void AICharacterBase::SetMoveDistance(float distance) {
    m_move_to_dis = std::max(distance, 0.2f);
    if (m_ai_path_custom)
        m_ai_path_custom->endReachedDistance = m_move_to_dis;
}

// Clearing the position goes through OnMoveToPosChange, so a unit still in Move gets another Move
// call while its position is InvalidPos.
void AICharacterBase::DefaultMoveEndCallback() {
    m_move_to_pos = InvalidPos;
    OnMoveToPosChange();
}

// The taunter must not be null, as its id is read. A second taunt replaces the first: the id and
// target change, but no second mark is requested because the flag is already set.
void AICharacterBase::Taunted(Ref<AICharacterBase> taunter) {
    if (!m_is_taunted && BattleUtil::IsTroopType(m_character_type)) {
        const Ref<AICharacterBase> self(this);
        RequestEffect("taunted_effect", m_stomach_trans ? m_stomach_trans : GetNode(), false,
                      RTSEffectMgr::EffectCallback([self](Ref<Node> effect) {
                          if (!effect)
                              return;
                          // A taunt released while its mark loaded leaves no mark behind.
                          if (self && self->m_is_taunted && !self->m_taunted_effect)
                              self->m_taunted_effect = effect;
                          else if (const Ref<RTSEffectMgr> pool = RTSEffectMgr::Instance())
                              pool->DestoryEffect(effect);
                      }));
    }
    // While this flag is set, the nearer-target checks in Move and Attack return false, which
    // keeps the unit on its taunter.
    m_is_taunted = true;
    m_taunted_id = taunter->GetID();
    // The clean-up hook runs while the old state is still stored, so an override can see what it
    // is leaving. Idle is stored before the position is cleared, so that OnMoveToPosChange starts
    // no movement.
    PreForceChangeState();
    SetCurState(EnumAICharacterState::Idle);
    PreIdle();
    m_move_to_pos = InvalidPos;
    OnMoveToPosChange();
    SetMoveDistance(0);
    SetAttackTarget(taunter);
}

// Only the latest taunter can end a taunt. If unit 7 taunts and then unit 9 does, the stored id is
// 9, and a cancel from 7 returns here without effect.
void AICharacterBase::CancelTaunted(Ref<AICharacterBase> taunter) {
    if (!m_is_taunted || !taunter || m_taunted_id != taunter->GetID())
        return;
    m_taunted_id = -1;
    m_is_taunted = false;
    // A unit that died while taunted stays dead: it only loses the taunt.
    if (!IsDead()) {
        PreForceChangeState();
        SetCurState(EnumAICharacterState::Idle);
        PreIdle();
        m_move_to_pos = InvalidPos;
        OnMoveToPosChange();
        SetAttackTarget({});
    }
    if (m_taunted_effect) {
        if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
            effects->DestoryEffect(m_taunted_effect);
    }
    m_taunted_effect = {};
}

// Not a pure query: a dead target is released and forgotten, and the move position is cleared with
// it. For a unit in Move that also triggers a new Move call.
bool AICharacterBase::HasAttackTarget() {
    if (m_attack_target && m_attack_target->IsDead()) {
        ReleaseTarget();
        m_attack_target = {};
        m_move_to_pos = InvalidPos;
        OnMoveToPosChange();
    }
    return static_cast<bool>(m_attack_target);
}

// The offset widens the reach: with its default of 1.7, a range of 5 is tested as 6.7.
bool AICharacterBase::TargetInRange() const {
    return m_attack_target &&
           BattleUtil::IsTargetInRange(*this, *m_attack_target, static_cast<float>(m_attack_range) + AttackRangeOffset);
}

bool AICharacterBase::HasForceMoveTarget() const {
    return m_move_to_pos != InvalidPos;
}

uint32_t AICharacterBase::TraversableTags() const {
    return m_seeker ? m_seeker->m_traversable_tags : (1u << AStarMap::WalkableTag);
}

// Without a map no cell counts as walkable.
bool AICharacterBase::IsWalkable(const GridPtr& grid) const {
    return m_astar_map && m_astar_map->IsWalkable(grid, TraversableTags());
}

bool AICharacterBase::IsCenterGridWalkable() const {
    return !m_ai_path_custom || IsWalkable(GetCenterGrid());
}

bool AICharacterBase::HasAttackPoint(Ref<AICharacterBase> attacker) const {
    return m_attack_point_mgr && m_attack_point_mgr->HasAttackPoint(attacker);
}

int32_t AICharacterBase::DamageCalculation(Ref<AICharacterBase> target) {
    return DamageCalculation(Ref<AICharacterBase>(this), target);
}

// The result is rounded down: an attack of 33 with a counter entry of 12500 gives 1.25 * 33 =
// 41.25, so 41. The target's m_def plays no part here. In the simulator, simulator_not_die turns
// all damage from this method into 0.
int32_t AICharacterBase::DamageCalculation(Ref<AICharacterBase> actor, Ref<AICharacterBase> target) {
    if (BattleSceneMgr::IsSimulator && actor->Config().simulator_not_die)
        return 0;
    const float coefficient = actor->GetCounterCoefficient(actor, target);
    const float damage = coefficient * static_cast<float>(actor->m_atk);
    return FloorToInt(damage);
}

// The lists read are those of the object the method is called on; the first parameter is ignored.
// An entry of 10000 means unchanged damage and 15000 half as much again. The indexes below fix the
// order in which the counter lists must be filled.
float AICharacterBase::GetCounterCoefficient(Ref<AICharacterBase>, Ref<AICharacterBase> target) const {
    // A list too short for the entry counts as no counter at all.
    auto entry = [](const std::vector<int32_t>& list, size_t index) {
        return index < list.size() ? static_cast<float>(list[index]) / 10000.0f : 1.0f;
    };
    switch (target->GetCharacterType()) {
        case EnumAICharacterType::Solider:
            return entry(m_troop_counter, 0);
        case EnumAICharacterType::Tank:
        case EnumAICharacterType::ArmoredVehicle:
            return entry(m_troop_counter, 1);
        case EnumAICharacterType::Plane:
            return entry(m_troop_counter, 2);
        case EnumAICharacterType::Rocket:
            return entry(m_troop_counter, 3);
        case EnumAICharacterType::Tower:
            // Towers are told apart by GameBuildingId. An id that matches none of the three named
            // kinds uses the fourth entry.
            switch (static_cast<EnumAIBuildingType>(target->GameBuildingId)) {
                case EnumAIBuildingType::SoliderTower:
                    return entry(m_building_counter, 0);
                case EnumAIBuildingType::TankTower:
                    return entry(m_building_counter, 1);
                case EnumAIBuildingType::PlaneTower:
                    return entry(m_building_counter, 2);
                default:
                    return entry(m_building_counter, 3);
            }
        default:
            return 1.0f;
    }
}

// A positive buff shortens the interval: 2 seconds with a buff of 2500 become 1.5. A negative one
// lengthens it, and 10000 brings it to 0.
float AICharacterBase::TotalAttackInterval() const {
    return m_attack_interval * (1.0f - static_cast<float>(AttackSpeedBuff()) / 10000.0f);
}

float AICharacterBase::TotalAttackContinueInterval() const {
    return m_attack_continue_interval * (1.0f - static_cast<float>(AttackSpeedBuff()) / 10000.0f);
}

void AICharacterBase::TargetReachedCallback() {
    if (mMoveEndCallback)
        mMoveEndCallback();
}

// Acts for building types only. PreDie schedules it, so that the cells under a fallen building
// open up in the soldiers' map shortly after its death.
void AICharacterBase::UpdateAStarMap() {
    if (BattleUtil::IsBuildingType(m_character_type) && m_battle_scene_mgr)
        m_battle_scene_mgr->SetSoliderAStarMapWalkable(GetOccupiedGridList());
}

// Leaves m_attack_target itself in place; the caller must overwrite it afterwards, or a second
// call would release the same hold again.
void AICharacterBase::ReleaseTarget() {
    if (!m_attack_target)
        return;
    if (m_attack_target->m_attack_point_mgr)
        m_attack_target->m_attack_point_mgr->ReleaseAttackPoint(m_attack_range);
    m_attack_target->RemoveWillAttackMeAI(Ref<AICharacterBase>(this));
}

// Setting the same target again keeps the attack slot and the reservation. For a different one,
// both releases must come before the assignment, because ReleaseTarget works on the target still
// stored. A null target simply lets go.
void AICharacterBase::SetAttackTarget(Ref<AICharacterBase> target) {
    if (target != m_attack_target) {
        FreeAttackPoint();
        ReleaseTarget();
    }
    m_attack_target = target;
}

// Leaving Idle resets the count that SearchTarget keeps, so each stay in Idle starts afresh. The
// epoch rises only on a real change; storing the same state again leaves caches built on it valid.
void AICharacterBase::SetCurState(EnumAICharacterState state) {
    if (m_cur_state == EnumAICharacterState::Idle && state != EnumAICharacterState::Idle)
        m_search_target_repeat_count = 0;
    if (m_cur_state != state)
        ++s_state_epoch;
    m_cur_state = state;
}

void AICharacterBase::Init() {
    m_current_hp = m_max_hp;
    m_attack_point_mgr = std::make_shared<AttackPointMgr>();
    m_attack_point_mgr->BattleMgr = m_battle_scene_mgr;
    m_attack_point_mgr->m_attached_ai = Ref<AICharacterBase>(this);
    m_cur_partol_point = 0;
    // Units with no move speed get neither seeker nor mover, so code that uses these two must test
    // them for null. The speed must be set before Init for a unit to be able to move.
    if (m_move_speed > 0) {
        const RTSBattleConfig& config = Config();
        m_seeker = GetNode()->GetOrAddComponent<pathfinding::Seeker>();
        // Tanks may also path through oil drum cells. Planes match neither branch and keep the
        // tags their seeker came with.
        if (BattleUtil::IsTank(m_character_type))
            m_seeker->m_traversable_tags = (1u << AStarMap::WalkableTag) | (1u << AStarMap::OilDrumTag);
        else if (m_character_type != EnumAICharacterType::Plane)
            m_seeker->m_traversable_tags = 1u << AStarMap::WalkableTag;
        m_seeker->m_raycast_smoothing = true;
        m_ai_path_custom = GetNode()->AddComponent<AILerpCustom>();
        AILerpCustom& mover = *m_ai_path_custom;
        const Ref<AICharacterBase> self(this);
        mover.accelerateTime = config.GetMoveAccelerationTime(m_character_type);
        mover.canSearch = false;
        // Both callbacks test the captured handle first, so a call that finds no unit does
        // nothing.
        mover.targetReachedCallback = [self] {
            if (self)
                self->TargetReachedCallback();
        };
        mover.accelerateStartCallback = [self] {
            if (self)
                self->OnAccelerateStart();
        };
        // Passes on the distance stored so far, which could not reach the mover before it existed.
        SetMoveDistance(m_move_to_dis);
        mover.SetCanMove(false);
        mover.maxSpeed = m_move_speed * AStarMap::GridUnit;
        mover.speed = m_move_speed * AStarMap::GridUnit;
        mover.rotationSpeed = config.GetMoveRotateSpeed(m_character_type);
        mover.rotateWhileMove = true;
        mover.maxSlowdownDistance = config.GetMaxSlowDownDistance(m_character_type);
        mover.slowdownPercentDistance = config.GetSlowDownPercentDistance(m_character_type);
    }
    InitGunMuzzle();
    InitHittedPoint();
    InitSignalPoint();
    m_shadow_trans = FindDescendant("Shadow", true);
    m_hand_trans = FindDescendant("hand", true);
    // The node stands in for missing parts, so later code can use these points without a null
    // test.
    if (!m_shadow_trans)
        m_shadow_trans = GetNode();
    if (!m_hand_trans)
        m_hand_trans = GetNode();
}

// Searches breadth first, so the match closest to the root wins. The unit's own node is not
// tested. With include_inactive off, an inactive node is skipped together with everything below
// it.
Ref<Node> AICharacterBase::FindDescendant(std::string_view name, bool include_inactive) const {
    std::vector<Ref<Node>> level = GetNode()->Children();
    while (!level.empty()) {
        std::vector<Ref<Node>> next;
        for (const Ref<Node>& node : level) {
            if (!include_inactive && !node->ActiveInHierarchy())
                continue;
            if (node->Name() == name)
                return node;
            for (const Ref<Node>& child : node->Children())
                next.push_back(child);
        }
        level = std::move(next);
    }
    return {};
}

// Inactive nodes are included, and the unit's own node is not tested. A match nested inside
// another match is left out.
std::vector<Ref<Node>> AICharacterBase::FindAllDescendants(std::string_view name) const {
    std::vector<Ref<Node>> found;
    auto walk = [&](auto&& self, const Ref<Node>& node) -> void {
        for (const Ref<Node>& child : node->Children()) {
            if (child->Name() == name)
                found.push_back(child);
            else
                self(self, child);
        }
    };
    walk(walk, GetNode());
    return found;
}

void AICharacterBase::InitGunMuzzle() {
    m_gun_muzzle = FindAllDescendants("Gun_muzzle");
    if (m_gun_muzzle.empty())
        m_gun_muzzle.push_back(GetNode());
}

void AICharacterBase::InitHittedPoint() {
    m_hitted_point = FindAllDescendants("Hitted_point");
    if (m_hitted_point.empty())
        m_hitted_point.push_back(GetNode());
}

// Unlike the muzzle and hit points, an inactive signal point is ignored and the unit's node is
// used instead.
void AICharacterBase::InitSignalPoint() {
    m_signal_point = FindDescendant("Signal_point", false);
    if (!m_signal_point)
        m_signal_point = GetNode();
}

// Squared distances are enough for a comparison and save the root. On a tie the earlier point
// wins. The result is null if no point in the list is still valid.
Ref<Node> AICharacterBase::FindNearestHittedPoint(Ref<Node> attacker) {
    Ref<Node> best;
    float best_distance = std::numeric_limits<float>::max();
    for (const Ref<Node>& point : m_hitted_point) {
        if (!point)
            continue;
        const float distance = BattleUtil::GetSqrDistance(attacker->Position(), point->Position());
        if (distance < best_distance) {
            best_distance = distance;
            best = point;
        }
    }
    return best;
}

void AICharacterBase::UnInit() {
    m_attack_point_mgr.reset();
}

void AICharacterBase::OnLateUpdate() {
    if (m_paused || !IsBattleRunning())
        return;
    LateUpdateAttackPoints();
}

// Damage counts even when no effect is shown: a human who already has a hit effect gets no second
// one. Health stops at 0, so 100 minus 130 gives 0. CheckDie comes last, after the effect and the
// blood bar.
void AICharacterBase::OnAttacked(int32_t damage, EnumAttackType attack_type, Ref<Node> hit_point, Vector3 local_offset,
                                 Ref<AICharacterBase> attacker) {
    if (IsInvincible)
        return;
    // Wide, so that a negative hit from a broken table cannot wrap.
    m_current_hp = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(m_current_hp) - damage, 0, std::numeric_limits<int32_t>::max()));
    const bool busy_human = BattleUtil::IsHuman(*this) && FindHasOnAttackedEffect();
    if (attack_type != EnumAttackType::None && !busy_human) {
        // Effect names are built from the lower-case attack type name and the number of
        // m_onattack_type, so renaming or renumbering either enum changes which effect is
        // requested.
        const std::string name = "onattacked_" + ToLower(EnumName(attack_type)) + "_" +
                                 std::to_string(static_cast<int32_t>(m_onattack_type));
        RequestEffect(name, hit_point ? hit_point : GetNode(), true,
                      RTSEffectMgr::EffectCallback([local_offset](Ref<Node> effect) {
                          if (effect)
                              effect->SetLocalPosition(local_offset);
                      }));
    }
    ShowBloodBar();
    CheckDie(attacker);
}

// Health rises to the maximum at most: 90 of 100 healed by 30 gives 100. The effect is throttled
// apart from the healing. With onheal_times at 3, the first heal shows it, the next three only
// count down, and the fifth may show it again.
void AICharacterBase::OnHeal(int32_t value) {
    // Summed wide: a large heal stops at the maximum instead of wrapping below zero.
    const int64_t sum = std::min<int64_t>(m_max_hp, static_cast<int64_t>(m_current_hp) + value);
    const auto healed = static_cast<int32_t>(std::max<int64_t>(sum, std::numeric_limits<int32_t>::min()));
    if (m_current_hp < m_max_hp) {
        // Stays set through throttled heals, so a gain made while counting down still gets its
        // effect later, even if health is full by then.
        need_show_healed_eff = true;
        m_current_hp = healed;
        ShowBloodBar();
    } else {
        // Health above the maximum is brought down to it here, without showing the blood bar.
        m_current_hp = healed;
    }
    if (m_onheal_times > 0) {
        --m_onheal_times;
        return;
    }
    if (need_show_healed_eff) {
        RequestEffect("onheal", GetNode(), true);
        need_show_healed_eff = false;
    }
    m_onheal_times = Config().onheal_times;
}

// The IsDead test makes a death happen once, so further hits on a dead unit pay no second bonus.
// Die is stored before PreDie runs, so whatever PreDie calls already sees the unit as dead. In
// between, the unit lets go of its target and clears the slots around itself.
void AICharacterBase::CheckDie(Ref<AICharacterBase> attacker) {
    if (m_current_hp >= 1 || IsDead())
        return;
    PreForceChangeState();
    SetCurState(EnumAICharacterState::Die);
    SetAttackTarget({});
    ClearAllAttackPoint();
    PreDie(attacker);
}

void AICharacterBase::ClearAllAttackPoint() {
    if (m_attack_point_mgr)
        m_attack_point_mgr->ClearAllAttackPoint();
}

// A unit in range still moves if it stands on a cell it may not occupy. Without a move position it
// stays in Idle, since there is nowhere to go.
bool AICharacterBase::JudgeIdleToMove() {
    if (HasAttackTarget() && (!TargetInRange() || !IsCenterGridWalkable()) && HasForceMoveTarget()) {
        SetCurState(EnumAICharacterState::Move);
        return true;
    }
    return false;
}

// Does not look at the cell underfoot, as JudgeMoveToAttack does. JudgeIdleToMove must be asked
// first if a badly placed unit should move before it attacks.
bool AICharacterBase::JudgeIdleToAttack() {
    if (HasAttackTarget() && TargetInRange()) {
        SetCurState(EnumAICharacterState::Attack);
        return true;
    }
    return false;
}

// Only defenders without a target patrol. The position is written directly, without
// OnMoveToPosChange, because PrePatrol starts the movement.
bool AICharacterBase::JudgeIdleToPatrol() {
    if (!m_is_attacker && !m_attack_target && !m_partol_points.empty()) {
        SetCurState(EnumAICharacterState::Patrol);
        m_cur_partol_point = 0;
        m_move_to_pos = AStarMap::GetPositionByGrid(m_partol_points[0]);
        return true;
    }
    return false;
}

// Movement ends when a nearer target turns up, or when there is neither a target in range nor a
// position to go to. A target in range alone does not end it here; that case belongs to
// JudgeMoveToAttack.
bool AICharacterBase::JudgeMoveToIdle() {
    if (IsHaveMoreNearTargetInMoveState() || !((HasAttackTarget() && TargetInRange()) || HasForceMoveTarget())) {
        SetCurState(EnumAICharacterState::Idle);
        return true;
    }
    return false;
}

bool AICharacterBase::JudgeMoveToAttack() {
    if (HasAttackTarget() && TargetInRange() && IsCenterGridWalkable()) {
        SetCurState(EnumAICharacterState::Attack);
        return true;
    }
    return false;
}

// A running attack animation keeps the unit in Attack even if its target is gone or out of range.
// An unwalkable cell overrides this: the target is dropped and the unit goes to Idle so that it
// can look again.
bool AICharacterBase::JudgeAttackToIdle() {
    const bool keep =
        (!IsHaveMoreNearTargetInAttackState() && HasAttackTarget() && TargetInRange()) || m_is_during_attack_anim;
    if (keep) {
        if (IsCenterGridWalkable())
            return false;
        SetAttackTarget({});
    }
    SetCurState(EnumAICharacterState::Idle);
    return true;
}

// Goes to Idle and not straight to Attack, so that the Idle judges choose between moving and
// attacking.
bool AICharacterBase::JudgePartolToIdle() {
    SearchTarget();
    if (m_attack_target) {
        SetCurState(EnumAICharacterState::Idle);
        return true;
    }
    return false;
}

// Whatever FindTarget returns counts as nearer if it differs from the held target; no distance is
// compared here. The found unit is not adopted: the held one is dropped, and a later SearchTarget
// picks anew.
bool AICharacterBase::IsNearerTargetFound() {
    // Without a held target there is nothing to be nearer than.
    if (!m_attack_target)
        return false;
    const Ref<AICharacterBase> found = FindTarget();
    if (!found || found == m_attack_target)
        return false;
    SetAttackTarget({});
    return true;
}

bool AICharacterBase::IsHaveMoreNearTargetInMoveState() {
    if (m_cur_state != EnumAICharacterState::Move || IsInSignal || m_is_taunted)
        return false;
    // Limits the costly search to some frames: an interval of 10 searches on frames 10, 20 and so
    // on. Zero or less turns it off, which also keeps the modulo from dividing by zero.
    const int32_t interval = Config().search_target_frame_interval;
    if (interval <= 0 || engine::Time::FrameCount() % interval != 0)
        return false;
    if (!IsNearerTargetFound())
        return false;
    m_not_play_idle_action_trigger = true;
    return true;
}

// Clearing the flag allows one search each time it is set. A unit in a signal or under a taunt
// returns earlier and keeps the flag.
bool AICharacterBase::IsHaveMoreNearTargetInAttackState() {
    if (!IsEnterAttackLargeInterval() || IsInSignal || m_is_taunted)
        return false;
    m_enter_attack_big_interval = false;
    return IsNearerTargetFound();
}

Ref<AICharacterBase> AICharacterBase::FindTarget() {
    return m_battle_scene_mgr ? m_battle_scene_mgr->FindTarget(Ref<AICharacterBase>(this)) : Ref<AICharacterBase>{};
}

void AICharacterBase::PrePatrol() {
    SetCurState(EnumAICharacterState::Patrol);
    SetMoveDistance(0);
    Move([this] { DefaultMoveEndCallback(); });
}

void AICharacterBase::PreRetreat() {
    Move([this] { DefaultMoveEndCallback(); });
}

// The base ignores its argument. The map update is delayed, while the hiding in Die happens at
// once. Bonus points are paid only for a positive bonus and with a manager present.
void AICharacterBase::PreDie(Ref<AICharacterBase>) {
    if (m_is_attacker && m_battle_scene_mgr)
        m_battle_scene_mgr->UpdateAttackerAliveNum(Ref<AICharacterBase>(this));
    if (m_bonus > 0 && m_battle_scene_mgr) {
        m_battle_scene_mgr->AddCommandPoint(m_bonus, GetNode());
        ShowCommandNum();
    }
    ReleaseBloodBar(true);
    Invoke("UpdateAStarMap", DelayUpdateAStarMap, [this] { UpdateAStarMap(); });
    FreeAttackPoint();
    Die();
    if (BattleUtil::IsBuildingType(m_character_type))
        RTSBattleSoundMgr::PlayBuildingDieSound(GameBuildingId);
}

// With a target held, a call only counts. Four calls are tolerated, the fifth drops the target
// without searching, and the sixth searches again. This frees a unit stuck in Idle with a target
// it can neither reach nor attack.
void AICharacterBase::SearchTarget() {
    if (m_attack_target) {
        if (++m_search_target_repeat_count > kMaxRepeatedSearches) {
            SetAttackTarget({});
            m_search_target_repeat_count = 0;
        }
        return;
    }
    const Ref<AICharacterBase> target = FindTarget();
    SetAttackTarget(target);
    if (!target || !m_is_attacker || !m_battle_scene_mgr)
        return;
    // Rockets share the infantry entry. The set belongs to the scene manager, so the effect plays
    // once per kind for all attackers together, not once per unit.
    EnumAICharacterType kind = m_character_type;
    if (kind == EnumAICharacterType::Rocket)
        kind = EnumAICharacterType::Solider;
    if (m_battle_scene_mgr->m_selected_target_ai_type_set.insert(kind).second)
        BattleUtil::NotifyPlayFirstSelectTargetEffect(target->GetNode());
}

// Height is ignored, so units turn only about the upright. A target straight above or below leaves
// no direction to look in, hence the early return.
void AICharacterBase::Rotate(Vector3 target_position) {
    const Vector3 direction = BattleUtil::IgnoreY(target_position - GetNode()->Position());
    if (glm::dot(direction, direction) <= 0)
        return;
    const Quaternion look = LookRotation(direction, GetNode()->Up());
    GetNode()->SetRotation(Lerp(GetNode()->Rotation(), look, kRotateBlend));
}

// Hides the direct children, and with them all below, but leaves the unit's own node active.
void AICharacterBase::Die() {
    for (const Ref<Node>& child : GetNode()->Children())
        child->SetActive(false);
}

// Does nothing until RetreatSuccess is set; then it switches off the whole node, unlike Die. The
// ActiveSelf test makes repeated calls harmless.
void AICharacterBase::Retreat() {
    if (RetreatSuccess && GetNode()->ActiveSelf())
        GetNode()->SetActive(false);
}

bool AICharacterBase::IsEnterAttackLargeInterval() const {
    return m_cur_state == EnumAICharacterState::Attack && m_enter_attack_big_interval;
}

float AICharacterBase::ClipLength(const Ref<engine::Animator>& animator, std::string_view clip_name) {
    if (!animator || !animator->Controller())
        return 0;
    float length = 0;
    for (const Ref<engine::AnimationClip>& clip : animator->Controller()->Clips())
        if (clip && clip->Name() == clip_name)
            length = clip->m_length;
    return length;
}

}  // namespace kavo::battle
