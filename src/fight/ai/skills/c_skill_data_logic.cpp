/*
 * Turns a cast into impacts on creatures, for instant, charged, channelled and flying skills. The
 * start methods register the action, create the skill object and set the cooldown; the activation
 * methods then find the targets, register the hit events, draw the criticals, run the movement
 * logic and finally call EffectOnUnitOnce for the targets. CSkillData000 and CSkillData001
 * implement that last step by reading impact ids from the slots of the data row. The aim and the
 * error code travel in the caster's CTarDepParams, which must be filled before a cast starts, and
 * the data id and times come from its CSkillInfo.
 */
#include "fight/ai/skills/c_skill_data_logic.h"

#include "base/arithmetic.h"
#include "fight/ai/brains/c_ai_monster.h"
#include "fight/ai/skills/c_action.h"
#include "fight/ai/skills/c_impact.h"
#include "fight/ai/skills/c_scan_mgr.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/ai/skills/c_skill_logic.h"
#include "fight/ai/skills/c_skill_object_base.h"
#include "fight/ai/skills/c_skill_object_mgr.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/show_tables.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/combat.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_host.h"
#include "fight/sync/game_server_manager.h"

namespace kavo::KavoGame {

namespace {

constexpr int32_t kDataSlots = 16;
// These slots hold impacts that the caster puts on itself, see EffectOnUnitOnceBefore.
constexpr int32_t kBeforeSlots[] = {4, 5};
constexpr int32_t kFaintLogic = 14;
constexpr int32_t kCriticalDraw = 1000;
constexpr int32_t kRandFromCritical = 11;

// The row is found by the id stored in the caster's record, not by the argument, which only
// selects the record.
const SkillCsvInfo* RowOf(CCreature& me, int32_t skillId) {
    return CreatureTables::Skill(me.GetSkillInfo(skillId).mSkillId);
}

/// A real boss in rage, or at or below its faint share of its HP, refuses the faint impact.
bool BossRefusesFaint(const CImpactBuffCsvInfo& row, CCreature& obj) {
    if (row.LogicId != kFaintLogic || row.ParamValue1 != 1 || !obj.IsRealBoss())
        return false;
    const auto* monster = dynamic_cast<const CMonster*>(&obj);
    // Rage is tested before the HP share, so a raging boss refuses the faint even if its faint
    // percentage is 0.
    if (monster && monster->GetAiMonster() && monster->GetAiMonster()->_triggerRage)
        return true;
    // A percentage below 1 switches the HP test off; a creature that is not a CMonster gets 0 and
    // so accepts the faint.
    const int32_t percent = monster ? monster->GetFaintPercent() : 0;
    if (percent < 1)
        return false;
    // With 2000 maximum HP and 30 percent the product is 60000 and the limit 600: the boss refuses
    // the faint at 600 HP and takes it at 601.
    const int32_t product = WrappingMultiply(obj.GetMaxHP(), percent);
    return static_cast<double>(obj.GetHP()) <= static_cast<double>(product) * 0.01;
}

/// In free aiming a shot that keeps the aim leaves the caster's facing alone; other skills turn it without the
/// direct turn that auto aiming uses.
void TurnCaster(CCreature& me, const SkillCsvInfo* row, const Vector2d& dir) {
    if (FightHost::Current().FreeMode()) {
        // A missing row counts as a skill that does not keep the aim, so the caster turns.
        if (!row || !row->isEneterShoot)
            me.SetDir(dir, false, false, 0, false);
        return;
    }
    if (!me.IsSlgCreature())
        me.SetDir(dir, false, true, 0, false);
}

}  // namespace

// Each call builds a new impact, so that marking one target's impact as critical in
// RegisterImpactEvent cannot touch another's. A null result means the data could not be loaded;
// the callers skip that slot and go on with the next.
std::shared_ptr<CImpact> CSkillDataLogic::MakeImpact(int32_t impactId, int32_t skillId, CCreature* initSender) {
    auto impact = std::make_shared<CImpact>();
    if (!CImpactMgr::InitImpactFromData(impactId, skillId, *impact, initSender, {}, 0))
        return nullptr;
    return impact;
}

// The caster is both sender and receiver, and these impacts are never critical. The result is true
// even if both slots were empty or failed, so it does not tell whether anything was applied.
bool CSkillDataLogic::EffectOnUnitOnceBefore(CCreature& me, int32_t skillId, int32_t skillDataId) {
    for (const int32_t index : kBeforeSlots) {
        const int32_t impactId = getParamByIndex(skillDataId, index);
        if (IsEmptySlot(impactId))
            continue;
        const std::shared_ptr<CImpact> impact = MakeImpact(impactId, skillId, &me);
        if (!impact)
            continue;
        Combat::GetResultImpact(&me, &me, impact.get(), skillId, false);
        RegisterImpactEvent(me, &me, impact, 0, false);
    }
    return true;
}

// A charge time of 1 or more applies just the caster's own impacts here, without action, object or
// cooldown. With 0 the skill is cast at once as an instant one. If that cast is refused, the error
// code is left as it was, since OK is written only on success.
bool CSkillDataLogic::StartCharging(CCreature& me, int32_t skillId) {
    const CSkillInfo& info = me.GetSkillInfo(skillId);
    if (info.m_chargeTime >= 1) {
        EffectOnUnitOnceBefore(me, skillId, info.m_instanceId);
    } else if (!ActionActivateOnceHandler(me, skillId)) {
        return false;
    }
    me.GetTarDepParams(skillId).SetErrCode(SystemMessageKey::SYSMSG_OK);
    return true;
}

bool CSkillDataLogic::ActionActivateOnceHandler(CCreature& me, int32_t skillId) {
    // The caster is held across the cast: impacts may end the fight around it.
    const std::shared_ptr<CThing> hold = me.shared_from_this();
    CSkillInfo& info = me.GetSkillInfo(skillId);
    const SkillCsvInfo* row = CreatureTables::Skill(info.mSkillId);
    const int32_t actionTime = row ? row->ActionTime : 0;
    me.SetActionTime(actionTime);
    // A skill without a view ends here and still counts as a success: the action time is set, but
    // no action, object or cooldown follows.
    const std::shared_ptr<LogicView> view = GetMtSkillbase(me, skillId, row ? row->ShowId : -1);
    if (!view)
        return true;
    // The action is registered before the object and the cooldown, so a refusal costs the caster
    // no cooldown and leaves no skill object behind.
    if (!CActionMgr::RegisterInstantActionForSkill(view, me, skillId, actionTime))
        return false;
    CTarDepParams& dep = me.GetTarDepParams(skillId);
    const std::shared_ptr<CSkillObjectBase> object =
        CSkillObjectMgr::CreateSkillObject(view, skillId, me, dep.m_targetPosition, dep.m_direction);
    // The record keeps a weak reference; the local pointer keeps the object alive through the
    // activation below.
    info.SetSkillObjectBase(object);
    cooldownProcess(me, skillId);
    // A skill flagged isFlySub is not resolved at this point. For the others the result of
    // ActivateOnce is ignored: a cast that finds no target still succeeds and keeps its cooldown.
    if (!row || !row->isFlySub)
        ActivateOnce(object, me, skillId);
    EffectOnUnitOnceBefore(me, skillId, info.m_instanceId);
    // The turn comes after ActivateOnce, whose area scan reads the caster's facing; turning
    // earlier would change which targets a sector or rectangle covers.
    TurnCaster(me, row, me.GetTarDepParams(skillId).m_direction);
    return true;
}

bool CSkillDataLogic::StartChanneling(CCreature& me, int32_t skillId) {
    const std::shared_ptr<CThing> hold = me.shared_from_this();
    CSkillInfo& info = me.GetSkillInfo(skillId);
    CTarDepParams& dep = me.GetTarDepParams(skillId);
    // A channel needs a time of at least 1. This is checked before anything is applied, so a
    // wrongly configured skill changes nothing but the error code.
    if (info.m_channelTime < 1) {
        Debuger::LogError("CSkillDataLogic", "CSkillDataLogic::startChanneling 技能 {0} 引导是0，不合法！", {skillId});
        dep.SetErrCode(SystemMessageKey::SYSMSG_ERROR);
        return false;
    }
    // The caster's own impacts come first in a channel, whereas an instant cast applies them after
    // ActivateOnce.
    EffectOnUnitOnceBefore(me, skillId, info.m_instanceId);
    const SkillCsvInfo* row = CreatureTables::Skill(info.mSkillId);
    me.SetActionTime(row ? row->ActionTime : 0);
    const std::shared_ptr<LogicView> view = GetMtSkillbase(me, skillId, row ? row->ShowId : -1);
    if (!view)
        return false;
    // The object has to exist before the action here, because the channel action is registered
    // with it; the instant cast does it the other way round.
    const std::shared_ptr<CSkillObjectBase> object =
        CSkillObjectMgr::CreateSkillObject(view, skillId, me, dep.m_targetPosition, dep.m_direction);
    info.SetSkillObjectBase(object);
    // The interval and the delay are adjusted by the caster's acceleration, while the channel time
    // is passed on as it stands in the record.
    const int32_t interval = me.GetAcceleratedTime(row ? row->ChargesOrInterval : 1);
    const int32_t delay = me.GetAcceleratedTime(row ? row->DelayTime : 0);
    if (!CActionMgr::RegisterChannelActionForSkill(view, me, info.mSkillId, info.m_channelTime, interval, delay,
                                                   object))
        return false;
    // The cooldown waits until the action is accepted, so a refused channel does not start it.
    cooldownProcess(me, skillId);
    dep.SetErrCode(SystemMessageKey::SYSMSG_OK);
    // The channel turns the caster directly, without the exceptions TurnCaster makes for free
    // aiming and for SLG creatures.
    me.SetDir(dep.m_direction, false, true, 0, false);
    return true;
}

void CSkillDataLogic::cooldownProcess(CCreature& me, int32_t skillId) {
    const CSkillInfo& info = me.GetSkillInfo(skillId);
    const SkillCsvInfo* row = CreatureTables::Skill(info.mSkillId);
    // The cooldown lasts at least as long as the action: a cooldown of 500 with an action time of
    // 800 gives 800, one of 3000 stays 3000. Without a row the action counts as 0.
    const int32_t time = std::max(info.m_cooldownTime, row ? row->ActionTime : 0);
    SetCooldown(me, row ? row->CdId : -1, time, skillId);
}

void CSkillDataLogic::SetCooldown(CCreature& me, int32_t cdId, int32_t cooldownTime, int32_t skillId) {
    me.SetCooldown(cdId, cooldownTime, skillId, true);
}

int32_t CSkillDataLogic::calculateActionTime(CCreature& me, int32_t skillId) {
    const SkillCsvInfo* row = RowOf(me, skillId);
    return row ? row->ActionTime : 0;
}

// Works in separate passes: hit events and critical draws for the whole list, then the movement
// logic, then the impacts. The flags match the targets by index, so the list must keep its order
// between the passes. Without a target it returns false before anything is registered.
bool CSkillDataLogic::ActivateOnce(const std::shared_ptr<CSkillObjectBase>& skillObject, CCreature& me,
                                   int32_t skillId) {
    CSkillInfo& info = me.GetSkillInfo(skillId);
    CTarDepParams& dep = me.GetTarDepParams(skillId);
    CSkillLogic* logic = info.GetLogic();
    const SkillCsvInfo* row = CreatureTables::Skill(info.mSkillId);
    Targets targets;
    if (!CalculateTargetList(me, targets, skillId))
        return false;
    // For a skill aimed by direction the logic receives a direction vector in this argument, not a
    // point on the map.
    const Vector2d position = row && row->ClickType == Select_Dir ? dep.m_direction : dep.m_targetPosition;
    std::vector<bool> flags;
    for (const std::shared_ptr<CCreature>& target : targets) {
        RegisterBeSkillEvent(skillObject.get(), *target, me);
        const bool critical = CriticalHitThisTarget(me, *target, skillId);
        flags.push_back(critical);
    }
    // Taken before the logic runs, so the effect loop covers exactly the targets that have a
    // critical flag.
    const size_t count = targets.size();
    // The movement logic is optional here and the impacts land without it; the two fly methods
    // give up when it is missing.
    if (logic && row)
        logic->onServerActivateOnce(*row, me, targets, position, flags);
    for (size_t i = 0; i < count; ++i)
        EffectOnUnitOnce(me, *targets[i], flags[i], info.mSkillId, info.m_instanceId);
    return true;
}

// Nothing the check returns is used, so the tick is activated in either case. The result is true
// even when the tick found no target.
bool CSkillDataLogic::actionActivateEachTickHandler(CCreature& me, int32_t skillId, bool firstCallBack) {
    targetCheckForEachTick(me, skillId);
    activateEachTick(me, skillId, firstCallBack);
    return true;
}

bool CSkillDataLogic::activateEachTick(CCreature& me, int32_t skillId, bool fisrtCallBack) {
    CSkillInfo& info = me.GetSkillInfo(skillId);
    // Cleared before the target search, so a tick that hits nobody also ends the waiting state.
    info.SetSkillState(false);
    Targets targets;
    if (!CalculateTargetList(me, targets, skillId))
        return false;
    // The record holds the object weakly, so this may be null once the object is gone; the tick
    // still goes on to its impacts.
    const std::shared_ptr<CSkillObjectBase> object = info.GetSkillObjectBase();
    std::vector<bool> flags;
    for (const std::shared_ptr<CCreature>& target : targets) {
        RegisterBeSkillEvent(object.get(), *target, me);
        const bool critical = CriticalHitThisTarget(me, *target, skillId);
        flags.push_back(critical);
    }
    const SkillCsvInfo* row = CreatureTables::Skill(info.mSkillId);
    // The movement logic runs only on a call marked as the first, while the impacts land on each
    // tick. With one first call and two later ones on the same target, the logic runs once and the
    // impacts are applied three times.
    if (fisrtCallBack && row) {
        if (CSkillLogic* logic = info.GetLogic())
            logic->onServerActivateEachTick(*row, me, targets, me.GetTarDepParams(skillId).m_targetPosition, flags);
    }
    // Ticks go through EffectOnUnitOnce, not effectOnUnitEachTick, so for CSkillData000 the boss's
    // refusal of the faint applies to channels as well.
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i]->IsCreature())
            EffectOnUnitOnce(me, *targets[i], flags[i], info.mSkillId, info.m_instanceId);
    return true;
}

