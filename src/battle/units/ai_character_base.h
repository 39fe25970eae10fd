#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "battle/movement/astar_map.h"
#include "battle/units/ai_enums.h"
#include "platform/engine/component.h"
#include "platform/engine/fwd.h"

namespace kavo::pathfinding {
class Seeker;
struct Path;
}  // namespace kavo::pathfinding

namespace kavo::battle {

class AICharacterBase;
class AILerpCustom;
class AttackPoint;
class AttackPointMgr;
class BattleSceneMgr;
class BloodBar;
struct RTSBattleConfig;

using AIList = std::vector<Ref<AICharacterBase>>;

/// What the controller knows of a unit beyond the base's stats when it creates one; each kind takes what it uses.
struct UnitKindSetup {
    /// The commander id of a troop.
    int32_t m_troop_id = 0;
    /// Where infantry gathers.
    Vector3 m_meeting_point{0};
    bool m_attack_ignore_wall = false;
    bool m_bullet_need_curve = false;
    /// The building id of a tower, building or bush.
    int32_t m_kind_type = 0;
    bool m_is_main_base = false;
};

/// The common base of everything that fights in the island battle: troops, towers, buildings, walls, oil drums,
/// bushes and land mines. The controller fills the stats through the setters, then calls `Init`; from then on each
/// kind's per-frame step drives the state machine through the hooks below (`Judge<from>To<to>` decides and stores a
/// new state, `Pre<state>` enters it, `Post<state>` leaves it, `PreForceChangeState` cleans up before an imposed
/// change). Rates and coefficients are in 1/10000, ranges and sizes in cells.
class AICharacterBase : public engine::Component {
public:
    static constexpr float DelayLoadRuin = 1.0f / 30;
    static constexpr float DelayLoadExplode = 2.0f / 30;
    static constexpr float DelayUpdateAStarMap = 0.1f;
    /// The value of a position field that holds no position.
    static inline const Vector3 InvalidPos{1000, 1000, 1000};
    static inline const std::string RTSBattleEffectPath = "UI/Scene/RTSBattle/effects/";

    AICharacterBase();

    // Set-up by the controller, before `Init`.
    void SetBattleSceneMgr(Ref<BattleSceneMgr> mgr) { m_battle_scene_mgr = mgr; }
    void SetAStarMap(std::shared_ptr<AStarMap> map) { m_astar_map = std::move(map); }
    void SetID(int32_t id) { m_id = id; }
    int32_t GetID() const { return m_id; }
    void SetCharacterType(EnumAICharacterType type) {
        m_character_type = type;
        ++s_state_epoch;
    }
    EnumAICharacterType GetCharacterType() const { return m_character_type; }
    void SetIsAttacker(bool attacker) { m_is_attacker = attacker; }
    bool IsAttacker() const { return m_is_attacker; }
    void SetMaxHP(int32_t hp) { m_max_hp = hp; }
    int32_t GetMaxHP() const { return m_max_hp; }
    void TestSetCurHP(int32_t hp) { m_current_hp = hp; }
    int32_t GetCurrentHP() const { return m_current_hp; }
    void SetAtk(int32_t atk) { m_atk = atk; }
    int32_t GetAtk() const { return m_atk; }
    void SetDef(int32_t def) { m_def = def; }
    int32_t GetDef() const { return m_def; }
    void SetAttackInterval(float interval) { m_attack_interval = interval; }
    void SetAttackContinueInterval(float interval) { m_attack_continue_interval = interval; }
    void SetAttackContinueTimes(int32_t times) { m_attack_continue_times = times; }
    void SetAttackRange(int32_t range) { m_attack_range = range; }
    int32_t GetAttackRange() const { return m_attack_range; }
    void SetDamageType(EnumDamageType type) { m_damage_type = type; }
    void SetScopeDamageRange(int32_t range) { m_scope_damage_range = range; }
    void SetCanBeAttackedTarget(bool can) { m_can_be_attacked_target = can; }
    bool CanBeAttackedTarget() const { return m_can_be_attacked_target; }
    /// Stores 1 whatever it is given.
    void SetAttackPointSparse(float) { m_attack_point_sparse = 1.0f; }
    /// Stores 10 whatever it is given.
    void SetSearchRange(int32_t) { m_search_range = 10; }
    void SetWidth(int32_t width) {
        m_width = width;
        ++s_state_epoch;
    }
    int32_t GetWidth() const { return m_width; }
    void SetHeight(int32_t height) {
        m_height = height;
        ++s_state_epoch;
    }
    int32_t GetHeight() const { return m_height; }
    void SetBonus(int32_t bonus) { m_bonus = bonus; }
    void SetTroopCounter(std::vector<int32_t> counter) { m_troop_counter = std::move(counter); }
    void SetBuildingCounter(std::vector<int32_t> counter) { m_building_counter = std::move(counter); }
    void SetOnattackedType(EnumOnattackType type) { m_onattack_type = type; }
    void SetExplodeType(int32_t type) { m_explode_type = type; }
    void SetMoveSpeed(float speed) { m_move_speed = speed; }
    float GetMoveSpeed() const { return m_move_speed; }
    void SetWalkSpeed(float speed) { m_walk_speed = speed; }
    void SetAttackFlyTime(float time) { m_attack_fly_time = time; }
    void SetAttackDelayTime(float time) { m_attack_delay_time = time; }
    void SetCommanderType(EnumCommanderType type) { m_commander_type = type; }
    void SetPartolList(std::vector<GridPtr> points) { m_partol_points = std::move(points); }
    void SetRetreatLocation(Vector3 location) { m_retreat_location = location; }
    Vector3 GetRetreatLocation() const { return m_retreat_location; }

