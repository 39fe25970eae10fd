/*
 * Takes structures through setup, damage and fall. ApplyKindSetup has to store the building type
 * before Init, which uses it to decide whether a drop effect needs handling. A hit on a building
 * goes through the base class and then ApplyDamagedLook, with m_low_health_changed remembering
 * that the look was given. Destroy hides the children at once and leaves the ruin and the
 * explosion to two delayed callbacks, while a wall explodes directly from its own Die.
 */
#include "battle/units/ai_character_building.h"

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_effect_mgr.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/random.h"
#include "platform/engine/render/renderer.h"

namespace kavo::battle {
namespace {

constexpr int32_t kShakeVibrato = 20;
constexpr float kShakeDuration = 1;
constexpr float kDamagedCover = 0.8f;

// The position is captured by value, so the callback does not depend on this call still being
// active when the effect arrives.
void PlaceAt(const std::string& name, Ref<Node> parent, bool need_destory, Vector3 position) {
    if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
        effects->GetEffect(name, parent, need_destory, RTSEffectMgr::EffectCallback([position](Ref<Node> effect) {
                               if (effect)
                                   effect->SetPosition(position);
                           }));
}

void Explode(AICharacterBase& unit) {
    const Ref<BattleSceneMgr> mgr = unit.m_battle_scene_mgr;
    PlaceAt("explode_building_" + std::to_string(unit.m_explode_type), mgr ? mgr->EffectRoot() : Ref<Node>{}, true,
            unit.GetNode()->Position());
}

}  // namespace

void StructureFate::ApplyDamagedLook(AICharacterBase& unit, bool& applied) {
    // A maximum of 0 is turned away here because it is the divisor below.
    if (unit.IsDead() || applied || unit.GetMaxHP() == 0)
        return;
    const double share = static_cast<double>(unit.GetCurrentHP()) / static_cast<double>(unit.GetMaxHP());
    const RTSBattleConfig* config = unit.m_battle_scene_mgr ? unit.m_battle_scene_mgr->BattleConfig.get() : nullptr;
    // The setting is a fraction, not a number out of 100, and the comparison is strict: with 0.25,
    // a unit at 30 of 120 HP keeps its look and one at 29 changes. Without a config, applied stays
    // false, so the next hit tries again.
    if (!config || !(share < static_cast<double>(config->low_health_change_percent)))
        return;
    for (const Ref<engine::Renderer>& renderer : unit.GetNode()->GetComponentsInChildren<engine::Renderer>())
        if (const Ref<engine::Material> material = renderer->GetMaterial())
            material->SetFloat("_cover", kDamagedCover);
    if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
        effects->GetEffect("building_fire", unit.GetNode(), false);
    // Set even when there was no effect manager, so the fire is not asked for again on later hits.
    applied = true;
}

void StructureFate::Destroy(AICharacterBase& unit, bool is_main_base) {
    // The delayed callbacks copy self and is_main_base, since the parameters of Destroy no longer
    // exist once it has returned.
    const Ref<AICharacterBase> self(&unit);
    unit.Invoke("LoadRuins", AICharacterBase::DelayLoadRuin, [self, is_main_base] {
        const Ref<BattleSceneMgr> mgr = self->m_battle_scene_mgr;
        Ref<Node> damage_root;
        if (mgr)
            for (const Ref<Node>& node : mgr->GetNode()->Subtree())
                if (node->Name() == "damage_root") {
                    damage_root = node;
                    break;
                }
        // If no node is called damage_root, the parent is empty and the ruin is still requested.
        PlaceAt(is_main_base ? "rts_building_damage_13" : "rts_building_damage_8", damage_root, false,
                self->GetNode()->Position());
    });
    unit.Invoke("LoadExplode", AICharacterBase::DelayLoadExplode, [self] {
        Explode(*self);
        // Types 2 and up only show their explosion; 1 and below also shake the camera and the
        // trees.
        if (self->m_explode_type > 1)
            return;
        BattleUtil::ShakeCamera(BattleUtil::CameraShakeDefaultStrength, kShakeVibrato, kShakeDuration);
        if (const Ref<BattleSceneMgr> mgr = self->m_battle_scene_mgr)
            mgr->NotifyTreeShake(self->GetNode()->Position(), mgr->Config().tree_shake_time);
    });
    // Only the children are switched off here, not the unit's own node, whose position both
    // callbacks read later.
    for (const Ref<Node>& child : unit.GetNode()->Children())
        child->SetActive(false);
}

void AICharacterBuilding::ApplyKindSetup(const UnitKindSetup& setup) {
    m_building_type = static_cast<EnumAIBuildingType>(setup.m_kind_type);
    m_is_main_base = setup.m_is_main_base;
}

// Searches the whole subtree on each call; type 3, for example, looks for "rts_building_3_eff".
Ref<Node> AICharacterBuilding::DropEffect() const {
    const std::string name = "rts_building_" + std::to_string(static_cast<int32_t>(m_building_type)) + "_eff";
    for (const Ref<Node>& node : GetNode()->Subtree())
        if (node->Name() == name)
            return node;
    return {};
}

void AICharacterBuilding::Init() {
    AICharacterBase::Init();
    m_start_delay = engine::Random::Range(0.0f, Config().warehouse_drop_start_delay);
    // m_building_type starts out as Warehouse, so a building whose kind was not set before Init is
    // treated as one.
    if (m_building_type != EnumAIBuildingType::Warehouse)
        return;
    const Ref<Node> drop = DropEffect();
    if (!drop)
        return;
    if (m_battle_scene_mgr && m_battle_scene_mgr->GetSceneState() == EnumSceneState::Detect)
        m_animator_ctl = drop->GetComponentInChildren<engine::Animator>(engine::Search::WithInactive);
    else
        drop->SetActive(false);
}

void AICharacterBuilding::WarehhouseStopDrop() {
    if (const Ref<Node> drop = DropEffect())
        drop->SetActive(false);
}

void AICharacterBuilding::OnAttacked(int32_t damage, EnumAttackType attack_type, Ref<Node> hit_point,
                                     Vector3 local_offset, Ref<AICharacterBase> attacker) {
    // The base class goes first because ApplyDamagedLook reads the HP and the dead state, which
    // have to include this hit.
    AICharacterBase::OnAttacked(damage, attack_type, hit_point, local_offset, attacker);
    StructureFate::ApplyDamagedLook(*this, m_low_health_changed);
}

void AICharacterWall::Die() {
    AICharacterBase::Die();
    Explode(*this);
}

}  // namespace kavo::battle
