/*
 * Runs a hero through a fight: fills its props from the config tables, creates its view and brain,
 * earns energy from damage and turns a skill request into a sent skill. Level, star count, skill
 * levels and the robot flag are plain stored members, so they must be set before SetPublicPropList
 * and CreateRenderInterface read them. In a frame the brain acts first and the creature's own step
 * follows. Energy and spent bullets both pass through AddPropNum, which also counts the bullets
 * toward the automatic skill.
 */
#include "fight/core/c_player.h"

#include "base/arithmetic.h"
#include "base/logic/c_algo.h"
#include "base/logic/fixed_math.h"
#include "fight/ai/brains/c_ai_master_player.h"
#include "fight/ai/brains/c_ai_player.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_effects.h"
#include "fight/core/fight_host.h"
#include "fight/core/logic_view.h"
#include "fight/core/master_controls.h"
#include "fight/core/mt_info.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"

namespace kavo {

using KavoGame::Vector2d;

namespace {

constexpr int32_t kHundred = 100;

constexpr int32_t kEnergySkill = 1000014;
constexpr int32_t kEnergySkillMap = 3;
constexpr int32_t kEnergySkillGain = 60;
constexpr int32_t kReviveReason = 200;
/// Where a hero's head bar stands.
constexpr float kHeadHeight = 2;

const KavoGame::CsvPlayerInitSkillCfg* InitSkills() {
    return KavoGame::CsvMgr::Find<KavoGame::CsvPlayerInitSkillCfg>(KavoGame::eAC_CsvPlayerInitSkillCfg);
}

/// The hero's start-skill row that the table's `lookup` finds by the key; null, logged with the key, without the
/// table or the row.
template <class Lookup>
const KavoGame::PlayerInitSkillCsvInfo* InitSkillRow(int32_t heroId, Lookup lookup, int32_t key) {
    // The member pointer picks the search, by slot or by skill id, so the logged key is whichever
    // of the two the caller passed.
    const KavoGame::CsvPlayerInitSkillCfg* table = InitSkills();
    const KavoGame::PlayerInitSkillCsvInfo* row = table ? (table->*lookup)(heroId, key) : nullptr;
    if (!row)
        KavoGame::Debuger::LogError("CPlayer", "技能为空：{0}", {key});
    return row;
}

/// The hero's start-skill rows in table order; empty without any.
std::vector<const KavoGame::PlayerInitSkillCsvInfo*> StartSkills(int32_t heroId) {
    // The pointers refer to rows inside the config table and own nothing, so they are for use on
    // the spot, not for keeping.
    std::vector<const KavoGame::PlayerInitSkillCsvInfo*> rows;
    const KavoGame::CsvPlayerInitSkillCfg* table = InitSkills();
    const KavoGame::CsvPlayerInitSkillCfg::SkillMap* skills = table ? table->GetPlayerSkill(heroId) : nullptr;
    if (!skills)
        return rows;
    for (const auto& row : skills->Values())
        rows.push_back(&*row);
    return rows;
}

int32_t FightRand(int32_t nMin, int32_t nMax, int32_t from) {
    return GameServerManager::Instance()->GetRand(nMin, nMax, from);
}

}  // namespace

// The avoidance object draws its random numbers through FightRand, and so from the game server
// manager instead of a source of its own.
CPlayer::CPlayer(int64_t uid) : CCreature(EThingType::THINGCLASS_ACTOR, uid), m_avoid(FightRand) {
    m_creatureLogicEnabled = false;
}

// The brain stays referenced after UnInit, so GetAiPlayer still returns it. It is null for a
// master and for a hero whose view was not created.
void CPlayer::Destory() {
    CCreature::Destory();
    if (m_AiPlayer)
        m_AiPlayer->UnInit();
}

bool CPlayer::EnterFrame(int32_t frameIndex) {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    // Until the map has a begin frame the hero idles; true is returned because false would drop it
    // from the scene. Without a map the frame runs on.
    if (map && map->GetBeginFrame() < 1)
        return true;
    // The local copy keeps the brain alive through AiLogic even if the member is reset meanwhile.
    // Only the companion's brain has its pause flag tested here.
    if (const std::shared_ptr<CAiPlayer> brain = m_AiPlayer; brain && !brain->IsPause)
        brain->AiLogic(frameIndex);
    if (const std::shared_ptr<CAiMasterPlayer> brain = m_AiMaster)
        brain->AiLogic(frameIndex);
    return CCreature::EnterFrame(frameIndex);
}

bool CPlayer::CreateRenderInterface() {
    const KavoGame::HeroCsvData* hero = CreatureTables::Hero(GetHeroID());
    if (!hero) {
        KavoGame::Debuger::LogError("CPlayer", "找不到对应的皮肤数据:{0}", {GetHeroID()});
        // Leaves before a view, a skill or a brain exists, so a refused hero has nothing half
        // built.
        return false;
    }
    const std::shared_ptr<LogicView> view = FightViews::Current().NewCreature(!m_isRobot);
    SetMtBase(view, 0);
    // Attribute skills are left out here; SetPublicPropList adds those with their own levels. The
    // others start at level 1.
    for (const KavoGame::PlayerInitSkillCsvInfo* row : StartSkills(GetHeroID()))
        if (!row->IsAttrSkill)
            skillAddSkill(row->nSkillId, 1);
    const Vector3 at = CMapMgr::WorldPos(m_curPos);
    MtCreatureInfo info;
    info.objId = m_uId;
    info.skinId = info.resId = hero->SkinID;
    info.startPos = at;
    info.bodyScale = Vector3(1.0f);
    info.headPos = kHeadHeight;
    info.headType = static_cast<eShowHeadType>(hero->HeadType);
    view->CreateCreature(info, nullptr);
    view->SetPos(at, m_index);
    view->SetDir(m_dirPos.ToVector3(0.0f), m_index);
    // Compares uids instead of asking IsMaster, and comes after CreateCreature and the placement,
    // so the controls receive a view that is already set up.
    if (const GameServerManager* logic = GameServerManager::Instance(); logic && m_uId == logic->GetMainPlayerId())
        MasterControls::Current().MasterViewCreated(view);

    // A hero that is neither master nor robot gets no brain, and GetTarget then finds nothing for
    // it.
    if (!IsMaster() && m_isRobot) {
        m_AiPlayer = std::make_shared<CAiPlayer>();
        m_AiPlayer->SetCreature(*this);
        m_AiPlayer->Init();
    } else if (IsMaster()) {
        m_AiMaster = std::make_shared<CAiMasterPlayer>();
        m_AiMaster->SetCreature(*this);
        m_AiMaster->Init();
    }
    return CCreature::CreateRenderInterface();
}

void CPlayer::ApplyAttrs(int32_t propType, int32_t nNewValue, int32_t nOldValue) {
    // A prop without a registered routine is ignored. The routine takes the new value before the
    // old one.
    if (const ChangeRoutines* routine = m_dicPlayerDataChangedRoutines.Find(propType))
        (*routine)(*this, nNewValue, nOldValue);
}

void CPlayer::AddPropNum(int32_t propType, int32_t nValue) {
    CCreature::AddPropNum(propType, nValue);
    // Only spending counts: a change of -3 turns a count of 5 into 8, while a reload adds nothing.
    // CanUsePassiveSkill compares this count with AutoSkillCostBulletCount.
    if (propType == CREATURE_PROPID_BULLETNUM && nValue < 0)
        useBulletCount = WrappingSubtract(useBulletCount, nValue);
}

void CPlayer::OnDamage(int32_t damage, CCreature* attacker, bool critical, int32_t skillId, KavoGame::CImpact* impact,
                       bool fadeOutdamage, bool /*headShot*/) {
    CCreature::OnDamage(damage, attacker, critical, skillId, impact, fadeOutdamage, false);
    const int32_t maxHp = GetMaxHP();
    // A hero without health to lose earns nothing from a hit.
    if (maxHp == 0)
        return;
    // The product wraps in 32 bits as the peers compute it; the division truncates.
    const int32_t earn = WrappingMultiply(WrappingMultiply(damage, GetPropNum(CREATURE_PROPID_ONHITEARN)), kHundred);
    // For example, 50 damage with an earn prop of 20 and 1000 maximum health gives 50 * 20 * 100 /
    // 1000 = 100 energy. Multiplying before dividing keeps small hits from truncating to 0 too
    // early.
    const int32_t gain = Divide(earn, maxHp);
    AddPropNum(CREATURE_PROPID_ENERGY, gain);
}

void CPlayer::OnCauseDamage(int32_t damage, CCreature* target, int32_t skillId) {
    CCreature::OnCauseDamage(damage, target, skillId);
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    // On this one map the skill earns a flat amount, and the return keeps the table's gain from
    // being added on top.
    if (map && skillId == kEnergySkill && map->GetSceneId() == kEnergySkillMap) {
        AddPropNum(CREATURE_PROPID_ENERGY, kEnergySkillGain);
        return;
    }
    int32_t gain = 0;
    // Only a skill the hero owns, with a positive gain in its row, earns energy. A hit prop of 5
    // and a row gain of 10 give 15; a negative sum becomes 0, so a hit dealt does not cost energy.
    if (skillGetSkill(skillId, 0))
        if (const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId); row && row->GainEnergyNum > 0)
            gain = WrappingAdd(GetPropNum(CREATURE_PROPID_ENERGY_HIT_EARN), row->GainEnergyNum);
    AddPropNum(CREATURE_PROPID_ENERGY, std::max(gain, 0));
}

