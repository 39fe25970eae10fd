/*
 * Makes bushes, trees, land mines and oil drums react to units and explosions. Each OnUpdate does
 * nothing while paused; in Idle it either acts on a target it already has or searches for one, so
 * a target found in one update is acted on in a later one at the earliest. A bush goes back to
 * Idle after its bump, while a mine or a drum sets Die and calls PreDie. Swaying runs beside these
 * states, from ExplodeShake until ShakeStep ends it.
 */
#include "battle/units/ai_character_field.h"

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_sound_mgr.h"
#include "battle/data/rts_effect_mgr.h"
#include "core/log/debuger.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/clock.h"
#include "platform/engine/curve.h"
#include "platform/engine/render/renderer.h"
#include "resources/facade/res_mgr_loaders.h"

namespace kavo::battle {

// Bushes and trees.

void AICharacterBush::ApplyKindSetup(const UnitKindSetup& setup) {
    SetType(static_cast<EnumAIBuildingType>(setup.m_kind_type));
    // Without a scene manager both curves stay empty, and ShakeStep then uses 0 for their values.
    if (m_battle_scene_mgr)
        SetCurve(m_battle_scene_mgr->m_tree_shake_vector, m_battle_scene_mgr->m_tree_shake_uspeed);
}

void AICharacterBush::SetCurve(std::shared_ptr<engine::Curve> vector, std::shared_ptr<engine::Curve> uspeed) {
    m_shake_vector = std::move(vector);
    m_shake_uspeed = std::move(uspeed);
}

void AICharacterBush::Init() {
    AICharacterBase::Init();
    m_animator_ctl = GetComponent<engine::Animator>();
    m_bump_animation_time = 1;
    m_tree_renderer = GetNode()->GetComponentInChildren<engine::Renderer>(engine::Search::WithInactive);
    m_tree_shake_curve_y_ratio = Config().tree_shake_curve_y_ratio;
}

void AICharacterBush::OnUpdate() {
    if (m_paused)
        return;
    // Types that are not bushes skip the bump states and go straight to the sway below.
    if (BattleUtil::IsBush(static_cast<int32_t>(m_type))) {
        if (m_cur_state == EnumAICharacterState::Attack) {
            if (!JudgeAttackToIdle())
                AttackTarget();
        } else if (m_cur_state == EnumAICharacterState::Idle) {
            if (JudgeIdleToAttack()) {
                PreAttack();
                // Drops the target as soon as the bump starts. If it were kept, the bush would
                // bump again on returning to Idle even after the unit had left.
                PostIdle();
            } else if (engine::Time::FrameCount() % SearchFrameInterval == 0) {
                // Runs on frames 5, 10, 15 and so on. The frame count is global, so all idle
                // bushes without a target search on the same frames.
                SearchTarget();
            }
        }
    }
    if (m_in_shake)
        ShakeStep();
}

void AICharacterBush::SearchTarget() {
    SetAttackTarget(m_battle_scene_mgr ? m_battle_scene_mgr->FindBushTarget(Ref<AICharacterBase>(this))
                                       : Ref<AICharacterBase>{});
}

bool AICharacterBush::JudgeIdleToAttack() {
    if (!HasAttackTarget())
        return false;
    SetCurState(EnumAICharacterState::Attack);
    return true;
}

void AICharacterBush::PreAttack() {
    Debuger::LogError("Bush Bump");
    if (m_animator_ctl)
        m_animator_ctl->Play(AnimationBump);
    m_attack_begin_time = engine::Time::GameTime();
}

bool AICharacterBush::JudgeAttackToIdle() {
    // The bump lasts a fixed m_bump_animation_time from the moment PreAttack noted; at exactly
    // that time it is still running.
    if (engine::Time::GameTime() - m_attack_begin_time <= m_bump_animation_time)
        return false;
    SetCurState(EnumAICharacterState::Idle);
    return true;
}

void AICharacterBush::ExplodeShake(Vector3 location, float duration) {
    // A second explosion neither restarts nor redirects a sway in progress.
    if (m_in_shake)
        return;
    // The circle only has to touch the plant's rectangle; its centre may lie out of range.
    if (!BattleUtil::IsCircleIntersectRect(location, static_cast<float>(Config().tree_shake_range), *this))
        return;
    m_dir = BattleUtil::GetDiretion(location, GetNode()->Position());
    m_shake_time = duration;
    m_shake_start_time = engine::Time::GameTime();
    m_in_shake = true;
    // Held at 0 during the sway; ShakeStep sets 0.5 when it ends.
    if (m_tree_renderer)
        if (const Ref<engine::Material> material = m_tree_renderer->GetMaterial())
            material->SetFloat("_V_speed", 0);
}

void AICharacterBush::ShakeStep() {
    const Ref<engine::Material> material = m_tree_renderer ? m_tree_renderer->GetMaterial() : Ref<engine::Material>{};
    const float t = engine::Time::GameTime() - m_shake_start_time;
    const bool over = t >= m_shake_time;
    // Progress along the curves runs from 0 to 1: 0.5 into a shake of 2 gives 0.25. It is pinned
    // to 1 once the time is up, and a duration of 0 goes straight to 1 without dividing.
    const float at = over || m_shake_time <= 0 ? 1.0f : t / m_shake_time;
    const float v = m_shake_vector ? m_shake_vector->Evaluate(at) : 0.0f;
    const float s = m_shake_uspeed ? m_shake_uspeed->Evaluate(at) : 0.0f;
    const float r = m_tree_shake_curve_y_ratio;
    // Left and Right move x, Up and Down move y scaled by the ratio. Before the last step, a curve
    // value of 0.5 with a ratio of 0.2 gives y = 0.1 for Up and -0.1 for Down.
    Vector4 sway(0);
    switch (m_dir) {
        case EnumTreeExplodeShakeDirection::Right:
            sway = over ? Vector4(v, 0, 0, 0) : Vector4(-v, 0, 0, 0);
            break;
        case EnumTreeExplodeShakeDirection::Left:
            sway = Vector4(v, 0, 0, 0);
            break;
        case EnumTreeExplodeShakeDirection::Up:
            sway = Vector4(0, v * r, 0, 0);
            break;
        case EnumTreeExplodeShakeDirection::Down:
            sway = over ? Vector4(0, v * r, 0, 0) : Vector4(0, -v * r, 0, 0);
            break;
    }
    if (material) {
        material->SetVector("_vector", sway);
        material->SetFloat("_u_speed", s);
    }
    if (!over)
        return;
    // Reached only after the values at the end of the curves have been written. Clearing the flag
    // stops the steps and lets ExplodeShake start a new sway, with or without a material.
    m_in_shake = false;
    if (material)
        material->SetFloat("_V_speed", 0.5f);
}

// Land mines.

void AICharacterLandMine::Init() {
    AICharacterBase::Init();
    // FindTarget passes this table to the scene's search, so it has to be filled before the first
    // update.
    m_search_target_exclude_type_dict.Set(static_cast<int32_t>(EnumAICharacterType::Plane), true);
}

void AICharacterLandMine::OnUpdate() {
    if (m_paused)
        return;
    // AttackTarget sets Die, a state neither branch handles, which keeps the mine from going off
    // again on each update.
    if (m_cur_state == EnumAICharacterState::Attack) {
        AttackTarget();
    } else if (m_cur_state == EnumAICharacterState::Idle) {
        if (JudgeIdleToAttack())
            AttackTarget();
        else
            SearchTarget();
    }
}

Ref<AICharacterBase> AICharacterLandMine::FindTarget() {
    return m_battle_scene_mgr
               ? m_battle_scene_mgr->FindTarget(Ref<AICharacterBase>(this), &m_search_target_exclude_type_dict)
               : Ref<AICharacterBase>{};
}

void AICharacterLandMine::SearchTarget() {
    SetAttackTarget(FindTarget());
}

void AICharacterLandMine::AttackTarget() {
    RTSBattleSoundMgr::PlayLandmineShotSound();
    const Ref<AICharacterBase> self(this);
    // The blast hits every unit in the returned list, not just the one that set it off, and passes
    // an empty attacker.
    if (m_battle_scene_mgr)
        for (const Ref<AICharacterBase>& unit :
             m_battle_scene_mgr->FindRangeTargetListLandMine(self, m_scope_damage_range))
            if (unit)
                unit->OnAttacked(DamageCalculation(self, unit), EnumAttackType::Cannon,
                                 unit->FindNearestHittedPoint(GetNode()), Vector3(0), {});
    SetCurState(EnumAICharacterState::Die);
    PreDie({});
}

void AICharacterLandMine::Die() {
    const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance();
    if (effects)
        effects->GetEffect("explode_landmine", GetNode(), true);
    // The effect is parented to the mine's node, so hiding the children at once would hide it too;
    // DieMove waits for the effect's delay, or 0 without an effect manager.
    Invoke("DieMove", effects ? effects->GetEffectDelay("explode_landmine") : 0.0f, [this] { DieMove(); });
}

void AICharacterLandMine::DieMove() {
    for (const Ref<Node>& child : GetNode()->Children())
        child->SetActive(false);
}

// Oil drums.

void AICharacterOilDrum::OnUpdate() {
    if (m_paused || m_cur_state != EnumAICharacterState::Idle)
        return;
    if (JudgeIdleToAttack())
        PreAttack();
    else
        SearchTarget();
}

void AICharacterOilDrum::SearchTarget() {
    const Ref<AICharacterBase> found = FindTarget();
    // Only the single unit FindTarget returns is tested. If it is not a tank, the current target
    // stays as it was.
    if (found && BattleUtil::IsTank(found->GetCharacterType()))
        SetAttackTarget(found);
}

void AICharacterOilDrum::PreAttack() {
    // Leaving Idle stops OnUpdate from triggering the drum a second time.
    SetCurState(EnumAICharacterState::Die);
    PreDie({});
}

void AICharacterOilDrum::PreDie(Ref<AICharacterBase> attacker) {
    const Ref<Node> node = GetNode();
    // Name and position are copied now because the load callback may run when the drum's node can
    // no longer be asked.
    const std::string name = node->Name();
    const Vector3 position = node->Position();
    ResMgr::LoadPrefab(
        BurstModel,
        [name, position](Value, Ref<Node> burst) {
            if (!burst)
                return;
            burst->SetName(name);
            burst->SetPosition(position);
        },
        Value(), node->Parent());
    // Does not wait for the burst model. As the swap sits in PreDie, it also happens when the drum
    // dies in some other way than through PreAttack.
    AICharacterBase::PreDie(attacker);
}

}  // namespace kavo::battle
