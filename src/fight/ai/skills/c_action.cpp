#include "fight/ai/skills/c_action.h"

#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_creature.h"
#include "fight/core/creature_tables.h"
#include "fight/sync/fsp_commands.h"
#include "fight/ui/fg_event_system_mgr.h"

namespace kavo {

namespace {

constexpr int32_t kFrameMs = 32;
constexpr int32_t kMinIntervalMs = 100;

void ResetAction(CCreature& actor) {
    CActionParams& params = actor.GetActionParams();
    if (params.m_callBack)
        params.m_callBack->resetForNextAction();
    params = {};
    actor.SetActionLogic(nullptr);
}

}  // namespace

bool CChannelAction::Heartbeat(CActionParams& p, int32_t /*frameIndex*/) {
    if (!p.m_callBack || !p.m_callBack->CanDoThisActionInThisStatus(p))
        return false;
    const int32_t step = std::min(p.m_continuance, kFrameMs);
    p.m_continuance = std::max(p.m_continuance - step, 0);
    int32_t elapsed = p.m_intervalElapsed - step;
    const int32_t interval = p.m_interval <= kMinIntervalMs ? kMinIntervalMs : p.m_interval;
    while (elapsed <= 0) {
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

bool CActionMgr::CanDoNextAction(const CCreature& actor, int32_t skillId) {
    if (!actor.GetActionLogic())
        return true;
    if (const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId); row && row->CanBeStopBySkill)
        return true;
    return actor.GetActionParams().m_continuance < 1;
}

bool CActionMgr::InterruptCurrentAction(CCreature& actor) {
    const std::shared_ptr<CAction> logic = actor.GetActionLogic();
    if (logic)
        logic->onInterrupt(actor.GetActionParams());
    if (actor.GetCreatureLogic() == CmdFspEnum::eFspSendSkill) {
        const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(actor.GetActionParams().m_skillId);
        if (row && row->isShowCastProgress)
            FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::BossCastInterrupt);
        actor.StopCreatureLogic(true, false);
    }
    ResetAction(actor);
    return true;
}

bool CActionMgr::OnHeartBeat(CCreature& actor, int32_t frameIndex) {
    const std::shared_ptr<CAction> logic = actor.GetActionLogic();
    if (!logic || actor.IsDie())
        return false;
    if (!logic->Heartbeat(actor.GetActionParams(), frameIndex)) {
        InterruptCurrentAction(actor);
        return true;
    }
    if (actor.GetActionParams().m_continuance < 1) {
        if (actor.GetCreatureLogic() == CmdFspEnum::eFspSendSkill)
            actor.StopCreatureLogic(false, false);
        ResetAction(actor);
    }
    return true;
}

}  // namespace kavo
