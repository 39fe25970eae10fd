/*
 * Keeps a fighter's numeric properties, state bits, speed, cooldowns and skills, and mirrors
 * changes to its display object. Properties are stored as base values; reads through `GetPropNum`
 * add the bonus and the overall percentage, while writes touch the base and then run `ApplyAttrs`.
 * States are bits of one such property. Timers store a length and a start frame and compare them
 * with the current logic frame, except the combat timer, which is counted down each frame. Display
 * commands go through `m_mtBase`, and where it is null the logic still runs.
 */
#include "fight/core/c_creature.h"

#include "fight/ai/brains/c_ai_master_player.h"
#include "fight/ai/skills/c_impact.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_host.h"
#include "fight/core/logic_prelude.h"
#include "fight/core/logic_view.h"
#include "fight/core/master_controls.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/game_server_manager.h"

namespace kavo {

namespace {

constexpr int32_t kThousand = 1000;
// Three times the normal divisor, so shooting moves at a third of walking speed.
constexpr int32_t kShootSpeedDivisor = 300;
constexpr int32_t kSpeedDivisor = 100;
constexpr int32_t kHeadPointerEffect = 30335;
constexpr int32_t kHeadPointerBind = 7;

// The guard for the property arrays; `CREATURE_PROPID_MAX` itself is already outside.
bool InRange(int32_t propType) {
    return propType >= 0 && propType < CREATURE_PROPID_MAX;
}

// Doesn't check: a negative id would turn into a huge index, so call `InRange` first.
size_t At(int32_t propType) {
    return static_cast<size_t>(propType);
}

/// The member's name, as the refusal logs show it; a number that names no member shows as itself.
std::string PropName(int32_t propType) {
    if (propType == CREATURE_PROPID_MAX)
        return "CREATURE_PROPID_MAX";
    return std::to_string(propType);
}

}  // namespace

CCreature::CCreature(EThingType classId, int64_t uid) : CObject(classId, uid) {
    m_actionLogic = std::make_shared<CAction>();
    // The overall percentage starts at the whole. At 0 each property would read as 0.
    m_arrAllProPercent.fill(kThousand);
}

CCreature::~CCreature() = default;

int32_t CCreature::CurrentFrame() const {
    return GameServerManager::CurrentFrameIndex();
}

int32_t CCreature::GetPropNum(int32_t propType) const {
    // Negative ids are refused as ids beyond the array are.
    if (!InRange(propType)) {
        KavoGame::Debuger::LogError(
            "CCreature", "GetPropNum 生物没有这个值 请查看是否从服务器传过来没有 proptype = {0}", {PropName(propType)});
        return 0;
    }
    const int32_t base = m_arrCreaturePropNum[At(propType)];
    // Without a bonus and at the whole of itself the formula gives the base exactly, for every base: (1 + 0) x base
    // x 1000 / 1000 in Q16 neither rounds nor wraps. Most reads, a camp or a state, take this way.
    if (m_arrExpProPercent[At(propType)] == 0 && m_arrAllProPercent[At(propType)] == kThousand)
        return base;
    // Both factors are in thousandths. Base 200 with bonus 500 and overall 500 gives 1.5 x 200 x
    // 0.5 = 150.
    const Fixed bonus =
        FixedMath::Div(FixedMath::Create(m_arrExpProPercent[At(propType)]), FixedMath::Create(kThousand));
    const Fixed all = FixedMath::Div(FixedMath::Create(m_arrAllProPercent[At(propType)]), FixedMath::Create(kThousand));
    const Fixed value = FixedMath::Mul(FixedMath::Mul(FixedMath::One + bonus, FixedMath::Create(base)), all);
    return FixedMath::ToInt(value);
}

// Stores the base without limiting it; use `SetHp` for hp that must stay in range. A later read
// can differ from the value set here, because bonuses are applied on reading.
void CCreature::SetPropNum(int32_t propType, int32_t nValue) {
    if (!InRange(propType)) {
        KavoGame::Debuger::LogError("CCreature", "SetPropNum  proptype = {0}越界", {PropName(propType)});
        return;
    }
    const int32_t old = std::exchange(m_arrCreaturePropNum[At(propType)], nValue);
    ApplyAttrs(propType, nValue, old);
    // `m_moveSpeed` is a cached copy derived from this property, so it has to be recomputed after
    // each change.
    if (propType == CREATURE_PROPID_MOVESPEEDLEVEL)
        UpdateMoveSpeed();
}

void CCreature::AddPropNum(int32_t propType, int32_t nValue) {
    if (!InRange(propType)) {
        KavoGame::Debuger::LogError("CCreature", "SetPropNum  proptype = {0}越界", {PropName(propType)});
        return;
    }
    int32_t& base = m_arrCreaturePropNum[At(propType)];
    const int32_t old = base;
    // The sum wraps on overflow, where plain signed addition would be undefined.
    base = WrappingAdd(old, nValue);
    ApplyAttrs(propType, base, old);
    // `base` refers to the array entry, so the limits below change the stored value. They come
    // after `ApplyAttrs`: adding 50 to 80 hp with a maximum of 100 passes 130 to it and then cuts
    // the entry to 100. A maximum of 0 or less counts as not set and leaves hp uncapped.
    if (propType == CREATURE_PROPID_HPCUR) {
        const int32_t max = m_arrCreaturePropNum[At(CREATURE_PROPID_HPMAXCUR)];
        if (base < 0)
            base = 0;
        else if (max > 0 && base > max)
            base = max;
    } else if (propType == CREATURE_PROPID_ENERGY) {
        // Unlike hp, energy has no exception for an unset maximum: with a maximum of 0, any
        // positive amount is cut to 0.
        const int32_t max = m_arrCreaturePropNum[At(CREATURE_PROPID_ENERGYMAX)];
        if (base < 0)
            base = 0;
        else if (base > 0 && base > max)
            base = max;
    }
    if (propType == CREATURE_PROPID_MOVESPEEDLEVEL)
        UpdateMoveSpeed();
}

// Bonuses add up in thousandths, so +200 followed by -200 leaves none. An id out of range is
// ignored without a log.
void CCreature::AddPropPercenet(int32_t propType, int32_t delta) {
    if (!InRange(propType))
        return;
    int32_t& bonus = m_arrExpProPercent[At(propType)];
    bonus = WrappingAdd(bonus, delta);
    // The arguments differ from those in `SetPropNum`: here they are the change in the bonus and
    // the value with the bonus already applied.
    ApplyAttrs(propType, delta, GetPropNum(propType));
    if (propType == CREATURE_PROPID_ACCELERATE)
        if (m_mtBase)
            m_mtBase->SetAccelerate(static_cast<float>(GetPropNum(CREATURE_PROPID_ACCELERATE)) / kThousand);
    if (propType == CREATURE_PROPID_MOVESPEEDLEVEL)
        UpdateMoveSpeed();
}

void CCreature::UpdateMoveSpeed() {
    // A fainted creature keeps its speed as it is; the changed property stays stored and counts at
    // the next update.
    if (CheckState(DState::State_Faint))
        return;
    m_moveSpeed = GetSpeed();
    SetSpeed(m_moveSpeed, false);
}

int32_t CCreature::GetModelID() const {
    return m_mtBase ? m_mtBase->ModelId() : 0;
}

void CCreature::SetHp(int32_t hp) {
    // The inner `std::max` keeps the upper bound from falling below 0, since `std::clamp` is
    // undefined when its bounds are reversed.
    SetPropNum(CREATURE_PROPID_HPCUR, std::clamp(hp, 0, std::max(GetMaxHP(), 0)));
}

// A fraction and not a number up to 100: 50 of 200 hp gives 0.25.
Fixed CCreature::GetHPPct() const {
    return FixedMath::Div(FixedMath::Create(GetHP()), FixedMath::Create(GetMaxHP()));
}

Fixed CCreature::GetSpeed() const {
    // Dividing the raw fixed-point value keeps the decimals: level 450 gives 4.5, where integer
    // division would give 4.
    return Fixed::FromRaw(FixedMath::Create(GetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL)).Raw() / kSpeedDivisor);
}