void CPlayer::OnDie(CCreature* killer) {
    CCreature::OnDie(killer);
    EnterDie();
    // Only the master's death is announced as an event. The cast needs the player to be held by a
    // shared_ptr, since shared_from_this throws otherwise.
    if (IsMaster())
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::PlayerDead,
                                                     std::static_pointer_cast<CPlayer>(shared_from_this()));
    FightEffects::Current().PlaySoundAt(DeadSoundId, CMap::LogicToWorld(GetPos()));
}

int32_t CPlayer::GetSkillLvBySkillId(int32_t skillId) const {
    return m_skillLvDict.Get(skillId, 1);
}

CCreature* CPlayer::GetTarget(int32_t /*skillId*/, float /*skillDistance*/) {
    if (!m_AiPlayer)
        return nullptr;
    // The result is a plain pointer that keeps the enemy alive for nobody; use it within the call
    // and don't store it.
    return m_AiPlayer->GetCurEnemy().get();
}

int32_t CPlayer::GetSkillIdByIndex(int32_t index) const {
    const auto* row = InitSkillRow(GetHeroID(), &KavoGame::CsvPlayerInitSkillCfg::GetPlayerInitSkillByIndex, index);
    return row ? row->nSkillId : 0;
}

int32_t CPlayer::GetIndexBySkillId(int32_t skillId) const {
    const auto* row = InitSkillRow(GetHeroID(), &KavoGame::CsvPlayerInitSkillCfg::GetPlayerInitSkillBySkillId, skillId);
    // 0 can also be a row's real slot number, so it does not prove that the skill is missing.
    return row ? row->nSkillIndx : 0;
}

