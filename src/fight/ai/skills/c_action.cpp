/*
 * Starts skill actions on a creature and carries them to their end. A registration call asks
 * CanDoNextAction, fills the actor's CActionParams and sends the start commands; for a channel it
 * also installs the shared channel logic. OnHeartBeat then advances the installed logic, and a
 * false result leads to InterruptCurrentAction while a spent duration leads to
 * CurrentActionFinished. Both end in resetForNextAction, which wipes the params and removes the
 * logic. The progress of an action is kept in the actor's params, because the callback and the
 * channel logic are single objects shared by the creatures.
 */
#include "fight/ai/skills/c_action.h"

#include "base/immortal.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/ai/skills/c_skill_data_logic.h"
#include "fight/ai/skills/c_skill_object_base.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_map.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/logic_prelude.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/fsp_manager.h"

namespace kavo {

namespace {

// Shortest tick spacing, applied while a channel runs; the two limits below apply when it is
// registered.
constexpr int32_t kMinIntervalMs = 100;
constexpr int32_t kMinChannelMs = 200;
constexpr int32_t kMinChannelIntervalMs = 32;
/// The master hero's skill whose cast ends the live object of the other.
constexpr int32_t kRecallSkill = 1000012;
constexpr int32_t kRecalledSkill = 1000013;

// A registration passes the actor that is about to act, the final reset passes null.
// m_firstCallBack and m_skillObject are left untouched, so an action that needs them has to set
// them itself.
void ClearParams(CActionParams& params, CCreature* actor) {
    params.m_callBack = nullptr;
    params.m_actor = actor;
    params.m_skillId = 0;
    params.m_continuance = 0;
    params.m_interval = 0;
    params.m_intervalElapsed = 0;
}

// Null when the params hold no actor, which is their state after a reset, so callers test the
// result before use.
KavoGame::CSkillDataLogic* DataLogicOf(CActionParams& params) {
    return params.m_actor ? params.m_actor->GetSkillInfo(params.m_skillId).GetDataLogic() : nullptr;
}

bool HasActor(const CActionParams& params) {
    return params.m_actor && params.m_actor->IsCreature();
}

}  // namespace

// Advances a channel by one frame and fires the ticks that fell due. False means the channel is to
// be interrupted: the callback is gone, the actor's status forbids the skill, or a tick refused to
// go on.
bool CChannelAction::Heartbeat(CActionParams& p, int32_t /*frameIndex*/) {
    if (!p.m_callBack || !p.m_callBack->CanDoThisActionInThisStatus(p))
        return false;
    // The last step is cut to the time that is left, so the tick countdown does not run past the
    // end of the channel.
    const int32_t step = std::min(p.m_continuance, kFrameMs);
    p.m_continuance = std::max(p.m_continuance - step, 0);
    // Counts down to the next tick. With a step of 50, an interval of 300 and no delay, the first
    // heartbeat gives -50, ticks at once and leaves 250; the next tick comes when that reaches 0,
    // six steps after the first.
    int32_t elapsed = p.m_intervalElapsed - step;
    // The floor also keeps the step of the loop positive, so the loop ends. An interval registered
    // as 50 stays 50 in the params but ticks every 100.
    const int32_t interval = p.m_interval <= kMinIntervalMs ? kMinIntervalMs : p.m_interval;
    // A delay below zero owes several ticks at once; a tick that ended the action owes no more.
    while (elapsed <= 0 && p.m_callBack) {
        // The callback is held across the tick: it may end the action it belongs to.
        const std::shared_ptr<CActionCallBackFunctor> callBack = p.m_callBack;
        const bool goOn = callBack->onActivateEachTick(p);
        p.m_firstCallBack = false;
        elapsed += interval;
        if (!goOn) {
            p.m_intervalElapsed = elapsed;
            return false;
        }
    }
    p.m_intervalElapsed = elapsed;
    return true;
}

bool CActionCallBackFunctorForSkill::isPerformingSpecificSkill(CActionParams& params, int32_t skillId) {
    return HasActor(params) && params.m_actor->GetSkillInfo(skillId).mSkillId == skillId;
}

// Asked on every heartbeat, so a status gained in mid-channel stops it. The skill tested is the
// activated one from the target parameters, which are looked up by the skill of the action.
bool CActionCallBackFunctorForSkill::CanDoThisActionInThisStatus(CActionParams& params) {
    if (!HasActor(params))
        return false;
    const int32_t skill = params.m_actor->GetTarDepParams(params.m_skillId).m_activatedSkill;
    return params.m_actor->skillCanUseThisSkillInThisStatus(skill) == SystemMessageKey::SYSMSG_OK;
}

bool CActionCallBackFunctorForSkill::onActivateOnce(CActionParams& params) {
    if (!HasActor(params))
        return false;
    KavoGame::CSkillDataLogic* logic = DataLogicOf(params);
    return logic && logic->ActionActivateOnceHandler(*params.m_actor, params.m_skillId);
}

// The returned value decides whether the channel continues; an actor or data logic that cannot be
// found ends it.
bool CActionCallBackFunctorForSkill::onActivateEachTick(CActionParams& params) {
    if (!HasActor(params))
        return false;
    // The actor is held across the tick: the tick may end the fight around it.
    const std::shared_ptr<CThing> hold = params.m_actor->shared_from_this();
    KavoGame::CSkillDataLogic* logic = DataLogicOf(params);
    return logic && logic->actionActivateEachTickHandler(*params.m_actor, params.m_skillId, params.m_firstCallBack);
}

// Lengthens the remaining time by at most MIN_ACTION_TIME and never beyond the full charge time.
// With a charge time of 2000 and 1900 left, no more than 100 is added.
bool CActionCallBackFunctorForSkill::onDisturbForCharging(CActionParams& params) {
    if (!HasActor(params))
        return false;
    const int32_t charge = params.m_actor->GetSkillInfo(params.m_skillId).m_chargeTime;
    params.m_continuance += std::min(charge - params.m_continuance, CActionMgr::MIN_ACTION_TIME);
    return true;
}

// Costs the channel one interval of its remaining time, and false tells that nothing is left. With
// an interval of 300, 1000 left becomes 700 and true, while 200 left becomes 0 and false.
bool CActionCallBackFunctorForSkill::onDisturbForChanneling(CActionParams& params) {
    if (!HasActor(params))
        return false;
    params.m_continuance -= std::min(params.m_continuance, params.m_interval);
    return params.m_continuance > 0;
}

void CActionCallBackFunctorForSkill::resetForNextAction(CActionParams& params) {
    if (HasActor(params))
        params.m_actor->GetTarDepParams(params.m_skillId).Cleanup();
}

// Made on the first call and handed to every action that needs a callback, so nothing about a
// single cast may be stored in it.
const std::shared_ptr<CActionCallBackFunctorForSkill>& CActionMgr::getGlobalSkillCallBackFunctor() {
    static Immortal<std::shared_ptr<CActionCallBackFunctorForSkill>> callBack;
    if (!*callBack)
        *callBack = std::make_shared<CActionCallBackFunctorForSkill>();
    return *callBack;
}

const std::shared_ptr<CChannelAction>& CActionMgr::getGlobalChannelActionLogic() {
    static Immortal<std::shared_ptr<CChannelAction>> channel;
    if (!*channel)
        *channel = std::make_shared<CChannelAction>();
    return *channel;
}

// An action may start when no logic is installed, when the row of the skill asking to start has
// CanBeStopBySkill set, or when the running action has no time left. A missing row only skips the
// second case.
bool CActionMgr::CanDoNextAction(const CCreature& actor, int32_t skillId) {
    if (!actor.GetActionLogic())
        return true;
    if (const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId); row && row->CanBeStopBySkill)
        return true;
    return actor.GetActionParams().m_continuance < 1;
}