void CCreature::SetVisble(bool visible) {
    // The flag is kept even without a display object, so the logic can still ask for it.
    m_isVisible = visible;
    if (m_mtBase) {
        CmdFspState state;
        state.type = eMTShowState::Show;
        state.bAdd = visible;
        m_mtBase->DoCmd(state);
    }
    SetHeadVisible(visible);
}

bool CCreature::SetState(int32_t stateId, bool on, int32_t /*skillId*/) {
    // The mask keeps the shift within 0 to 31, and shifting an unsigned one keeps bit 31 well
    // defined.
    const int32_t bit = static_cast<int32_t>(1U << (stateId & 31));
    // The bits are read through the scaled getter and written back as a base, so this property
    // must never carry a percentage bonus; scaling would scramble the flags.
    int32_t value = GetPropNum(CREATURE_PROPID_STATE);
    value = on ? value | bit : value & ~bit;
    // Runs before the property is written, so code called from here still finds the old state
    // bits. Leaving faint stops the creature and ends its action time.
    if (stateId == static_cast<int32_t>(DState::State_Faint)) {
        if (on) {
            ImpactOnFaintDisplay();
        } else {
            DoStop();
            SetActionTime(0);
        }
    }
    SetPropNum(CREATURE_PROPID_STATE, value);

    eMTShowState shown = eMTShowState::None;
    switch (static_cast<DState>(stateId)) {
        // Has no display type of its own, so the command goes out with `None`; while the
        // creature's logic is off, nothing is sent.
        case DState::State_Unbreakable:
            if (!m_creatureLogicEnabled)
                return true;
            break;
        case DState::State_Silent:
            break;
        case DState::State_UnSealFlag:
            shown = eMTShowState::SealFlag;
            break;
        case DState::State_Faint:
            shown = eMTShowState::Faint;
            break;
        case DState::State_InCombat:
            shown = eMTShowState::InCombat;
            break;
        // Other states change only the property and send nothing to the display.
        default:
            return true;
    }
    if (m_mtBase) {
        CmdFspState state;
        state.bAdd = on;
        state.type = shown;
        m_mtBase->DoCmd(state);
    }
    ShowStateHud(stateId);
    return true;
}

