/*
 * Carries out the effects of the single impact kinds: damage, jumps and charges, states, property
 * changes, spawns and casts. Activation, interval and fade-out hooks read their numbers from the
 * impact's parameters or its row's skill-level list. The logic objects are shared, so anything
 * remembered between hooks, such as damage or a cast count, goes into the impact's own parameters.
 * Where a state or bonus is meant to end with the impact, the fade-out hook reverses it by reading
 * the same parameters as the activation, so these must not change in between.
 */
#include "fight/ai/skills/c_impact_logics.h"

#include "base/arithmetic.h"
#include "base/logic/c_algo.h"
#include "fight/ai/brains/c_ai_monster.h"
#include "fight/ai/skills/c_action.h"
#include "fight/ai/skills/c_scan_mgr.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/ai/skills/c_skill_data_logic.h"
#include "fight/ai/skills/c_skill_logic.h"
#include "fight/ai/skills/c_skill_object_mgr.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/config/tables/show_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/fight_analytics.h"
#include "fight/core/logic_view.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/game_server_manager.h"
#include "fight/sync/stat_event.h"

namespace kavo::KavoGame {

namespace {

// In this scene, the impact below deals a fixed bonus instead of the one in its parameter 0.
constexpr int32_t kBonusScene = 3;
constexpr int32_t kBonusImpact = 1000012011;
constexpr int32_t kBonusDamage = 500;
// Bosses neither receive the states of this impact nor have them cleared by its fade-out.
constexpr int32_t kBossSparedImpact = 1000012012;
constexpr int32_t kHoldMinMs = 600;
constexpr int32_t kHoldMaxMs = 1000;
constexpr int32_t kRandFromUnseal = 14;
// Scales stored damage up, and divides the shield value, which is given in thousandths of maximum
// health.
constexpr int32_t kPerMille = 1000;
constexpr int32_t kFromJump = 4;
constexpr int32_t kJumpRandomDepth = 3;
constexpr int32_t kChargeRandomDepth = 5;
// A charge does not move the holder when its target is this close or closer.
constexpr int32_t kChargeNearUnits = 6;
// The skill whose repeated casts rise higher from the third on.
constexpr int32_t kRisingSkill = 1200086;
constexpr float kLowCastHeight = 1.4f;
constexpr float kHighCastHeight = 1.8f;
constexpr int32_t kHighFromCast = 3;
constexpr int32_t kRageStatScene = 5;
constexpr int32_t kRageStatSceneLater = 6;
// A raging boss flinches with this hit animation only, and grows over this long.
constexpr int32_t kRageHitAnima = 27;
constexpr float kRageGrowSeconds = 1.2f;
constexpr int32_t kEscortMonster = 150010;
constexpr int32_t kEscortImpact = 1500101012;
constexpr float kEscortSize = 2.0f;
constexpr float kEscortBehind = 1.5f;
constexpr float kEscortAside = 2.0f;

bool CanGo(const CMap& map, Vector2d pos) {
    return map.IsCanGo(pos);
}

/// Steps back from `target` toward `dir`'s origin by each multiplier in turn, cumulatively, to the first free spot;
/// otherwise a free spot near `fallback` within `depth`. False when there is none.
template <size_t N>
bool FindLanding(const CMap& map, Vector2d& target, Vector2d dir, const int32_t (&multipliers)[N], Vector2d fallback,
                 int32_t depth) {
    for (const int32_t k : multipliers) {
        // The multipliers add up: {2, 3, 4} tries the spots 2, 5 and 9 times `dir` short of the
        // target. The target's own spot is not tried here.
        target = target - dir.MulInt(k);
        if (CanGo(map, target))
            return true;
    }
    // The steps above have moved `target`, so the random search has to start again from the
    // fallback.
    target = fallback;
    return map.findRandomPos(target, depth, true);
}

// The level is read at the moment of the call. A caster that has gone counts as level 1, which
// selects the first entry of a level list.
int32_t CasterLevel(const CImpact& impact) {
    const std::shared_ptr<CCreature> caster = impact.GetCaster();
    return caster ? caster->GetSkillLvBySkillId(impact.m_skillId) : 1;
}

/// The effect that marks an interval's change on the holder's model.
constexpr int32_t kIntervalEffect = 330000013;

void ShowIntervalEffect(CCreature& me, const char* bone) {
    if (me.GetMtBase())
        me.GetMtBase()->CreateBoneEffect(kIntervalEffect, bone);
}

}  // namespace

// Damage is kept in own slot 0 in thousandths, so 250 is stored as 250000. The product wraps for
// damage above 2147483.
void CImpact001::SetDamageNew(CImpact& impact, int32_t damage) {
    impact.SetOwnParamByIndex(0, WrappingMultiply(damage, kPerMille));
}

void CImpact001::onActive(CImpact& impact, CCreature& me) {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (me.IsDie() || !map)
        return;
    const int32_t bonus =
        map->GetSceneId() == kBonusScene && impact.m_typeId == kBonusImpact ? kBonusDamage : impact.GetImpactParam(0);
    // Held in a local so that the attacker outlives the damage call. It is null when the caster
    // has gone, and the damage is dealt all the same.
    const std::shared_ptr<CCreature> attacker = impact.GetCaster();
    me.OnDamage(WrappingAdd(GetDamageNew(impact), bonus), attacker.get(), impact.IsCriticalHit(), impact.m_skillId,
                &impact, true, false);
}

void CImpact002::onActive(CImpact& /*impact*/, CCreature& me) {
    if (me.IsMaster())
        me.SetPropNum(CREATURE_PROPID_BULLETNUM, me.GetPropNum(CREATURE_PROPID_BULLETMAX));
}

// Jumps toward the skill's target position at the speed that covers the distance to the landing
// spot in the given time. State and movement are set only once a landing is found.
void CImpact006::onActive(CImpact& impact, CCreature& me) {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (!map || !me.IsPlayer() || !dynamic_cast<CPlayer*>(&me) || me.IsDie())
        return;
    const CTarDepParams& dep = me.GetTarDepParams(impact.m_skillId);
    const Vector2d from = me.GetPos();
    // The parameter is in milliseconds and is doubled: 500 gives 2 * 500 * 0.001, about one
    // second, so a landing 10 units away needs a speed of about 10.
    const Fixed time =
        FixedMath::Mul(FixedMath::Create(static_cast<int64_t>(WrappingMultiply(2, impact.GetImpactParam(0)))),
                       FixedMath::Create(0.001f));
    // A jump without time would divide by zero: it does not move.
    if (time.Raw() == 0)
        return;
    Vector2d target = dep.m_targetPosition;
    const Vector2d dir = CAlgo::CalcDir(target, from);
    constexpr int32_t kSteps[] = {2, 3, 4};
    if (!FindLanding(*map, target, dir, kSteps, dep.m_targetPosition, kJumpRandomDepth))
        return;
    const Fixed speed = FixedMath::Div(from.Distance(target), time);
    me.SetState(DState::State_Jump, true, impact.m_skillId);
    me.DoMove(speed, impact.m_skillId, dir, {}, false, true, kFromJump, MoveEnum::eFront);
}

// Does not ask whether the activation got as far as jumping; it clears the state and stops the
// holder in either case.
void CImpact006::onFadeOut(CImpact& impact, CCreature& me) {
    me.SetState(DState::State_Jump, false, impact.m_skillId);
    me.SetSpeed(me.GetSpeed(), false);
    me.StopMove(0);
}

void CImpact016::onActive(CImpact& impact, CCreature& /*me*/) {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    const int32_t monsterId = impact.GetImpactParam(0);
    // The row is needed for the monster's length and width, so an unknown id spawns nothing.
    const MonsterCSV* row = CreatureTables::Monster(monsterId);
    if (!map || !row)
        return;
    // The table gives world units, half the logic's.
    const Vector2d pos = Vector2d::FromInts(WrappingMultiply(2, impact.GetImpactParam(2)),
                                            WrappingMultiply(2, impact.GetImpactParam(3)));
    map->CreateMonster(monsterId, pos, 0, row->Length, row->Width, 0, nullptr, SpawnMonsterInfo{});
}

// Puts a monster into rage: it switches to its after-rage skill sequence, changes its looks and
// turns on the player named by its rage attack id. Other holders are left alone.
void CImpact017::onActive(CImpact& impact, CCreature& me) {
    auto* monster = dynamic_cast<CMonster*>(&me);
    if (!monster)
        return;
    if (const std::shared_ptr<CAiMonster>& brain = monster->GetAiMonster()) {
        const auto* sequences = CsvMgr::Find<CsvBossSkillSequence>(eAC_CsvBossSkillSequence);
        const std::vector<int32_t>* sequence =
            sequences ? sequences->GetSkillSequence(monster->GetMonsterID(), CsvBossSkillSequence::AfterRage) : nullptr;
        // An empty sequence counts as none.
        brain->_fixedSkillSeq = sequence && !sequence->empty() ? std::optional(*sequence) : std::nullopt;
        // The old index counted along the previous sequence and could lie past the end of the new
        // one.
        brain->_skillSeqIndex = 0;
    }
    me.SetState(DState::Rage, true, 0);
    // Parameter 0 is in milliseconds and the model takes seconds: 1500 becomes 1.5.
    if (me.GetMtBase())
        me.GetMtBase()->RageLooks(kRageHitAnima, static_cast<float>(impact.GetImpactParam(0)) / 1000.0f,
                                  kRageGrowSeconds);
    if (const std::shared_ptr<CAiMonster>& brain = monster->GetAiMonster())
        brain->SetCurEnemy(CPlayerMgr::GetPlayerByIndex(monster->GetRageAttackID()).get());
    if (const std::shared_ptr<CMap> map = CMapMgr::Get()) {
        if (map->GetSceneId() == kRageStatScene)
            FightAnalytics::Current().Track(StatEvent::RPG2_BOSS_SHAPESHIFTING);
        else if (map->GetSceneId() == kRageStatSceneLater)
            FightAnalytics::Current().Track(StatEvent::RPG3_BOSS_SHAPESHIFTING);
    }
}

void CImpact018::onActive(CImpact& impact, CCreature& me) {
    // The lookup can give null for an unknown bone index, so an empty name is passed on instead.
    const char* bone = SBindPont::GetBindPont(impact.GetImpactParam(1));
    if (me.GetMtBase())
        me.GetMtBase()->CreateBoneEffect(impact.GetImpactParam(0), bone ? bone : "");
}

// Each parameter switches one state: {1, 0, 1} sets StateOf(0) and StateOf(2). The fade-out walks
// the same list to clear them.
void CImpact014::onActive(CImpact& impact, CCreature& me) {
    // Only a stand flag of -1, or no row, lets the holder resist. A jumping holder makes the
    // impact a miss, while an unbreakable one ignores it without that mark. With any other stand
    // flag the states go through.
    if (!impact.m_row || impact.GetStandFlag() == -1) {
        if (me.CheckState(DState::State_Jump)) {
            impact.SetMiss(true);
            return;
        }
        if (me.CheckState(DState::State_Unbreakable))
            return;
    }
    // While this impact is being replaced its states are left untouched, here and in the fade-out,
    // so the change-over does not switch them off.
    if (impact.m_isRelease)
        return;
    const int32_t count = StateCount();
    for (int32_t index = 0; index < count; ++index) {
        if (impact.GetImpactParam(index) == 0)
            continue;
        if (impact.m_typeId == kBossSparedImpact && me.IsBoss())
            continue;
        me.SetState(StateOf(index), true, impact.m_skillId);
    }
}

void CImpact014::onFadeOut(CImpact& impact, CCreature& me) {
    if (impact.m_isRelease || (impact.m_typeId == kBossSparedImpact && me.IsBoss()))
        return;
    const int32_t count = StateCount();
    for (int32_t index = 0; index < count; ++index) {
        if (impact.GetImpactParam(index) == 0)
            continue;
        const DState state = StateOf(index);
        me.SetState(state, false, impact.m_skillId);
        // A living holder released from this state gets an action time drawn between 600 and 1000
        // ms. A dead one gets none.
        if (HoldsOnClear() && state == DState::State_UnSealFlag && me.GetHP() > 0) {
            const int32_t hold = GameServerManager::Instance()->GetRand(kHoldMinMs, kHoldMaxMs, kRandFromUnseal);
            me.SetActionTime(hold);
        }
    }
}

// The row's entry for the caster's level comes first, and parameter 2 is used only when the level
// list is empty or the level is below 1. Without a row the value is 0.
int32_t CImpact015::GetPropFirstValue(const CImpact& impact) const {
    const CImpactBuffCsvInfo* row = impact.GetBuffe();
    return row ? GetValueBySkilllv(*row, CasterLevel(impact), impact.GetImpactParam(2)) : 0;
}

// Parameter 0 names the property. Mode 1 changes it by percent and mode 0 by a plain amount;
// another mode changes nothing.
void CImpact015::ChangeProp(int32_t propValue, const CImpact& impact, CCreature& me) const {
    const int32_t prop = impact.GetImpactParam(0);
    const int32_t mode = impact.GetImpactParam(1);
    if (mode == 1)
        me.AddPropPercenet(prop, propValue);
    else if (mode == 0)
        me.AddPropNum(prop, propValue);
}

// Each interval applies parameter 3, which is independent of the caster's level.
void CImpact015::OnIntervalOver(CImpact& impact, CCreature& me) {
    ChangeProp(impact.GetImpactParam(3), impact, me);
    ShowIntervalEffect(me, "");
}

void CImpact019::SetDamageNew(CImpact& impact, int32_t damage) {
    impact.SetOwnParamByIndex(0, WrappingMultiply(damage, kPerMille));
}

void CImpact019::onActive(CImpact& impact, CCreature& me) {
    // The first strike comes at once instead of after a full interval. The state is set
    // afterwards, and also when the charge found no way to move.
    OnIntervalOver(impact, me);
    me.SetState(DState::State_Jump, true, impact.m_skillId);
}

void CImpact019::onFadeOut(CImpact& impact, CCreature& me) {
    me.SetState(DState::State_Jump, false, impact.m_skillId);
}

// Charges at the skill's target and stops short of it. The early returns only skip the movement;
// OnIntervalOver goes on to strike from where the holder is.
void CImpact019::DoMove(const CImpact& impact, CCreature& me) const {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    const CTarDepParams& dep = me.GetTarDepParams(impact.m_skillId);
    const std::shared_ptr<CCreature> aim = CThingMgr::GetCreature(dep.m_margetObjType, dep.m_targetObjId);
    // A target that died but is still in the fight is charged at all the same: the strike around the holder follows.
    if (!map || !aim)
        return;
    Vector2d target = aim->GetPos();
    const Vector2d dir = CAlgo::CalcDir(target, me.GetPos());
    // At six units or less the holder stays put, since the first landing tried already lies six
    // times `dir` short of the target.
    if (me.GetPos().Distance(target) <= FixedMath::Create(kChargeNearUnits))
        return;
    constexpr int32_t kSteps[] = {6, 7};
    if (!FindLanding(*map, target, dir, kSteps, dep.m_targetPosition, kChargeRandomDepth))
        return;
    me.StopMove(0);
    me.DoMove(me.GetSpeed(), impact.m_skillId, dir, {}, false, true, kFromJump, MoveEnum::eFront);
    // The landing spot is set as the destination, not the target's own position.
    me.SetTargetPos(target);
}

void CImpact019::OnIntervalOver(CImpact& impact, CCreature& me) {
    const int32_t skillId = impact.m_skillId;
    // Without a skill there is no data to strike with; this also covers the -1 of an impact made
    // without a sender.
    if (skillId < 1)
        return;
    // The holder is held across the strike: its targets' deaths may end the fight around it.
    const std::shared_ptr<CThing> hold = me.shared_from_this();
    DoMove(impact, me);
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (!map)
        return;
    std::vector<std::shared_ptr<CCreature>> found;
    auto scan = std::make_shared<TScanAeSkill>();
    // The scan writes into this local list through a plain pointer, so it must not be used after
    // this method returns.
    scan->targets = &found;
    scan->skillId = skillId;
    scan->me = std::static_pointer_cast<CCreature>(me.shared_from_this());
    scan->radius = FixedMath::Create(impact.GetImpactParam(1));
    scan->pos = me.GetPos();
    scan->dir = me.GetDir();
    scan->angle = 0;
    if (!map->Scan(ScanMgrEnum::ScanAeSkill, 0, 0, false, scan) || found.empty())
        return;
    CSkillInfo& info = me.GetSkillInfo(skillId);
    CSkillDataLogic* dataLogic = info.GetDataLogic();
    if (!dataLogic)
        return;
    // The skill logic is optional and gets the whole list once, before the enemy filter below.
    // Each enemy is then handled singly, even without that logic.
    if (CSkillLogic* logic = info.GetLogic())
        if (const SkillCsvInfo* row = CreatureTables::Skill(skillId))
            logic->onServerActivateOnce(*row, me, found, scan->pos, {});
    // The list owns its creatures, so a target that dies from an earlier hit stays valid until the
    // loop ends.
    for (const std::shared_ptr<CCreature>& creature : found) {
        if (!creature || !me.isEnemy(creature.get()))
            continue;
        dataLogic->RegisterBeSkillEvent(info.GetSkillObjectBase().get(), *creature, me);
        dataLogic->EffectOnUnitOnce(me, *creature, false, skillId, info.m_instanceId);
    }
}

// Heals or changes a property by the skill data's cure factor. Without a skill data row nothing
// happens, as with an impact made without a sender, whose data id is -1.
void CImpact020::ChangeProp(int32_t propValue, const CImpact& impact, CCreature& me, bool isInterval) const {
    const SkillDataCsvInfo* row = CreatureTables::SkillData(impact.m_skillDataId);
    if (!row)
        return;
    const int32_t level = CasterLevel(impact);
    // The cure factor on activation, and the one on each interval.
    const int32_t percent =
        isInterval ? row->GetCureIntervalFactorBySkillLv(level) : row->GetCureFactorBySkillLv(level);
    const Fixed factor = FixedMath::Create(static_cast<float>(percent) / 100.0f);
    int32_t prop = impact.GetImpactParam(0);
    const int32_t mode = impact.GetImpactParam(1);
    int32_t amount = 0;
    if (mode == 1) {
        // A percent change of a property other than current health goes straight through, without
        // the cure factor.
        if (prop != CREATURE_PROPID_HPCUR) {
            me.AddPropPercenet(prop, propValue);
            return;
        }
        // Current health changes by a percentage of the maximum: 10 percent of 2500 is 250, and a
        // cure factor of 50 then leaves 125.
        amount = static_cast<int32_t>(
            static_cast<float>(WrappingMultiply(propValue, me.GetPropNum(CREATURE_PROPID_HPMAXCUR))) * 0.01f);
        prop = CREATURE_PROPID_HPCUR;
    } else if (mode == 0) {
        // A plain amount is raised by the holder's own CREATURE_PROPID_RUNE_DEFENCE before the
        // factor applies, so the factor scales both.
        amount = WrappingAdd(propValue, me.GetPropNum(CREATURE_PROPID_RUNE_DEFENCE));
    } else {
        return;
    }
    me.AddPropNum(prop, FixedMath::ToInt(FixedMath::Mul(FixedMath::Create(amount), factor)));
}

void CImpact020::OnIntervalOver(CImpact& impact, CCreature& me) {
    // The flag selects the interval cure factor, and parameter 3 replaces the activation value.
    ChangeProp(impact.GetImpactParam(3), impact, me, true);
    ShowIntervalEffect(me, "shadow");
}

void CImpact021::onActive(CImpact& impact, CCreature& me) {
    const CImpactBuffCsvInfo* row = impact.GetBuffe();
    const int32_t value = row ? GetValueBySkilllv(*row, CasterLevel(impact), impact.GetImpactParam(0)) : 0;
    // The level value is in thousandths of maximum health: 150 with 2000 health gives 300. The
    // shield is set, not added, so what was left of an earlier one is replaced. Multiplying before
    // dividing keeps small values from becoming 0.
    me.SetPropNum(CREATURE_SHIELD, WrappingMultiply(value, me.GetPropNum(CREATURE_PROPID_HPMAXCUR)) / kPerMille);
}

// Spawns two escorts behind the holder, one to each side, and gives each an impact of its own.
void CImpact024::onActive(CImpact& /*impact*/, CCreature& me) {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (!map)
        return;
    const glm::vec3 p = me.GetPos().ToVector3(0.0f);
    const glm::vec3 facing = me.GetDir().ToVector3(0.0f);
    // A creature without a facing has its escorts on its own spot rather than nowhere.
    const glm::vec3 n = glm::length(facing) > 0.0f ? glm::normalize(facing) : glm::vec3(0.0f);
    // This is the facing turned a quarter on the ground: facing (0, 0, 1) gives (1, 0, 0), so the
    // escorts stand at (2, 0, -1.5) and (-2, 0, -1.5) from the holder.
    const glm::vec3 s(n.z, 0.0f, -n.x);
    for (const glm::vec3& spot : {p - kEscortBehind * n + kEscortAside * s, p - kEscortBehind * n - kEscortAside * s}) {
        const std::shared_ptr<CMonster> escort = map->CreateMonster(kEscortMonster, Vector2d::FromVector3(spot), 0,
                                                                    kEscortSize, kEscortSize, 0, nullptr, {});
        // One failed spawn does not keep the other escort from being tried.
        if (!escort)
            continue;
        const auto guard = std::make_shared<CImpact>();
        // There is no sender, so the impact has no caster and its skill id stays -1. It is
        // registered only when its row and logic were found.
        if (CImpactMgr::InitImpactFromData(kEscortImpact, 0, *guard, nullptr, {}, 0))
            map->RegisterImpactEvent(escort.get(), nullptr, guard, guard->m_skillId);
    }
}

void CImpact030::onActive(CImpact& impact, CCreature& me) {
    // A positive parameter 1 casts at once; otherwise the first cast waits for the interval.
    if (impact.GetImpactParam(1) > 0)
        OnIntervalOver(impact, me);
}

// Makes the holder cast the skill in parameter 0 by rebuilding that skill's info, giving it the
// aim of the skill that brought the impact, announcing it and creating its skill object.
void CImpact030::OnIntervalOver(CImpact& impact, CCreature& me) {
    const int32_t count = impact.GetOwnParamByIndex(0);
    const int32_t skillId = impact.GetImpactParam(0);
    CSkillInfo& info = me.GetSkillInfo(skillId);
    // The info is wiped before the lookup, so an unknown skill leaves it empty rather than with
    // old data.
    info.Cleanup();
    const SkillCsvInfo* row = CreatureTables::Skill(skillId);
    if (!row)
        return;
    info.AssignSkill(*row);
    // The first level's data is used whatever the caster's level, matching the skill level 1 set
    // below.
    if (const SkillDataCsvInfo* data = CreatureTables::SkillData(row->SkillLv[0]))
        info.AssignSkillData(*data);
    const CTarDepParams& dep = me.GetTarDepParams(impact.m_skillId);
    const std::shared_ptr<LogicView> view = CSkillDataLogic::GetMtSkillbase(me, skillId, skillId);
    if (!view)
        return;
    CTarDepParams& params = me.GetTarDepParams(skillId);
    // The cast skill has target parameters of its own, so the aim must be copied before the skill
    // object is created.
    params.SetActivatedSkill(skillId);
    params.SetSkillLevel(1);
    params.m_margetObjType = dep.m_margetObjType;
    params.m_targetObjId = dep.m_targetObjId;
    params.SetTargetPosition(dep.m_targetPosition);
    params.SetStartPosition(dep.m_startPosition);
    params.SetDirection(dep.m_direction);
    // Own slot 0 counts earlier casts, for this skill only. Casts one and two go out at 1.4 and
    // the third, with a count of 2, at 1.8. For other skills the count is not advanced here.
    if (skillId == kRisingSkill)
        impact.SetOwnParamByIndex(0, count + 1);
    CActionMgr::broadcastUnitStartInstantAction(view, me, skillId,
                                                count + 1 < kHighFromCast ? kLowCastHeight : kHighCastHeight);
    const auto* shows = CsvMgr::Find<CsvSkillShowCfg>(eAC_CsvSkillShowCfg);
    const SkillShowCsvData* show = shows ? shows->GetData(row->ShowId) : nullptr;
    // A curve show has its object created at the target position, other shows at the start
    // position.
    const bool curve = show && show->showType == eSkillShowType::Curve;
    info.SetSkillObjectBase(CSkillObjectMgr::CreateSkillObject(
        view, skillId, me, curve ? dep.m_targetPosition : dep.m_startPosition, dep.m_direction));
}

void CImpact031::onFadeOut(CImpact& impact, CCreature& me) {
    // The command is pushed before the holder kills itself and carries the position and direction
    // it has at this moment.
    me.PushCommand(std::make_shared<CmdFspLogicSendSkill>(impact.GetImpactParam(0), nullptr, me.GetPos(), me.GetDir()));
    me.KillSelf();
}

// The bonus goes to the current boss, not to the holder. Without a living boss nothing is changed.
void CImpact032::onActive(CImpact& impact, CCreature& /*me*/) {
    if (const std::shared_ptr<CMonster> boss = CMonsterMgr::GetBoss(); boss && !boss->IsDie())
        boss->AddPropNum(CREATURE_PROPID_RUNE_DEFENCE, impact.GetImpactParam(0));
}

// Takes off the amount that the activation added. The boss is looked up anew, so one that has died
// since is left alone.
void CImpact032::onFadeOut(CImpact& impact, CCreature& /*me*/) {
    if (const std::shared_ptr<CMonster> boss = CMonsterMgr::GetBoss(); boss && !boss->IsDie())
        boss->AddPropNum(CREATURE_PROPID_RUNE_DEFENCE, WrappingSubtract(0, impact.GetImpactParam(0)));
}

}  // namespace kavo::KavoGame