// An instant action has no duration and no callback: once the start is sent there is nothing for a
// heartbeat to advance.
bool CActionMgr::RegisterInstantActionForSkill(const std::shared_ptr<LogicView>& view, CCreature& actor,
                                               int32_t skillId, int32_t /*actionTime*/) {
    if (!CanDoNextAction(actor, skillId))
        return false;
    ClearParams(actor.GetActionParams(), &actor);
    if (skillId == kRecallSkill && actor.IsMaster()) {
        if (const std::shared_ptr<CSkillObjectBase> object = actor.GetSkillInfo(kRecalledSkill).GetSkillObjectBase())
            object->Destory();
    }
    // Without a logic OnHeartBeat returns at once and CanDoNextAction lets the next skill in.
    actor.SetActionLogic(nullptr);
    broadcastUnitStartInstantAction(view, actor, skillId, 1.0f);
    return true;
}

// Durations and intervals that are too short are logged and raised rather than refused: a
// continuance of 150 becomes 200 and an interval of 10 becomes 32. False comes only from
// CanDoNextAction, and then the params are unchanged.
bool CActionMgr::RegisterChannelActionForSkill(const std::shared_ptr<LogicView>& view, CCreature& actor,
                                               int32_t skillId, int32_t continuance, int32_t interval,
                                               int32_t delayTime,
                                               const std::shared_ptr<CSkillObjectBase>& skillObject) {
    if (!CanDoNextAction(actor, skillId))
        return false;
    CActionParams& params = actor.GetActionParams();
    ClearParams(params, &actor);
    if (continuance < kMinChannelMs) {
        KavoGame::Debuger::LogError("CActionMgr",
                                    "[registerChannelActionForSkill] skill {0} 的持续时间{1}无效！必须大于0.5秒",
                                    {skillId, continuance});
        continuance = kMinChannelMs;
    }
    if (interval < kMinChannelIntervalMs) {
        KavoGame::Debuger::LogError("CActionMgr",
                                    "[registerChannelActionForSkill] skill {0} 的引导间隔时间{1}无效！必须大于0.5秒",
                                    {skillId, interval});
        interval = kMinChannelIntervalMs;
    }
    params.m_continuance = continuance;
    params.m_interval = interval;
    // The delay is the first value of the tick countdown: 0 ticks on the first heartbeat, 500
    // holds the first tick back until that much time has passed.
    params.m_intervalElapsed = delayTime;
    // Passed on to the tick handler and cleared by Heartbeat after the first tick, so the handler
    // can tell the opening tick from later ones.
    params.m_firstCallBack = true;
    params.m_callBack = getGlobalSkillCallBackFunctor();
    params.m_skillId = skillId;
    params.m_skillObject = skillObject;
    actor.SetActionLogic(getGlobalChannelActionLogic());
    BroadcastUnitStartChannelAction(view, actor, skillId);
    return true;
}