// One of the listed states is enough to block movement, as is being unable to act.
bool CCreature::IsLimitMove() const {
    return CheckState(DState::State_LimitMove) || CheckState(DState::State_UnSealFlag) ||
           CheckState(DState::State_Faint) || !IsCanDoAction();
}

int32_t CCreature::Accelerate() const {
    // A missing or spent speed-up counts as normal speed.
    const int32_t accelerate = GetPropNum(CREATURE_PROPID_ACCELERATE);
    // The result is at least 1, which is why the callers can divide by it without a check.
    return accelerate < 1 ? kThousand : accelerate;
}

void CCreature::SetActionTime(int32_t ms) {
    // The speed-up is applied once, when the time is set; a later change doesn't stretch or
    // shorten an action under way.
    m_actionTime = GetAcceleratedTime(ms);
    m_actionFrame = CurrentFrame();
}

int32_t CCreature::GetActionTime() const {
    // Widened to 64 bits so that neither the frame difference nor the product overflows. The
    // remaining time is worked out on demand and stops at 0, so nothing has to count it down.
    const int64_t passed = (int64_t{CurrentFrame()} - m_actionFrame) * kFrameMs;
    return static_cast<int32_t>(std::max<int64_t>(0, m_actionTime - passed));
}

int32_t CCreature::GetAcceleratedTime(int32_t ms) const {
    // At an acceleration of 1500, 600 ms become 400.
    return static_cast<int32_t>(int64_t{ms} * kThousand / Accelerate());
}

void CCreature::EnterShootCombat(int32_t enterTime) {
    // Entering again while already in combat restarts the countdown with the new time.
    m_enterCombatTime = enterTime;
    SetState(DState::State_InCombat, true);
    if (!IsMaster())
        return;
    MasterControls::Current().ShootStance(true);
    // Level 450 gives 1.5 here, against 4.5 from `GetSpeed`.
    m_moveSpeed =
        Fixed::FromRaw(FixedMath::Create(GetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL)).Raw() / kShootSpeedDivisor);
    SetSpeed(m_moveSpeed, false);
}