    // Orders.
    void SetMoveToPos(Vector3 position);
    /// Stores max(distance, 0.2) and hands it to the mover.
    void SetMoveDistance(float distance);
    EnumAICharacterState GetCurState() const { return m_cur_state; }
    void Taunted(Ref<AICharacterBase> taunter);
    void CancelTaunted(Ref<AICharacterBase> taunter);
    void DefaultMoveEndCallback();

    // Queries.
    bool HasAttackTarget();
    bool TargetInRange() const;
    bool HasForceMoveTarget() const;
    bool IsWalkable(const GridPtr& grid) const;
    bool HasAttackPoint(Ref<AICharacterBase> attacker) const;
    Ref<AICharacterBase> GetAttackTarget() const { return m_attack_target; }
    bool IsDead() const { return m_cur_state == EnumAICharacterState::Die; }
    /// Changes whenever the state, kind or footprint size of any unit may have changed, and only counts up: a cache
    /// of what these give for many units holds while it has one value. The setters keep it.
    static uint64_t StateEpoch() { return s_state_epoch; }
    /// The mask of path tags that this unit may enter: its seeker's, or walkable cells only without one.
    uint32_t TraversableTags() const;
    /// Whether the cell under the unit is one that it may stand on; a unit without a mover always stands well.
    bool IsCenterGridWalkable() const;

    // The footprint: m_width cells along x and m_height along z, centred on the node. Right is the low-x side,
    // top the low-z side. Cells off the field are null.
    GridPtr GetCenterGrid() const;
    GridPtr GetTopRightGrid() const;
    GridPtr GetBottomRightGrid() const;
    GridPtr GetTopLeftGrid() const;
    GridPtr GetBottomLeftGrid() const;
    Vector3 GetTopLeftPosition() const;
    Vector3 GetTopRightPosition() const;
    Vector3 GetBottomLeftPosition() const;
    Vector3 GetBottomRightPosition() const;
    /// One turn round the perimeter from the top-right cell.
    std::vector<GridPtr> GetOuterGridList() const;
    std::vector<GridPtr> GetOccupiedGridList() const;

    // Attack slots, seen from the attacker.
    void FreeAttackPoint();
    void SetOccupiedAttackPoint(std::shared_ptr<AttackPoint> slot);
    Vector3 RandomAttackPointPosition(const AttackPoint& slot) const;
    // Attack slots, seen from the target.
    void AddWillAttackMeAI(Ref<AICharacterBase> attacker);
    void RemoveWillAttackMeAI(Ref<AICharacterBase> attacker);
    bool IsNeedReGenerateAttackPoint(int32_t range) const;
    void AssignAttackPoint(const AIList& attackers);
    static int32_t SortByDistanceFromComparePoint(const Ref<AICharacterBase>& a, const Ref<AICharacterBase>& b);
    void ClearAllAttackPoint();

    // Hit points.
    /// A random local offset round a hit point, `hitted_point_offset_limit`[index] at most along x and y.
    Vector3 GetRandomHittedPointPosition(int32_t index) const;
    bool FindHasOnAttackedEffect() const;

    // Combat.
    int32_t DamageCalculation(Ref<AICharacterBase> target);
    /// The damage that `actor` deals to `target`, by the actor's attack and counter lists.
    static int32_t DamageCalculation(Ref<AICharacterBase> actor, Ref<AICharacterBase> target);
    float GetCounterCoefficient(Ref<AICharacterBase> attacker, Ref<AICharacterBase> target) const;
    float TotalAttackInterval() const;
    float TotalAttackContinueInterval() const;