bool CPlayer::GetSkillValid(int32_t index) const {
    const int32_t skillId = GetSkillIdByIndex(index);
    // Ownership is tested first, so the cooldown is asked only for a skill the hero has.
    return skillGetSkill(skillId, 0) != nullptr && SkillIsSkillCooldowned(skillId);
}

int32_t CPlayer::GetSkillLvByIndex(int32_t index, int32_t defaultValue) const {
    // An index below 1 names no slot.
    if (index < 1 || index - 1 >= static_cast<int32_t>(m_skillLv.size()))
        return defaultValue;
    // Slots count from 1: with three levels, index 3 reads the last entry and index 4 gets the
    // default.
    return m_skillLv[static_cast<size_t>(index - 1)];
}

void CPlayer::SetSkillLv(std::vector<int32_t> skillLv) {
    m_skillLv = std::move(skillLv);
    int32_t taking = 0;
    for (const KavoGame::PlayerInitSkillCsvInfo* row : StartSkills(GetHeroID())) {
        // Rows of slot 0 and of slots from 3 up take no level and do not advance the counter. With
        // levels {4, 6} and rows of slots 0, 1, 2 and 3, slot 1 gets 4 and slot 2 gets 6.
        if (row->nSkillIndx == 0 || row->nSkillIndx >= 3)
            continue;
        const int32_t level =
            taking < static_cast<int32_t>(m_skillLv.size()) ? m_skillLv[static_cast<size_t>(taking)] : 1;
        ++taking;
        // The first level stored for a skill stays: a later call replaces the list but not the
        // entries already in the dictionary. The counter has moved on by then, so the following
        // rows still match their levels.
        if (!m_skillLvDict.Contains(row->nSkillId))
            m_skillLvDict.Set(row->nSkillId, level);
    }
}