// Hits the one creature handed in, without a scan and without regard to the skill's targeting
// logic. The movement logic gets the position of the skill object, not the position aimed at.
bool CSkillDataLogic::ActivateOnceFly(CSkillObjectBase& skillObject, CCreature& me, CCreature& target,
                                      int32_t skillId) {
    CSkillInfo& info = me.GetSkillInfo(skillId);
    info.SetSkillState(false);
    const SkillCsvInfo* row = CreatureTables::Skill(skillId);
    if (!row) {
        Debuger::LogError("CSkillDataLogic", "fly回调找不到制定的技能{0}", {skillId});
        return false;
    }
    CSkillLogic* logic = info.GetLogic();
    if (!logic) {
        Debuger::LogError("CSkillDataLogic", "fly回调找不到制定的技能逻辑{0}", {static_cast<int32_t>(row->LogicId)});
        return false;
    }
    const Targets targets{std::static_pointer_cast<CCreature>(target.shared_from_this())};
    RegisterBeSkillEvent(&skillObject, target, me);
    const bool critical = CriticalHitThisTarget(me, target, skillId);
    logic->onServerActivateOnce(*row, me, targets, skillObject.GetPos(), {critical});
    EffectOnUnitOnce(me, target, critical, skillId, info.m_instanceId);
    return true;
}