    // Mover callbacks.
    void TargetReachedCallback();
    void UpdateAStarMap();

    // The hooks, in the order of the unit's table.
    virtual int32_t AttackSpeedBuff() const { return m_attack_speed_buff; }
    virtual void SetAttackSpeedBuff(int32_t buff) { m_attack_speed_buff = buff; }
    virtual void SetAttackTarget(Ref<AICharacterBase> target);
    virtual void SetCurState(EnumAICharacterState state);
    virtual void Init();
    virtual void InitGunMuzzle();
    virtual void InitHittedPoint();
    virtual void InitSignalPoint();
    virtual Ref<Node> FindNearestHittedPoint(Ref<Node> attacker);
    virtual void UnInit();
    void OnLateUpdate() override;
    virtual void OnAttacked(int32_t damage, EnumAttackType attack_type, Ref<Node> hit_point, Vector3 local_offset,
                            Ref<AICharacterBase> attacker);
    virtual void OnPaused() { m_paused = true; }
    virtual void OnResume() { m_paused = false; }
    virtual void OnHeal(int32_t value);
    virtual void CheckDie(Ref<AICharacterBase> attacker);
    virtual bool JudgeIdleToMove();
    virtual bool JudgeIdleToAttack();
    virtual bool JudgeIdleToPatrol();
    virtual bool JudgeMoveToIdle();
    virtual bool JudgeMoveToAttack();
    virtual bool JudgeAttackToIdle();
    virtual bool JudgePartolToIdle();
    virtual bool IsHaveMoreNearTargetInMoveState();
    virtual bool IsHaveMoreNearTargetInAttackState();
    virtual Ref<AICharacterBase> FindTarget();
    virtual void PreIdle() {}
    virtual void PreMove() {}
    virtual void PreAttack() {}
    virtual void PrePatrol();
    virtual void PreRetreat();
    virtual void PreDie(Ref<AICharacterBase> attacker);
    virtual void PreWin() {}
    virtual void PreStop() {}
    virtual void PreForceChangeState() {}
    virtual void SearchTarget();
    virtual void MoveToPos() {}
    virtual void Patrol() {}
    virtual void AttackTarget() {}
    virtual void Rotate(Vector3 target_position);
    virtual void Die();
    virtual void Retreat();
    virtual void Win() {}
    virtual void PostIdle() {}
    virtual void PostMove() {}
    virtual void PostAttack() {}
    virtual void PostPatrol() {}
    virtual void PostRetreat() { StopMove(); }
    virtual void PostAttackerStop() {}
    virtual void OnAccelerateStart() {}
    virtual void ShowBloodBar() {}
    virtual void PlayAttackAnimation() {}
    virtual void Move(std::function<void()> /*end_callback*/) {}
    virtual void StopMove() {}
    virtual void PathCompleteCallback(const std::vector<Vector3>& /*path*/) {}
    virtual Color GetBulletTailColor(Ref<Node> projectile);
    virtual void ResetBulletTailColor(Ref<Node> projectile, Color color);
    virtual void TweenAlphaBulletTail(Ref<Node> projectile, float alpha, float duration, float delay);
    virtual bool IsEnterAttackLargeInterval() const;

    // What the controller asks of particular kinds; the base does nothing.
    virtual void ApplyKindSetup(const UnitKindSetup& /*setup*/) {}
    /// The commander id of a troop; -1 for other kinds.
    virtual int32_t TroopId() const { return -1; }
    virtual bool IsMainBase() const { return false; }
    /// A troop starts its per-frame step.
    virtual void StartUpdate() {}
    virtual void ResetClickColliderScale() {}
    virtual void GeneralTower3Open(float /*speed*/) {}
    virtual void GeneralTower3Close(float /*speed*/) {}
    /// A warehouse building stops dropping.
    virtual void WarehhouseStopDrop() {}
    virtual bool IsWarehouse() const { return false; }
    /// A bush shakes away from the location.
    virtual void ExplodeShake(Vector3 /*location*/, float /*duration*/) {}

