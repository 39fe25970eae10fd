/*
 * Carries the shared life of a battle skill and works out the numbers it is cast with.
 * SkillParamsFor fills a SkillParams, Init stores its values, and Begin shows the effect, starts
 * the repeating TakeEffect and sets the timer that leads to EndSkill. Subclasses override these
 * steps and use the location, circle and effect helpers here. Init has to come before Begin,
 * because the effect name and both timers are read from fields it sets. EndSkill clears the
 * controller and the cell and destroys the node, so nothing may use the skill after it.
 */
#include "battle/skills/ai_skill_base.h"

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_level.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/units/ai_character_base.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"

namespace kavo::battle {

// The three attack speed boosts need no ground point. SkillParamsFor negates this test to
// recognise a boost, so a new kind counts as ground-cast until it is listed here.
bool AISkillBase::IsSkillReleaseNeedClickGround(EnumAISkillType type) {
    return type != EnumAISkillType::SoliderAddAtkSpeed && type != EnumAISkillType::TankAddAtkSpeed &&
           type != EnumAISkillType::PlaneAddAtkSpeed;
}

void AISkillBase::Init(Ref<BattleSceneMgr> mgr, GridPtr grid_location, int32_t range, float duration, float rate,
                       EnumAISkillType type, int32_t value, float scale, int32_t associate_skill_value,
                       float associate_skill_rate) {
    m_battle_mgr = mgr;
    m_grid_location = std::move(grid_location);
    m_range = range;
    m_duration = duration;
    m_rate = rate;
    m_type = type;
    m_value = value;
    m_scale = scale;
    m_associate_skill_value = associate_skill_value;
    m_associate_skill_rate = associate_skill_rate;
    // The effect is looked up by the number of the kind, so kind 4 asks for "skill_4". Renumbering
    // the enum would point skills at other effects.
    m_effect_name = "skill_" + std::to_string(static_cast<int32_t>(type));
}

void AISkillBase::UnInit() {
    m_battle_mgr = {};
    m_grid_location.reset();
}

void AISkillBase::Begin() {
    StartEffect();
    // A rate of 0 means no repeating action. Otherwise the first TakeEffect comes one full period
    // after the start, not at once.
    if (m_rate > 0)
        InvokeRepeating("TakeEffect", m_rate, m_rate, [this] { TakeEffect(); });
    // m_duration is read only after StartEffect has run, which lets an override replace it first,
    // as the cannon does with the length of its effect.
    Invoke("EndSkill", m_duration, [this] { EndSkill(); });
}

void AISkillBase::LoadEffect(Ref<Node> parent) {
    const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance();
    if (!effects)
        return;
    // The node just loaded, not the first of its name: a missile fired twice holds two blasts.
    const Ref<AISkillBase> self(this);
    effects->GetEffect(m_effect_name, parent, false, RTSEffectMgr::EffectCallback([self](Ref<Node> effect) {
                           if (self)
                               self->m_effect = effect;
                       }));
}

const RTSEffectInfo* AISkillBase::EffectInfo() const {
    const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance();
    return effects ? effects->m_effect_prefabs.Find(m_effect_name) : nullptr;
}

void AISkillBase::StartEffect() {
    LoadEffect(GetNode());
}

// Clearing m_effect afterwards makes a second call do nothing, so an effect is not handed back
// twice.
void AISkillBase::ReleaseEffect() {
    if (m_effect)
        if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
            effects->DestoryEffect(m_effect);
    m_effect = {};
}

void AISkillBase::ShowEffect(const std::string& name, Ref<Node> parent) {
    if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
        effects->GetEffect(name, parent, true);
}

void AISkillBase::OnEndSkill() {
    ReleaseEffect();
}

void AISkillBase::EndSkill() {
    // Pending timers go first so that no TakeEffect or second EndSkill runs on a skill that is
    // being taken apart.
    CancelInvoke();
    // OnEndSkill comes before UnInit because overrides still need m_battle_mgr to undo what they
    // did to units.
    OnEndSkill();
    UnInit();
    engine::Destroy(GetNode());
}

// A skill without a cell falls back to the position of its own node.
Vector3 AISkillBase::LocationPosition() const {
    return m_grid_location ? AStarMap::GetPositionByGrid(m_grid_location) : GetNode()->Position();
}

// Compares squared distances, with the range turned from cells into world units by GridUnit. A
// unit exactly on the edge counts here, while InCircle leaves it out.
bool AISkillBase::InSkillScope(const AICharacterBase& unit) const {
    const float radius = static_cast<float>(m_range) * AStarMap::GridUnit;
    return BattleUtil::GetSqrDistance(LocationPosition(), unit.GetNode()->Position()) <= radius * radius;
}

bool AISkillBase::InCircle(const AICharacterBase& unit) const {
    const float radius = static_cast<float>(m_range) * AStarMap::GridUnit;
    return BattleUtil::GetSqrDistance(LocationPosition(), unit.GetNode()->Position()) < radius * radius;
}

SkillParams SkillParamsFor(const BattleSceneMgr& mgr, EnumAISkillType kind, int32_t skill_id) {
    SkillParams p;
    const bool boost = !AISkillBase::IsSkillReleaseNeedClickGround(kind);
    // The simulator needs no skill record: range 8 and duration 10 are the defaults, and each case
    // overrides only what differs. A heal of 10 every 0.1 over a duration of 10 gives about 1000
    // points per troop.
    if (BattleSceneMgr::IsSimulator) {
        p.range = 8;
        p.duration = 10;
        switch (kind) {
            case EnumAISkillType::Cannon:
            case EnumAISkillType::Missle:
                p.coefficients = {1, 1, 1, 1, 2};
                p.value = 100;
                p.duration = 0;
                break;
            case EnumAISkillType::Heal:
                p.value = 10;
                p.rate = 0.1f;
                break;
            case EnumAISkillType::Shield:
                p.value = 200;
                break;
            case EnumAISkillType::Signal:
                p.range = 3;
                p.duration = 7;
                break;
            case EnumAISkillType::SoliderAddAtkSpeed:
            case EnumAISkillType::TankAddAtkSpeed:
            case EnumAISkillType::PlaneAddAtkSpeed:
                p.range = 0;
                p.value = 5000;
                break;
            default:
                break;
        }
        // Runs after the switch, so it overrides the range and duration set above for any kind
        // numbered 10 or more; value, rate and coefficients stay.
        if (static_cast<int32_t>(kind) > 9) {
            p.range = 0;
            p.duration = 0;
        }
        return p;
    }
    const std::shared_ptr<RTSSkillInfo> record = mgr.GetSkillInfo(skill_id);
    if (!record)
        throw MissingObjectError("no skill record " + std::to_string(skill_id));
    // Turns a frequency into a period: 4 becomes 0.25, and anything below 1 becomes 0, which Begin
    // reads as no repetition.
    auto per_second = [](int32_t frequency) { return frequency < 1 ? 0.0f : 1.0f / static_cast<float>(frequency); };
    p.range = record->range;
    p.duration = static_cast<float>(record->m_duration);
    p.rate = per_second(record->frequency);
    p.value = record->value;
    // Record coefficients are in ten-thousandths, so a counter of 15000 becomes 1.5. Their order
    // matters, as CalDamage picks them by index.
    for (const int32_t counter : record->m_counter)
        p.coefficients.push_back(static_cast<float>(counter) / 10000.0f);
    // Other kinds keep the scale of 1 whatever their record says.
    if (kind == EnumAISkillType::Cannon || boost)
        p.scale = static_cast<float>(record->effect_scale) / 10000.0f;
    if (boost) {
        p.associate_skill_value = record->associate_skill_value;
        p.associate_skill_rate = per_second(record->associate_skill_frequency);
    }
    return p;
}

}  // namespace kavo::battle