void CPlayer::SetPublicPropList(int32_t /*level*/) {
    const auto* levels = KavoGame::CsvMgr::Find<KavoGame::CsvPlayerLevelPropCfg>(KavoGame::eAC_CsvPlayerLevelPropCfg);
    // The player table is only tested for presence; without either table no prop is touched.
    if (!KavoGame::CsvMgr::Find<KavoGame::CsvPlayerCfg>(KavoGame::eAC_CsvPlayerCfg) || !levels)
        return;
    const int32_t heroId = GetHeroID();
    if (const KavoGame::HeroCsvData* hero = CreatureTables::Hero(heroId)) {
        SetPropNum(CREATURE_PROPID_SUDDENLY_RATE, hero->CriticalRate);
        SetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL, hero->Speed);
        SetPropNum(CREATURE_PROPID_ENERGYMAX, hero->EnergyMax);
        SetPropNum(CREATURE_PROPID_ENERGY, 0);
        SetPropNum(CREATURE_PROPID_ENERGY_HIT_EARN, hero->EnergyHitEarn);
        SetPropNum(CREATURE_PROPID_CRITICAL_ADDPER, hero->CriticalAddPer);
        SetPropNum(CREATURE_PROPID_ONHITEARN, hero->EnergyUnderAttack);
        // Uses the second start level, or 1 if the list is shorter, so SetSkillLv has to run
        // before this.
        AutoSkillCostBulletCount = hero->GetTriggerPassiveCountBySkillLv(GetSkillLvByIndex(2, 1));
        DeadSoundId = hero->DeadSound;
    }
    // Levels below 1 are read as 1, so a hero whose level was never set still gets a row.
    const int32_t level = m_level < 2 ? 1 : m_level;
    if (const KavoGame::SHeroLevelPropConfor* row = levels->GetHeroLevelPropConfor(heroId, level)) {
        SetPropNum(CREATURE_PROPID_HEROCOMBAT_LEVEL, level);
        SetPropNum(CREATURE_PROPID_HPMAXCUR, row->nMaxHP);
        SetPropNum(CREATURE_PROPID_HPCUR, row->nMaxHP);
        SetPropNum(CREATURE_PROPID_RUNE_ATTACK, row->nAttack);
        SetPropNum(CREATURE_PROPID_RUNE_DEFENCE, row->nDefence);
        SetPropNum(CREATURE_PROPID_BULLETMAX, row->nBulletMax);
        SetPropNum(CREATURE_PROPID_BULLETNUM, row->nBulletMax);
    }
    const auto* extras = KavoGame::CsvMgr::Find<KavoGame::CsvPlayerExtraCfg>(KavoGame::eAC_CsvPlayerExtraCfg);
    if (const KavoGame::PlayerExtraCsvData* extra = extras ? extras->GetData(heroId, m_StarNum) : nullptr) {
        // The star bonus is added to what the level row has just written. That order matters: the
        // row's plain assignment resets the props, so a repeated call does not stack the bonus as
        // long as the level row is found. Current health is set to the raised maximum too.
        const int32_t hp = WrappingAdd(GetPropNum(CREATURE_PROPID_HPMAXCUR), extra->HPAdditional);
        SetPropNum(CREATURE_PROPID_HPMAXCUR, hp);
        SetPropNum(CREATURE_PROPID_HPCUR, hp);
        SetPropNum(CREATURE_PROPID_RUNE_ATTACK,
                   WrappingAdd(GetPropNum(CREATURE_PROPID_RUNE_ATTACK), extra->AtkAdditional));
        SetPropNum(CREATURE_PROPID_RUNE_DEFENCE,
                   WrappingAdd(GetPropNum(CREATURE_PROPID_RUNE_DEFENCE), extra->DefAdditional));
    }
    for (const KavoGame::PlayerInitSkillCsvInfo* row : StartSkills(heroId))
        if (row->IsAttrSkill)
            SkillAddAttrSkill(row->nSkillId, GetSkillLvByIndex(WrappingSubtract(row->nSkillIndx, 3), 0));
    InitPropNum(CREATURE_PROPID_ACCELERATE, 1000);
}

void CPlayer::HandleLevelChange(int32_t nNewLevel, int32_t /*nOldLevel*/) {
    const auto* levels = KavoGame::CsvMgr::Find<KavoGame::CsvPlayerLevelPropCfg>(KavoGame::eAC_CsvPlayerLevelPropCfg);
    // A level without a row changes nothing, not even the skill points.
    if (!levels || !levels->GetHeroLevelPropConfor(GetHeroID(), nNewLevel))
        return;
    AddPropNum(CREATURE_PROPID_HEROCOMBAT_SKILLVALUE, 1);
    // Must precede SetPublicPropList, which reads m_level and ignores its argument. That call also
    // refills health and bullets and sets energy back to 0, so a level change does more than raise
    // the maxima.
    m_level = nNewLevel;
    SetPropNum(CREATURE_PROPID_HEROCOMBAT_LEVEL, nNewLevel);
    UpdateHeroHeadLv();
    SetPublicPropList(nNewLevel);
}