// Scans around the place where the skill object is now. If the scan finds nobody, the movement
// logic still runs with an empty list, unlike in ActivateOnce, which stops there.
bool CSkillDataLogic::ActivateOnceFlyDelay(CSkillObjectBase& skillobject, CCreature& me, int32_t skillId,
                                           bool isCriticalFlag) {
    const SkillCsvInfo* row = CreatureTables::Skill(skillId);
    if (!row) {
        Debuger::LogError("CSkillDataLogic", "fly回调找不到制定的技能{0}", {skillId});
        return false;
    }
    CSkillInfo& info = me.GetSkillInfo(skillId);
    info.SetSkillState(false);
    CSkillLogic* logic = info.GetLogic();
    if (!logic) {
        Debuger::LogError("CSkillDataLogic", "fly回调找不到制定的技能逻辑{0}", {static_cast<int32_t>(row->LogicId)});
        return false;
    }
    Targets targets;
    ScanUnitForTarget(skillId, me, skillobject.GetPos(), targets);
    std::vector<bool> flags;
    for (const std::shared_ptr<CCreature>& target : targets) {
        RegisterBeSkillEvent(&skillobject, *target, me);
        // A set flag makes each target critical without a draw, friends included, whom
        // CriticalHitThisTarget would have ruled out.
        const bool critical = isCriticalFlag || CriticalHitThisTarget(me, *target, skillId);
        flags.push_back(critical);
    }
    logic->onServerActivateOnce(*row, me, targets, skillobject.GetPos(), flags);
    for (size_t i = 0; i < targets.size(); ++i)
        EffectOnUnitOnce(me, *targets[i], flags[i], skillId, info.m_instanceId);
    return true;
}