// The timer and the state end for each creature; stance and speed concern only the master.
void CCreature::LeaveShootCombat(bool resetSpeed) {
    m_enterCombatTime = 0;
    SetState(DState::State_InCombat, false);
    if (!IsMaster())
        return;
    // An auto-play brain that may not leave shooting keeps the stance and the slow speed, though
    // the combat state is already off.
    if (const CAiMasterPlayer* brain = GetAutoPlayBrain(); brain && !brain->CanExitShoot)
        return;
    MasterControls::Current().ShootStance(false);
    // During a jump the speed is left alone.
    if (resetSpeed && !CheckState(DState::State_Jump)) {
        m_moveSpeed = GetSpeed();
        SetSpeed(m_moveSpeed, false);
    }
}

void CCreature::CombatEnterFrame() {
    if (!CheckState(DState::State_InCombat))
        return;
    // Each call takes off one frame's length, so this must run exactly once per logic frame.
    // Combat ends below 0, not at 0, which allows one more frame when the time divides evenly.
    m_enterCombatTime -= kFrameMs;
    if (m_enterCombatTime < 0)
        LeaveShootCombat(true);
}

void CCreature::SetCooldown(int32_t cdId, int32_t cdTm, int32_t /*skillId*/, bool isRefresh) {
    // With cooldowns switched off nothing is recorded, so a skill that was ready stays ready.
    if (!FightHost::Current().CooldownsOn())
        return;
    // A negative time counts as 0. At an acceleration of 2000, 3000 ms are stored as 1500, and
    // later changes in acceleration don't affect them.
    const int64_t duration = int64_t{std::max(cdTm, 0)} * kThousand / Accelerate();
    const int32_t frame = CurrentFrame();
    // There is one entry per id: starting a running cooldown again overwrites its length and
    // start, even with a shorter one.
    const auto found = std::ranges::find(mCooldownTimes, cdId, &CdInfo::id);
    if (found != mCooldownTimes.end()) {
        found->tm = duration;
        found->sframeIndex = frame;
    } else {
        mCooldownTimes.push_back({cdId, duration, frame});
    }
    // The cast relies on `IsMaster` being true only for a `CMasterPlayer`. The UI takes seconds,
    // hence the factor 0.001.
    if (isRefresh && IsMaster())
        static_cast<CMasterPlayer&>(*this).SetUiCd(cdId, static_cast<float>(duration) * 0.001f);
}

// True means ready, not cooling down. An id that was never started is ready, and an entry of
// length 0 is ready in the same frame.
bool CCreature::IsCooldowned(int32_t cdId) const {
    for (const CdInfo& entry : mCooldownTimes)
        if (entry.id == cdId)
            return (int64_t{CurrentFrame()} - entry.sframeIndex) * kFrameMs >= entry.tm;
    return true;
}

// The shared cooldown and the skill's own must both be over; -1 in the row means there is none. A
// skill without a row is never ready.
bool CCreature::SkillIsSkillCooldowned(int32_t skillId) const {
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId);
    if (!row)
        return false;
    if (row->CommonCdType != -1 && !IsCooldowned(row->CommonCdType))
        return false;
    return row->CdId == -1 || IsCooldowned(row->CdId);
}

// Replaces the contents of the caller's list. The entries are shared with `mSkills`, so a change
// to one shows in both.
void CCreature::GetCanUseSkillList(std::vector<std::shared_ptr<KavoGame::CSkill>>& list) const {
    list.clear();
    for (const auto& skill : mSkills)
        if (SkillIsSkillCooldowned(skill->mSkillId))
            list.push_back(skill);
}

// The exact complement of `GetCanUseSkillList`, so it also holds skills that have no table row.
std::vector<std::shared_ptr<KavoGame::CSkill>> CCreature::GetNoCanUseSkillList() const {
    std::vector<std::shared_ptr<KavoGame::CSkill>> list;
    for (const auto& skill : mSkills)
        if (!SkillIsSkillCooldowned(skill->mSkillId))
            list.push_back(skill);
    return list;
}