// Stores the duration as given, without the lower limit a channel has, and sends the charge
// command through the actor, so no view is needed.
bool CActionMgr::registerChargeActionForSkill(CCreature& actor, int32_t skillId, int32_t continuance) {
    if (!CanDoNextAction(actor, skillId))
        return false;
    CActionParams& params = actor.GetActionParams();
    ClearParams(params, &actor);
    params.m_continuance = continuance;
    params.m_firstCallBack = true;
    params.m_callBack = getGlobalSkillCallBackFunctor();
    params.m_skillId = skillId;
    broadcastUnitStartChargeAction(actor, skillId, continuance);
    return true;
}

namespace {

// Sends nothing when there is no view or the skill has no table row; the registration that called
// it still succeeds.
void SendStart(const std::shared_ptr<LogicView>& view, CCreature& me, int32_t skillId, float height) {
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId);
    if (!view || !row)
        return;
    const CTarDepParams& dep = me.GetTarDepParams(skillId);
    CmdFspSendSkill cmd;
    cmd.m_casterMt = me.GetMtBase();
    cmd.m_dirPos = dep.m_direction.ToVector3(0.0f);
    Vector3 end = CMapMgr::WorldPos(dep.m_targetPosition);
    CTarDepParams::CalcFlyY(end, skillId, height);
    const Vector3 start = CMapMgr::WorldPos(dep.m_startPosition);
    // The start takes its height from the adjusted end point, so the two lie level: with an end
    // height of 1.5, a start at (3, 0, 4) is sent as (3, 1.5, 4).
    cmd.m_startPos = Vector3(start.x, end.y, start.z);
    cmd.m_endPos = end;
    // The command carries the show id of the row, not the skill id used by the logic.
    cmd.skillId = row->ShowId;
    cmd.m_m_protectAnimaTime = static_cast<float>(row->ActionTime);
    cmd.m_casterHid = me.GetHId();
    view->DoCmd(cmd);
}