// Appends to the list, so the caller should pass an empty one. The result is false for a missing
// row, for a targeting logic not handled below and for a list that is still empty at the end.
bool CSkillDataLogic::CalculateTargetList(CCreature& me, Targets& targets, int32_t skillId) {
    const SkillCsvInfo* row = RowOf(me, skillId);
    if (!row)
        return false;
    CTarDepParams& dep = me.GetTarDepParams(skillId);
    // Finds the aimed thing by type and id and accepts it only if it is a creature, which the cast
    // below relies on. Unlike GetTargetObj it does not test for death and sets no error code.
    const auto targetThing = [&dep]() -> std::shared_ptr<CCreature> {
        const std::shared_ptr<CThing> thing = CThingMgr::GetThing(dep.m_margetObjType, dep.m_targetObjId);
        if (!thing || !thing->IsCreature())
            return nullptr;
        return std::static_pointer_cast<CCreature>(thing);
    };
    switch (row->TargetingLogic) {
        case Target_Self:
            targets.push_back(std::static_pointer_cast<CCreature>(me.shared_from_this()));
            break;
        case Target_AeAroundSelf:
            // The position is written back because ActivateOnce and activateEachTick later hand
            // m_targetPosition to the movement logic; without this it would still hold the earlier
            // aim.
            dep.m_targetPosition = me.GetPos();
            ScanUnitForTarget(skillId, me, me.GetPos(), targets);
            break;
        case Target_SpecificUnit:
            if (const std::shared_ptr<CCreature> target = targetThing())
                targets.push_back(target);
            break;
        case Target_AeAroundUnit:
            // Only the scan is centred on the unit. The stored target position is not changed, so
            // the movement logic still gets the aimed one.
            if (const std::shared_ptr<CCreature> target = targetThing())
                ScanUnitForTarget(skillId, me, target->GetPos(), targets);
            break;
        case Target_AeAroundPosition:
            ScanUnitForTarget(skillId, me, dep.m_targetPosition, targets);
            break;
        default:
            return false;
    }
    return !targets.empty();
}

