#include "fight/ai/skills/c_impact_logics.h"

#include "base/arithmetic.h"
#include "fight/ai/skills/c_skill_data_logic.h"
#include "fight/ai/skills/c_skill_logic.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/game_server_manager.h"

namespace kavo::KavoGame {

namespace {

constexpr int32_t kBonusScene = 3;
constexpr int32_t kBonusImpact = 1000012011;
constexpr int32_t kBonusDamage = 500;
constexpr int32_t kBossSparedImpact = 1000012012;
constexpr int32_t kHoldMinMs = 600;
constexpr int32_t kHoldMaxMs = 1000;
constexpr int32_t kRandFromUnseal = 14;
constexpr int32_t kPerMille = 1000;

int32_t CasterLevel(const CImpact& impact) {
    const std::shared_ptr<CCreature> caster = impact.GetCaster();
    return caster ? caster->GetSkillLvBySkillId(impact.m_skillId) : 1;
}

std::shared_ptr<CMonster> CurrentBoss() {
    for (const std::shared_ptr<CMonster>& monster : CMonsterMgr::Table().All())
        if (monster && monster->IsBoss())
            return monster;
    return nullptr;
}

}  // namespace

void CImpact001::SetDamageNew(CImpact& impact, int32_t damage) {
    impact.SetOwnParamByIndex(0, WrappingMultiply(damage, kPerMille));
}

void CImpact001::onActive(CImpact& impact, CCreature& me) {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (me.IsDie() || !map)
        return;
    const int32_t bonus =
        map->GetSceneId() == kBonusScene && impact.m_typeId == kBonusImpact ? kBonusDamage : impact.GetImpactParam(0);
    const std::shared_ptr<CCreature> attacker = impact.GetCaster();
    me.OnDamage(GetDamageNew(impact) + bonus, attacker.get(), impact.IsCriticalHit(), impact.m_skillId, &impact, true,
                false);
}

void CImpact002::onActive(CImpact& /*impact*/, CCreature& me) {
    if (me.IsMaster())
        me.SetPropNum(CREATURE_PROPID_BULLETNUM, me.GetPropNum(CREATURE_PROPID_BULLETMAX));
}

void CImpact014::onActive(CImpact& impact, CCreature& me) {
    if (!impact.m_row || impact.GetStandFlag() == -1) {
        if (me.CheckState(DState::State_Jump)) {
            impact.SetMiss(true);
            return;
        }
        if (me.CheckState(DState::State_Unbreakable))
            return;
    }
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
        if (HoldsOnClear() && state == DState::State_UnSealFlag && me.GetHP() > 0) {
            const int32_t hold = GameServerManager::Instance()->GetRand(kHoldMinMs, kHoldMaxMs, kRandFromUnseal);
            me.SetActionTime(hold);
        }
    }
}

int32_t CImpact015::GetPropFirstValue(const CImpact& impact) const {
    const CImpactBuffCsvInfo* row = impact.GetBuffe();
    return row ? GetValueBySkilllv(*row, CasterLevel(impact), impact.GetImpactParam(2)) : 0;
}

void CImpact015::ChangeProp(int32_t propValue, const CImpact& impact, CCreature& me) const {
    const int32_t prop = impact.GetImpactParam(0);
    const int32_t mode = impact.GetImpactParam(1);
    if (mode == 1)
        me.AddPropPercenet(prop, propValue);
    else if (mode == 0)
        me.AddPropNum(prop, propValue);
}

void CImpact021::onActive(CImpact& impact, CCreature& me) {
    const CImpactBuffCsvInfo* row = impact.GetBuffe();
    const int32_t value = row ? GetValueBySkilllv(*row, CasterLevel(impact), impact.GetImpactParam(0)) : 0;
    me.SetPropNum(CREATURE_SHIELD, WrappingMultiply(value, me.GetPropNum(CREATURE_PROPID_HPMAXCUR)) / kPerMille);
}

void CImpact031::onFadeOut(CImpact& impact, CCreature& me) {
    me.PushCommand(std::make_shared<CmdFspLogicSendSkill>(impact.GetImpactParam(0), nullptr, me.GetPos(), me.GetDir()));
    me.KillSelf();
}

void CImpact032::onActive(CImpact& impact, CCreature& /*me*/) {
    if (const std::shared_ptr<CMonster> boss = CurrentBoss(); boss && !boss->IsDie())
        boss->AddPropNum(CREATURE_PROPID_RUNE_DEFENCE, impact.GetImpactParam(0));
}

void CImpact032::onFadeOut(CImpact& impact, CCreature& /*me*/) {
    if (const std::shared_ptr<CMonster> boss = CurrentBoss(); boss && !boss->IsDie())
        boss->AddPropNum(CREATURE_PROPID_RUNE_DEFENCE, -impact.GetImpactParam(0));
}

}  // namespace kavo::KavoGame

namespace kavo {

void CLogicMgr::AddSkillLogic(std::shared_ptr<KavoGame::CSkillLogic> logic) {
    m_skillLogics.Set(logic->getLogicId(), logic);
}

void CLogicMgr::AddSkillDataLogic(std::shared_ptr<KavoGame::CSkillDataLogic> logic) {
    m_skillDataLogics.Set(logic->getLogicId(), logic);
}

void CLogicMgr::AddImpactLogic(std::shared_ptr<KavoGame::CImpactLogic> logic) {
    m_impactLogics.Set(logic->getLogicId(), logic);
}

void CLogicMgr::Init() {
    using namespace KavoGame;
    AddSkillLogic(std::make_shared<class CSkill000>());
    AddSkillLogic(std::make_shared<class CSkill001>());
    AddSkillLogic(std::make_shared<class CSkill002>());
    AddSkillLogic(std::make_shared<class CSkill003>());
    AddSkillLogic(std::make_shared<class CSkill004>());
    AddSkillLogic(std::make_shared<class CSkill005>());
    AddSkillLogic(std::make_shared<class CSkill006>());
    AddSkillDataLogic(std::make_shared<CSkillData000>());
    AddSkillDataLogic(std::make_shared<CSkillData001>());
    AddImpactLogic(std::make_shared<CImpact000>());
    AddImpactLogic(std::make_shared<CImpact001>());
    AddImpactLogic(std::make_shared<CImpact002>());
    AddImpactLogic(std::make_shared<CImpact014>());
    AddImpactLogic(std::make_shared<CImpact015>());
    AddImpactLogic(std::make_shared<CImpact021>());
    AddImpactLogic(std::make_shared<CImpact022>());
    AddImpactLogic(std::make_shared<CImpact031>());
    AddImpactLogic(std::make_shared<CImpact032>());
}

}  // namespace kavo