    bool RetreatSuccess = false;
    int32_t GameBuildingId = 0;
    bool IsInSignal = false;
    bool IsInvincible = false;
    Ref<BattleSceneMgr> m_battle_scene_mgr;
    std::shared_ptr<AStarMap> m_astar_map;
    std::shared_ptr<AttackPointMgr> m_attack_point_mgr;
    Ref<AICharacterBase> m_attack_target;
    bool m_is_attacker = false;
    std::vector<GridPtr> m_partol_points;
    int32_t m_cur_partol_point = 0;
    // The kind, state and footprint size change through their setters, which keep `StateEpoch`.
    EnumAICharacterType m_character_type = EnumAICharacterType::Solider;
    Vector3 m_retreat_location{0};
    Vector3 m_move_to_pos = InvalidPos;
    float m_move_to_dis = 0.2f;
    std::shared_ptr<AttackPoint> m_occupied_attack_point;
    EnumAICharacterState m_cur_state = EnumAICharacterState::Idle;
    std::vector<Ref<Node>> m_gun_muzzle;
    std::vector<Ref<Node>> m_hitted_point;
    Ref<Node> m_signal_point;
    int32_t m_onheal_times = 0;
    Ref<Node> m_wait_attack_target_hitted_point;
    bool m_paused = false;
    bool m_enter_attack_big_interval = false;
    EnumCommanderType m_commander_type = EnumCommanderType::Fighter;
    float m_attack_delay_time = 0;
    int32_t m_id = 0;
    int32_t m_max_hp = 0;
    int32_t m_current_hp = 0;
    int32_t m_atk = 0;
    int32_t m_def = 0;
    int32_t m_bonus = 0;
    float m_attack_interval = 0;
    float m_attack_next_time = 0;
    int32_t m_attack_continue_times = 0;
    float m_attack_continue_interval = 0;
    int32_t m_cur_attack_times = 0;
    float m_move_speed = 0;
    float m_walk_speed = 0;
    int32_t m_attack_range = 0;
    float m_attack_fly_time = 0;
    EnumDamageType m_damage_type = EnumDamageType::Single;
    int32_t m_scope_damage_range = 0;
    EnumOnattackType m_onattack_type = EnumOnattackType::Metal;
    int32_t m_explode_type = 0;
    bool m_can_be_attacked_target = false;
    int32_t m_width = 0;
    int32_t m_height = 0;
    float m_attack_point_sparse = 1.0f;
    float m_distance_from_compare_point = 0;
    Ref<AILerpCustom> m_ai_path_custom;
    Ref<pathfinding::Seeker> m_seeker;
    std::vector<int32_t> m_troop_counter;
    std::vector<int32_t> m_building_counter;
    bool m_reached_gather_point = false;
    std::function<void()> mMoveEndCallback;
    float SkillDamageReduction = 0;
    EnumSoliderTinyAdjustPos m_solider_tiny_adjust_pos = EnumSoliderTinyAdjustPos::NonAdjust;
    int32_t m_hitted_point_range = 0;
    int32_t m_level = 0;
    OrderedMap<int32_t, AIList> m_will_attack_me_ai_dic_cur_frame;
    bool m_not_play_idle_action_trigger = false;
    Ref<BloodBar> m_blood_bar;
    bool need_show_healed_eff = false;
    int32_t m_taunted_id = -1;
    bool m_is_taunted = false;
    Ref<Node> m_shadow_trans;
    Ref<Node> m_hand_trans;
    Ref<Node> m_stomach_trans;
    int32_t m_attack_speed_buff = 0;
    Ref<Node> m_attack_effect_point;
    Ref<Node> m_attack_hit_effect_point;
    bool m_can_update = false;
    bool m_is_during_attack_anim = false;
    float AttackRangeOffset = 1.7f;
    float m_last_check_time = 0;
    int32_t m_search_target_repeat_count = 0;
    Ref<Node> m_taunted_effect;
    int32_t m_search_range = 10;

protected:
    static inline uint64_t s_state_epoch = 0;
    /// Applies a changed move position: a unit in `Move` moves again.
    void OnMoveToPosChange();
    /// The controller's tuning record, or the defaults without one.
    const RTSBattleConfig& Config() const;
    /// Stops holding the target: its reservation of this unit's range and its will-attack-me entry go.
    void ReleaseTarget();
    /// The attack-slot upkeep that every unit runs after the frame's steps.
    void LateUpdateAttackPoints();
    bool IsBattleRunning() const;
    /// The first descendant of that name, level by level.
    Ref<Node> FindDescendant(std::string_view name, bool include_inactive) const;
    /// Every descendant of that name, depth first, not looking inside a match.
    std::vector<Ref<Node>> FindAllDescendants(std::string_view name) const;
    /// A held target that a fresh search would replace is dropped.
    bool IsNearerTargetFound();
    /// Gives the health bar back to its pool.
    void ReleaseBloodBar(bool forget);
    /// The floating number of the command points that this unit's death yields.
    void ShowCommandNum();
    /// The length of the last clip of that name in the animator's controller; 0 without one.
    static float ClipLength(const Ref<engine::Animator>& animator, std::string_view clip_name);
};

}  // namespace kavo::battle