// Without a map it returns true and leaves the list untouched, so the callers here go by the list
// and not by the result.
bool CSkillDataLogic::ScanUnitForTarget(int32_t skillId, CCreature& me, Vector2d scanPos, Targets& targetLst) {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (!map)
        return true;
    const SkillCsvInfo* row = CreatureTables::Skill(skillId);
    auto scan = std::make_shared<TScanAeSkill>();
    // The scan borrows the caller's vector and writes straight into it, so it must not be used
    // after the caller's list is gone.
    scan->targets = &targetLst;
    scan->findSelfCamp = row && row->TargetingSelfCamp;
    scan->skillId = skillId;
    scan->me = std::static_pointer_cast<CCreature>(me.shared_from_this());
    // For a rectangle the radius is half the width and the maximum range is the length: radius 2
    // and range 10 cover a strip 4 wide and 10 long.
    scan->radius = FixedMath::Create(row ? row->Radius : 0.0f);
    scan->len = row ? row->MaxRange : 0;
    scan->pos = scanPos;
    scan->dir = me.GetDir();
    scan->angle = row ? row->Angle : 0;
    return map->Scan(ScanMgrEnum::ScanAeSkill, 0, 0, false, scan);
}

bool CSkillDataLogic::targetCheckForactivateOnce(CCreature& me, int32_t skillId) {
    const SkillCsvInfo* row = RowOf(me, skillId);
    // A skill used on oneself needs no target, so it passes before GetTargetObj could set an error
    // code.
    if (row && row->ClickType == Select_Self)
        return true;
    const std::shared_ptr<CCreature> target = GetTargetObj(me, skillId);
    // Both sides must regard each other as friends for the target to be refused; friendship in one
    // direction alone lets the cast through.
    if (target && me.isFriend(target.get()) && target->isFriend(&me)) {
        me.GetTarDepParams(skillId).SetErrCode(SystemMessageKey::SYSMSG_InvalidTargetIsFriend);
        return false;
    }
    return true;
}