// The target position goes in without the WorldPos conversion that SendStart applies.
std::shared_ptr<CmdFspSendChargeSkill> ChargeCommand(CCreature& me, int32_t skillId) {
    const CTarDepParams& dep = me.GetTarDepParams(skillId);
    const glm::vec3 pos = dep.m_targetPosition.ToVector3(0.0f);
    const glm::vec3 dir = dep.m_direction.ToVector3(0.0f);
    return std::make_shared<CmdFspSendChargeSkill>(skillId, nullptr, pos.x, pos.y, pos.z, dir.x, dir.y, dir.z);
}

}  // namespace

void CActionMgr::broadcastUnitStartInstantAction(const std::shared_ptr<LogicView>& view, CCreature& me, int32_t skillId,
                                                 float height) {
    SendStart(view, me, skillId, height);
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId);
    // The charge command follows the normal start and does not depend on the view; it carries the
    // skill id, while ChargeShowId only decides whether it is sent.
    if (row && row->ChargeShowId >= 1)
        me.doLogicCommand(ChargeCommand(me, skillId));
}

void CActionMgr::BroadcastUnitStartChannelAction(const std::shared_ptr<LogicView>& view, CCreature& me,
                                                 int32_t skillId) {
    SendStart(view, me, skillId, 1.0f);
}

void CActionMgr::broadcastUnitStartChargeAction(CCreature& actor, int32_t skillId, int32_t /*continuance*/) {
    actor.doLogicCommand(ChargeCommand(actor, skillId));
}

// True means an action was advanced, even if it ended in this call; a dead actor's action stands
// still.
bool CActionMgr::OnHeartBeat(CCreature& actor, int32_t frameIndex) {
    const std::shared_ptr<CAction> logic = actor.GetActionLogic();
    if (!logic || actor.IsDie())
        return false;
    // A refusal wins over a spent duration, so a last tick that returns false counts as an
    // interruption. If a tick reset the params but returned true, the duration reads 0 and the
    // finish path runs on the empty params.
    if (!logic->Heartbeat(actor.GetActionParams(), frameIndex))
        InterruptCurrentAction(actor);
    else if (actor.GetActionParams().m_continuance < 1)
        CurrentActionFinished(actor);
    return true;
}

bool CActionMgr::InterruptCurrentAction(CCreature& actor) {
    const std::shared_ptr<CAction> logic = actor.GetActionLogic();
    if (logic)
        logic->onInterrupt(actor.GetActionParams());
    if (actor.GetCreatureLogic() == CmdFspEnum::eFspSendSkill) {
        // Has to come before the reset below, which sets the skill id to 0 and so loses the row
        // that is looked up here.
        CheckInterruptCastProgress(actor.GetActionParams());
        actor.StopCreatureLogic(true, false);
    }
    resetForNextAction(actor);
    return true;
}

// The normal end: unlike an interruption it calls no onInterrupt, raises no cast event and passes
// false as the first argument of StopCreatureLogic.
bool CActionMgr::CurrentActionFinished(CCreature& actor) {
    if (actor.GetCreatureLogic() == CmdFspEnum::eFspSendSkill)
        actor.StopCreatureLogic(false, false);
    resetForNextAction(actor);
    return true;
}

void CActionMgr::resetForNextAction(CCreature& actor) {
    CActionParams& params = actor.GetActionParams();
    // The callback runs before ClearParams because it finds the target parameters to clean up
    // through the actor and skill id still held in the params.
    if (const std::shared_ptr<CActionCallBackFunctor> callBack = params.m_callBack)
        callBack->resetForNextAction(params);
    ClearParams(params, nullptr);
    actor.SetActionLogic(nullptr);
}

// Raises the event only for skills whose row shows a cast progress.
void CActionMgr::CheckInterruptCastProgress(const CActionParams& params) {
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(params.m_skillId);
    if (row && row->isShowCastProgress)
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::BossCastInterrupt);
}

bool CActionMgr::isPerformingTheSpecificSkill(CCreature& actor, int32_t skillId) {
    const std::shared_ptr<CAction> logic = actor.GetActionLogic();
    return logic && logic->isPerformingSpecificSkill(actor.GetActionParams(), skillId);
}

}  // namespace kavo