void CCreature::ClearAllSkillCD() {
    // Walks a copy, so the loop stays valid even if `mSkills` changes during the calls.
    for (const auto& skill : std::vector(mSkills)) {
        if (SkillIsSkillCooldowned(skill->mSkillId))
            continue;
        const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skill->mSkillId);
        // A length of 0 makes the cooldown read as over at once, and the refresh flag updates the
        // master's UI.
        SetCooldown(row ? row->CdId : -1, 0, 0, true);
    }
}

bool CCreature::skillAddSkill(int32_t skillId, int32_t level) {
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId);
    if (!row) {
        KavoGame::Debuger::LogError("CCreature", "找不到技能:{0}", {skillId});
        return false;
    }
    // The levels of a skill have consecutive data ids starting at `SkillLv[0]`: a first id of 501
    // and level 3 give 501 + 3 - 1 = 503.
    const int32_t dataId = WrappingSubtract(WrappingAdd(level, row->SkillLv[0]), 1);
    if (!CreatureTables::SkillData(dataId)) {
        KavoGame::Debuger::LogError("CCreature", "找不到技能数据:{0}", {dataId});
        return false;
    }
    for (const auto& skill : mSkills) {
        // A skill already held only takes the new level, even a lower one, so each id appears once
        // in the list.
        if (skill->mSkillId == skillId) {
            skill->mSkillLevel = level;
            return true;
        }
    }
    mSkills.push_back(std::make_shared<KavoGame::CSkill>(skillId, level));
    return true;
}

std::shared_ptr<KavoGame::CSkill> CCreature::skillGetSkill(int32_t skillId, int32_t level) const {
    for (const auto& skill : mSkills)
        if (skill->mSkillId == skillId)
            return skill->mSkillLevel < level ? nullptr : skill;
    return nullptr;
}

// Each successful call adds the value again and nothing here records it, so granting the same
// level twice doubles its effect.
bool CCreature::SkillAddAttrSkill(int32_t skillId, int32_t level) {
    if (level == 0)
        return false;
    const KavoGame::AttrSkillCsvInfo* row = CreatureTables::AttrSkill(skillId);
    if (!row)
        return false;
    // Levels count from 1 and pick from `Value`, so level 3 reads index 2. The check must come
    // before the indexing below.
    if (level < 1 || static_cast<int64_t>(row->Value.size()) < level) {
        KavoGame::Debuger::LogError("CCreature", "属性技能[{0}]不存在等级[{1}]配置!", {skillId, level});
        return false;
    }
    const int32_t value = row->Value[static_cast<size_t>(level - 1)];
    if (row->Type == KavoGame::AttrEffectType::Percent)
        AddPropPercenet(row->Prop, value);
    else if (row->Type == KavoGame::AttrEffectType::Value)
        AddPropNum(row->Prop, value);
    // A higher maximum also brings current hp up to it, using the maximum as read with its
    // bonuses.
    if (row->Prop == CREATURE_PROPID_HPMAXCUR)
        InitPropNum(CREATURE_PROPID_HPCUR, GetPropNum(CREATURE_PROPID_HPMAXCUR));
    return true;
}

int32_t CCreature::GetSkillIndexBySkillId(int32_t skillId) const {
    for (size_t i = 0; i < mSkills.size(); ++i)
        if (mSkills[i]->mSkillId == skillId)
            return static_cast<int32_t>(i);
    return -1;
}

// Creates the record on first request, so asking for an unknown skill leaves an entry behind. The
// reference points into the object held by the map and must not outlive it.
KavoGame::CSkillInfo& CCreature::GetSkillInfo(int32_t skillId) {
    std::shared_ptr<KavoGame::CSkillInfo>& info = m_dicSkillInfo[skillId];
    if (!info) {
        info = std::make_shared<KavoGame::CSkillInfo>();
        info->mSkillId = skillId;
    }
    return *info;
}

// Also creates on demand, but the new record isn't told its skill id.
CTarDepParams& CCreature::GetTarDepParams(int32_t skillId) {
    std::shared_ptr<CTarDepParams>& params = m_dicTarDep[skillId];
    if (!params)
        params = std::make_shared<CTarDepParams>();
    return *params;
}