std::shared_ptr<CCreature> CSkillDataLogic::GetTargetObj(CCreature& me, int32_t skillId) {
    CTarDepParams& dep = me.GetTarDepParams(skillId);
    const std::shared_ptr<CCreature> target = CThingMgr::GetCreature(dep.m_margetObjType, dep.m_targetObjId);
    // A dead target is treated like a missing one, with the same error code.
    if (!target || target->IsDie()) {
        dep.SetErrCode(SystemMessageKey::SYSMSG_InvalidTarget);
        return nullptr;
    }
    return target;
}

bool CSkillDataLogic::CriticalHitThisTarget(CCreature& me, CCreature& obj, int32_t skillId) {
    // Friends leave before the draw, so they use up no random number.
    if (me.isFriend(&obj))
        return false;
    return IsCriticalHit(me, obj, me.GetSkillInfo(skillId).m_Width);
}

// Each call takes one number from the server's random source, so the order of the targets decides
// which draw each of them gets.
bool CSkillDataLogic::IsCriticalHit(CCreature& me, CCreature& obj, int32_t /*criticalRate*/) {
    const int32_t draw = GameServerManager::Instance()->GetRand(0, kCriticalDraw, kRandFromCritical);
    return Combat::isCriticalHit(&me, &obj, draw);
}

// The show row's type selects the view. Callers pass -1 when the skill has no row, and they differ
// on a null view: an instant cast counts as done, a channel as failed.
std::shared_ptr<LogicView> CSkillDataLogic::GetMtSkillbase(CCreature& /*me*/, int32_t /*skillId*/, int32_t showId) {
    const auto* table = CsvMgr::Find<CsvSkillShowCfg>(eAC_CsvSkillShowCfg);
    const SkillShowCsvData* show = table ? table->GetData(showId) : nullptr;
    if (!show) {
        Debuger::LogError("CSkillDataLogic", "找不到表现的技能:{0}", {showId});
        return nullptr;
    }
    return FightViews::Current().NewSkill(show->showType);
}

bool CSkillDataLogic::RegisterImpactEvent(CCreature& receiver, CCreature* sender,
                                          const std::shared_ptr<CImpact>& impact, int32_t /*delayTime*/,
                                          bool criticalHit) {
    // The impact must not be null. It is marked before the map receives it, so the registered
    // event already carries the flag.
    if (criticalHit)
        impact->MarkCriticalFlag();
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    return map && map->RegisterImpactEvent(&receiver, sender, impact, impact->m_skillId);
}

bool CSkillDataLogic::RegisterBeSkillEvent(CSkillObjectBase* skillObject, CCreature& receiver, CCreature& sender) {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    return map && map->RegisterBeSkillEvent(skillObject, &receiver, &sender);
}

