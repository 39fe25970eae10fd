/*
 * Deals area damage to the defenders, for the cannon barrage and for the guided missile. Both end
 * in Strike, which walks the defender lists and takes each hit's damage from CalDamage. The cannon
 * strikes on a timer set by its effect, while the missile registers a listener, asks the scripts
 * to open the aiming screen and strikes when the fire message brings a target. InitStrike must run
 * before the skill begins, because missing coefficients count as zero damage.
 */
#include "battle/skills/ai_skill_strike.h"

#include "base/arithmetic.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/units/ai_character_base.h"
#include "core/bus/msg_manager.h"
#include "platform/engine/node.h"
#include "platform/engine/record.h"
#include "ui/controls/effects/particle_scale.h"

namespace kavo::battle {
namespace {

constexpr int32_t kShakeVibrato = 20;
constexpr float kShakeDuration = 1;
// The listener is added and removed under this same key; the two calls must keep agreeing or the
// listener would stay behind.
constexpr std::string_view kFireKey = "RTSBattle:action_hellfire_missile_fire";

}  // namespace

void AISkillStrike::InitStrike(Ref<BattleSceneMgr> mgr, GridPtr grid_location, int32_t range, float duration,
                               float rate, EnumAISkillType type, std::vector<float> coefficients, int32_t value,
                               float scale, int32_t associate_skill_value, float associate_skill_rate) {
    Init(mgr, std::move(grid_location), range, duration, rate, type, value, scale, associate_skill_value,
         associate_skill_rate);
    m_coefficient = std::move(coefficients);
}

int32_t AISkillStrike::CalDamage(EnumAICharacterType type, const AICharacterBase& unit) const {
    // A list that is too short gives 0 for the missing entries instead of reading past its end.
    auto coefficient = [this](size_t index) { return index < m_coefficient.size() ? m_coefficient[index] : 0.0f; };
    const float value = static_cast<float>(m_value);
    switch (type) {
        case EnumAICharacterType::Solider:
            return Truncate(coefficient(0) * value);
        case EnumAICharacterType::Tank:
        case EnumAICharacterType::ArmoredVehicle:
            return Truncate(coefficient(1) * value);
        case EnumAICharacterType::Plane:
            return Truncate(coefficient(2) * value);
        case EnumAICharacterType::Rocket:
            return Truncate(coefficient(3) * value);
        case EnumAICharacterType::Tower:
        case EnumAICharacterType::Building:
        case EnumAICharacterType::Wall:
            // Structures share the fifth coefficient and take off their own reduction: value 100,
            // coefficient 2 and reduction 0.25 give 150. A reduction above 1 would turn the result
            // negative, so it is held at 0.
            return std::max(0, Truncate(coefficient(4) * value * (1 - unit.SkillDamageReduction)));
        default:
            return 0;
    }
}

void AISkillStrike::Strike(Vector3 point) {
    BattleUtil::ShakeCamera(BattleUtil::CameraShakeDefaultStrength, kShakeVibrato, kShakeDuration);
    // The local reference keeps the lists reachable through the later loops even if a hit ends
    // this skill and UnInit clears m_battle_mgr.
    const Ref<BattleSceneMgr> mgr = m_battle_mgr;
    if (!mgr)
        return;
    mgr->NotifyTreeShake(point, mgr->BattleConfig ? mgr->BattleConfig->tree_shake_time : 0.0f);
    const float range = static_cast<float>(m_range);
    auto hits = [&](const Ref<AICharacterBase>& unit) {
        return unit && BattleUtil::IsCircleIntersectRect(point, range, *unit);
    };
    auto hurt = [&](const Ref<AICharacterBase>& unit, EnumAICharacterType as) {
        // The point of impact on the unit is chosen from the skill's node, not from the strike
        // point.
        unit->OnAttacked(CalDamage(as, *unit), EnumAttackType::None, unit->FindNearestHittedPoint(GetNode()),
                         Vector3(0), {});
    };
    // Towers, walls and buildings are charged by the list they stand in, whereas troops are
    // charged by their own type, which selects among the first four coefficients.
    for (const Ref<AICharacterBase>& tower : AIList(mgr->m_defender_tower_list))
        if (hits(tower))
            hurt(tower, EnumAICharacterType::Tower);
    // A troop that is hit also shows an effect named after its type number, placed at its shadow
    // if it has one.
    for (const Ref<AICharacterBase>& troop : AIList(mgr->m_defender_troop_list)) {
        if (!hits(troop))
            continue;
        hurt(troop, troop->GetCharacterType());
        ShowEffect("bomb_decrease_troop_damage_" + std::to_string(static_cast<int32_t>(troop->GetCharacterType())),
                   troop->m_shadow_trans ? troop->m_shadow_trans : troop->GetNode());
    }
    for (const Ref<AICharacterBase>& wall : AIList(mgr->m_defender_wall_list))
        if (hits(wall))
            hurt(wall, EnumAICharacterType::Wall);
    for (const Ref<AICharacterBase>& building : AIList(mgr->m_defender_building_list))
        if (hits(building))
            hurt(building, EnumAICharacterType::Building);
    for (const Ref<AICharacterBase>& mine : AIList(mgr->m_defender_landmine_list)) {
        // A mine that has gone off already pays nothing a second time.
        if (!hits(mine) || mine->IsDead())
            continue;
        // Mines take no damage; a hit puts them straight into the dying state.
        mine->SetCurState(EnumAICharacterState::Die);
        mine->PreDie({});
    }
}

void AISkillCannon::StartEffect() {
    LoadEffect(GetNode());
    // The scale is applied only if the effect has already arrived when LoadEffect returns.
    if (m_effect) {
        ScaleParticles::AddScaleParticleComp(m_effect);
        m_effect->GetComponent<ScaleParticles>()->ScaleParticle(m_scale);
    }
    // Without its effect in the records the barrage still falls, at once, and lasts as its record says.
    const RTSEffectInfo* info = EffectInfo();
    // Begin sets the end timer after this, so the effect's length replaces the duration from the
    // parameters. With a delay of 1 and a length of 3, the strike falls at 1 and the skill ends at
    // 3.
    if (info)
        m_duration = info->Duration();
    Invoke("DoDamage", info ? info->Delay() : 0.0f, [this] { DoDamage(); });
}

void AISkillCannon::DoDamage() {
    Strike(LocationPosition());
}

// Leaves out the timers of the base class: the missile waits for its shot however long the aiming
// takes, and DoDamage sets the end.
void AISkillMissle::Begin() {
    if (m_battle_mgr)
        m_battle_mgr->IsHellFireMissleGoing = true;
    StartEffect();
}

void AISkillMissle::StartEffect() {
    // The delegate is kept in a field so that StopListening can remove this very listener. It is
    // registered before the screen opens, so that even an immediate shot is heard.
    m_fire_listener = Delegate<void(Params)>(Ref<AISkillMissle>(this), &AISkillMissle::DoDamage);
    MsgManager::AddListener(std::string(kFireKey), m_fire_listener);
    const Vector3 at = GetNode()->Position();
    MsgManager::BroadcastToLua(
        "MissileControlMain:action_open",
        engine::PrintJson(Value(Params{{"x", Value(at.x)}, {"y", Value(at.y)}, {"z", Value(at.z)}})));
}

void AISkillMissle::DoDamage(Params param) {
    // A shot without a place to land is refused before it leaves anything behind.
    const Vector3 target = param.Get("target_position").To<Vector3>();
    const RTSEffectInfo* info = EffectInfo();
    const float duration = info ? info->Duration() : 0.0f;
    LoadEffect(GetNode());
    // The effect hangs under the skill node, which stands at the cast point, so it has to be moved
    // to where the shot lands.
    if (m_effect)
        m_effect->SetPosition(target);
    Strike(target);
    Invoke("EndSkill", duration, [this] { EndSkill(); });
}

// May be called twice: EndSkill gets here through OnEndSkill, and the destruction of the node
// again through OnDestroy. The second call finds the delegate empty.
void AISkillMissle::StopListening() {
    if (m_fire_listener)
        MsgManager::RemoveListener(std::string(kFireKey), m_fire_listener);
    m_fire_listener = {};
}

void AISkillMissle::OnEndSkill() {
    // The flag set in Begin is cleared here, while the controller is still known; UnInit drops it
    // right afterwards.
    if (m_battle_mgr)
        m_battle_mgr->IsHellFireMissleGoing = false;
    StopListening();
}

void AISkillMissle::OnDestroy() {
    // Tear-down destroys skills without ending them; a destroyed missile must not hear the next battle's shots.
    StopListening();
}

}  // namespace kavo::battle