// Head commands pass through here. Without a display object they are dropped and not queued.
void CCreature::SendHead(const CmdFspUIHead& cmd) {
    if (m_mtBase)
        m_mtBase->DoCmd(cmd);
}

// Sends the name first and then hp, level and camp, because updates sent before the head existed
// may have been dropped.
void CCreature::CreateHeadInitOk() {
    CmdFspUIHead cmd;
    cmd.type = 1;
    cmd.name = m_name;
    SendHead(cmd);
    UpdateHeadHP();
    UpdateHeroHeadLv();
    UpdateCamp();
}

void CCreature::UpdateHeroHeadLv() {
    CmdFspUIHead cmd;
    cmd.type = 2;
    cmd.lv = GetPropNum(CREATURE_PROPID_HEROCOMBAT_LEVEL);
    SendHead(cmd);
}

void CCreature::UpdateHeadHP() {
    CmdFspUIHead cmd;
    cmd.type = 3;
    cmd.curHp = GetHP();
    cmd.maxHp = GetMaxHP();
    SendHead(cmd);
}

void CCreature::ShowStateHud(int32_t state) {
    if (!IsMonster())
        return;
    CmdFspUIHead cmd;
    cmd.type = 4;
    if (state == static_cast<int32_t>(DState::State_Faint)) {
        cmd.hudType = eHUDType::ENEMY_DIZZY;
        cmd.hudText = "眩晕";
    } else if (state == static_cast<int32_t>(DState::State_Silent)) {
        cmd.hudType = eHUDType::ENEMY_SLIENT;
        cmd.hudText = "沉默";
    } else {
        return;
    }
    SendHead(cmd);
}

void CCreature::SetHeadVisible(bool show) {
    CmdFspUIHead cmd;
    cmd.type = 5;
    cmd.bShow = show;
    SendHead(cmd);
}

void CCreature::UpdateHeadHeroExp(int32_t cur, int32_t max) {
    CmdFspUIHead cmd;
    cmd.type = 6;
    cmd.curExp = cur;
    cmd.maxExp = max;
    SendHead(cmd);
}

// A creature counts as team unless `isEnemy` says otherwise, so it is also shown as team when
// there is no master or when the master is the creature itself.
void CCreature::UpdateCamp() {
    if (!m_mtBase)
        return;
    std::shared_ptr<CPlayer> master;
    for (const std::shared_ptr<CPlayer>& player : CPlayerMgr::Table().All())
        if (player && player->IsMaster())
            master = player;
    CmdFspUIHead cmd;
    cmd.type = 8;
    cmd.bTeam = !isEnemy(master.get());
    SendHead(cmd);
}

void CCreature::CreateEffect(int32_t effect, int32_t bindPos) {
    CmdFspUIHead cmd;
    cmd.type = 11;
    cmd.effectId = effect;
    cmd.effectBindPos = bindPos;
    SendHead(cmd);
}

// Goes out as a buff command instead of a head command. Showing and hiding use the same effect and
// bind type, so the two refer to the same pointer.
void CCreature::ShowHeadPointer(bool show) {
    if (!m_mtBase)
        return;
    CmdFspBuff buff;
    buff.effectId = kHeadPointerEffect;
    buff.bindType = kHeadPointerBind;
    buff.bAdd = show;
    m_mtBase->DoCmd(buff);
}

bool CCreature::isEnemy(const CCreature* other) const {
    // Only the other side's camp 0 is exempt, so the relation isn't symmetric: camp 1 doesn't
    // treat camp 0 as an enemy, while camp 0 does treat camp 1 as one.
    if (!other || other == this || other->getCampId() == 0)
        return false;
    return isEnemyCamp(other);
}

// Compares the camps alone, without the exception for camp 0.
bool CCreature::isEnemyCamp(const CCreature* other) const {
    return other && other != this && other->getCampId() != getCampId();
}

bool CCreature::IsCanSeeObj(const CCreature* other) const {
    if (!other)
        return false;
    // Stealth hides only living enemies other than the master; the dead and allies stay visible
    // even with the state set.
    if (other->IsMaster() || other->IsDie() || !isEnemy(other))
        return true;
    return !other->CheckState(DState::State_InStealthMode);
}

}  // namespace kavo