// The id is that of a data row, despite the parameter's name. Index 5 reads the last of six
// parameters, 6 to 15 give 0, 16 is logged and gives 0, and a missing row gives -1.
int32_t CSkillDataLogic::getParamByIndex(int32_t skillId, int32_t index) {
    if (index < 0 || index >= kDataSlots) {
        Debuger::LogError("CSkillDataLogic", "getParamByIndex Fail skillid={0} index={1}", {skillId, index});
        return 0;
    }
    const SkillDataCsvInfo* row = CSkillDataRow(skillId);
    if (!row)
        return -1;
    // Six parameters stand in the row; the slots beyond them are empty.
    return index < static_cast<int32_t>(row->Param.size()) ? row->Param[static_cast<size_t>(index)] : 0;
}

// Goes through the first ImpactNumber slots; one that is empty, unknown or refused is skipped and
// does not stop those after it.
void CSkillData000::ApplySlots(CCreature& me, CCreature& obj, bool criticalFlag, int32_t skillId, int32_t skillDataId,
                               bool bossException) {
    for (int32_t index = 0; index < ImpactNumber; ++index) {
        const int32_t impactId = getParamByIndex(skillDataId, index);
        if (IsEmptySlot(impactId))
            continue;
        const CImpactBuffCsvInfo* impactRow = CreatureTables::Impact(impactId);
        // The impact row is required even when the boss check is off, so an id without a row never
        // reaches MakeImpact.
        if (!impactRow || (bossException && BossRefusesFaint(*impactRow, obj)))
            continue;
        const std::shared_ptr<CImpact> impact = MakeImpact(impactId, skillId, &me);
        if (!impact)
            continue;
        // The result is worked out on the impact before it is handed to the map, and separately
        // for each target, since it depends on both creatures.
        Combat::GetResultImpact(&me, &obj, impact.get(), skillId, criticalFlag);
        RegisterImpactEvent(obj, &me, impact, 0, criticalFlag);
    }
}

bool CSkillData000::EffectOnUnitOnce(CCreature& me, CCreature& obj, bool criticalFlag, int32_t skillId,
                                     int32_t skillDataId) {
    ApplySlots(me, obj, criticalFlag, skillId, skillDataId, true);
    return true;
}

// Passes false for the boss check, so impacts applied by this method are not refused by
// BossRefusesFaint.
bool CSkillData000::effectOnUnitEachTick(CCreature& me, CCreature& obj, bool criticalFlag, bool /*fristCallBack*/,
                                         int32_t skillId, int32_t skillDataId) {
    ApplySlots(me, obj, criticalFlag, skillId, skillDataId, false);
    return true;
}

// Handles two slots for the caster and two for the target. It runs once per target, so a skill
// that hits three creatures registers the caster's own impacts three times.
bool CSkillData001::EffectOnUnitOnce(CCreature& me, CCreature& obj, bool criticalFlag, int32_t skillId,
                                     int32_t skilldataId) {
    if (const int32_t id = getParamByIndex(skilldataId, IdxActivateOnceImpactForSelf); !IsEmptySlot(id)) {
        // This impact is registered with the target as its sender, although it is built with the
        // caster; the next slot names the caster in both places. Neither passes through
        // Combat::GetResultImpact.
        if (const std::shared_ptr<CImpact> impact = MakeImpact(id, skillId, &me))
            RegisterImpactEvent(me, &obj, impact, 0, criticalFlag);
    }
    if (const int32_t id = getParamByIndex(skilldataId, IdxActivateOnceImpactForSelf1); !IsEmptySlot(id)) {
        if (const std::shared_ptr<CImpact> impact = MakeImpact(id, skillId, &me))
            RegisterImpactEvent(me, &me, impact, 0, criticalFlag);
    }
    const SkillCsvInfo* row = CreatureTables::Skill(skillId);
    for (const int32_t index : {IdxActivateOnceImpactForTarget, IdxActivateOnceImpactForTarget1}) {
        const int32_t id = getParamByIndex(skilldataId, index);
        // When the caster is its own target, the target slots are skipped and just the two self
        // slots apply.
        if (IsEmptySlot(id) || &obj == &me)
            continue;
        if (const std::shared_ptr<CImpact> impact = MakeImpact(id, skillId, &me)) {
            Combat::GetResultImpact(&me, &obj, impact.get(), row ? row->Id : skillId, criticalFlag);
            RegisterImpactEvent(obj, &me, impact, 0, false);
        }
    }
    return true;
}

}  // namespace kavo::KavoGame