void CPlayer::OnSkillActiveOrUpdate(int32_t nIndex) {
    const std::vector<const KavoGame::PlayerInitSkillCsvInfo*> rows = StartSkills(GetHeroID());
    if (rows.empty() || nIndex <= 0 || nIndex >= static_cast<int32_t>(rows.size()))
        return;
    // No null check is needed: the rows above could only come from a loaded table.
    const KavoGame::CsvPlayerInitSkillCfg* table = InitSkills();
    const KavoGame::PlayerInitSkillCsvInfo* row = table->GetPlayerInitSkillByIndex(GetHeroID(), nIndex);
    if (!row || row->listOpenNeedActorLv.empty())
        return;
    // One level is free and each threshold reached allows one more. Thresholds 1, 3 and 5 at hero
    // level 3 allow 1 + 2 = 3, so a skill of level 2 rises to 3 and then stops. A skill not yet
    // owned starts at level 1 whatever the thresholds.
    int32_t allowed = 1;
    for (const int32_t need : row->listOpenNeedActorLv)
        if (need <= GetPropNum(CREATURE_PROPID_HEROCOMBAT_LEVEL))
            ++allowed;
    int32_t level = 1;
    if (const std::shared_ptr<KavoGame::CSkill> owned = skillGetSkill(row->nSkillId, 0)) {
        const KavoGame::SkillCsvInfo* skill = CreatureTables::Skill(row->nSkillId);
        // Without a skill row the cap of -1 lies below any normal level, so an owned skill stays
        // as it is.
        const int32_t maxLevel = skill ? skill->MaxLevel : -1;
        if (owned->mSkillLevel >= allowed || owned->mSkillLevel >= maxLevel)
            return;
        level = WrappingAdd(owned->mSkillLevel, 1);
    }
    skillAddSkill(row->nSkillId, level);
    // Takes back one of the points that HandleLevelChange gives; the early returns above spend
    // nothing.
    AddPropNum(CREATURE_PROPID_HEROCOMBAT_SKILLVALUE, -1);
}

void CPlayer::OnRelive() {
    // Health comes back first, so the hero is already alive in the logic when the view hears of it
    // and the teleport to the start position runs. Without a view only the life command is
    // skipped.
    SetPropNum(CREATURE_PROPID_HPCUR, GetMaxHP());
    SetHeadVisible(true);
    if (m_mtBase) {
        CmdFspLife life;
        life.state = true;
        life.realCampId = getCampId();
        m_mtBase->DoCmd(life);
    }
    Teleport(m_iniPos, kReviveReason);
}

// Settles target, position and direction by the skill's click type, then sends once at the end;
// each early return sends nothing. The direction stays in m_skillVelocity after the call.
void CPlayer::PlayerUseSkill(int32_t skillId, CCreature* target) {
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId);
    if (!row) {
        KavoGame::Debuger::LogError("CPlayer", "找到对应的技能：{0}", {skillId});
        return;
    }
    Vector2d pos;
    switch (row->ClickType) {
        case KavoGame::Select_Self:
            target = this;
            m_skillVelocity = m_dirPos;
            pos = m_curPos;
            break;
        // The caller's target is passed on unchanged, though the skill follows the facing.
        case KavoGame::Select_Dir:
            m_skillVelocity = m_dirPos;
            pos = m_curPos;
            break;
        case KavoGame::Select_Creature:
            // Such a skill fires along the facing when no target is given, instead of searching
            // for one.
            if (!target && row->isEneterShoot) {
                pos = m_curPos;
                m_skillVelocity = m_dirPos;
                break;
            }
            if (!target) {
                target = GetTarget(skillId, static_cast<float>(row->MaxRange));
                if (!target)
                    return;
                // The pause test covers only a target found here; a monster the caller names is
                // accepted even while paused.
                if (const auto* monster = dynamic_cast<const CMonster*>(target); monster && monster->IsAiPaused())
                    return;
                pos = target->GetPos();
                m_skillVelocity = KavoGame::CAlgo::CalcDir(target->GetPos(), m_curPos);
                break;
            }
            pos = target->GetPos();
            m_skillVelocity =
                FightHost::Current().FreeMode() ? m_dirPos : KavoGame::CAlgo::CalcDir(target->GetPos(), m_curPos);
            break;
        default:
            return;
    }
    SendSkill(skillId, pos, m_skillVelocity, target);
}

}  // namespace kavo
