#pragma once

#include <cstdint>
#include <memory>

namespace kavo {

class CCreature;
class CSkillObjectBase;
class LogicView;
struct CActionParams;

/// The skill's side of a running action. Each answer is false until a callback says otherwise: an action whose
/// callback does not allow it to go on ends at its next heartbeat.
class CActionCallBackFunctor {
public:
    virtual ~CActionCallBackFunctor() = default;
    virtual bool isPerformingSpecificSkill(CActionParams& /*params*/, int32_t /*skillId*/) { return false; }
    virtual bool CanDoThisActionInThisStatus(CActionParams& /*params*/) { return false; }
    virtual bool onActivateOnce(CActionParams& /*params*/) { return false; }
    /// False ends the action.
    virtual bool onActivateEachTick(CActionParams& /*params*/) { return false; }
    virtual bool interruptWhenDisturbed(CActionParams& /*params*/) { return false; }
    virtual bool onDisturbForCharging(CActionParams& /*params*/) { return false; }
    virtual bool onDisturbForChanneling(CActionParams& /*params*/) { return false; }
    virtual void resetForNextAction(CActionParams& /*params*/) {}
};

/// The callback of skills: forwards to the skill-data logic of the actor's record.
class CActionCallBackFunctorForSkill final : public CActionCallBackFunctor {
public:
    bool isPerformingSpecificSkill(CActionParams& params, int32_t skillId) override;
    bool CanDoThisActionInThisStatus(CActionParams& params) override;
    bool onActivateOnce(CActionParams& params) override;
    bool onActivateEachTick(CActionParams& params) override;
    bool interruptWhenDisturbed(CActionParams& /*params*/) override { return false; }
    bool onDisturbForCharging(CActionParams& params) override;
    bool onDisturbForChanneling(CActionParams& params) override;
    /// Clears the skill's target parameters.
    void resetForNextAction(CActionParams& params) override;
};

/// The action state of one creature, filled by the action manager.
struct CActionParams {
    /// Milliseconds left.
    int32_t m_continuance = 0;
    int32_t m_interval = 0;
    /// Milliseconds until the next tick.
    int32_t m_intervalElapsed = 0;
    CCreature* m_actor = nullptr;
    std::shared_ptr<CActionCallBackFunctor> m_callBack;
    std::weak_ptr<CSkillObjectBase> m_skillObject;
    bool m_firstCallBack = true;
    int32_t m_skillId = 0;
};

/// The base of the action logics: shared objects without state.
class CAction {
public:
    virtual ~CAction() = default;
    virtual bool isPerformingSpecificSkill(CActionParams& params, int32_t skillId) {
        return params.m_callBack && params.m_callBack->isPerformingSpecificSkill(params, skillId);
    }
    /// True while the action goes on.
    virtual bool Heartbeat(CActionParams& /*params*/, int32_t /*frameIndex*/) { return false; }
    virtual bool onDisturb(CActionParams& /*params*/) { return false; }
    virtual bool onInterrupt(CActionParams& /*params*/) { return false; }
    int32_t getLogicId() const { return -1; }
};

/// A skill that ticks at an interval for a duration.
class CChannelAction : public CAction {
public:
    bool Heartbeat(CActionParams& params, int32_t frameIndex) override;
    bool onDisturb(CActionParams& params) override {
        return params.m_callBack && params.m_callBack->onDisturbForChanneling(params);
    }
};

/// Runs every creature's skill action through the creature's own action state.
namespace CActionMgr {

/// The longest extension one disturbance adds to a charge.
constexpr int32_t MIN_ACTION_TIME = 500;

const std::shared_ptr<CActionCallBackFunctorForSkill>& getGlobalSkillCallBackFunctor();
const std::shared_ptr<CChannelAction>& getGlobalChannelActionLogic();
/// Charges have no action object.
inline std::shared_ptr<CAction> getGlobalChargeActionLogic() {
    return nullptr;
}

/// True without an action, for a skill that may cut the running one, or when the running one has no time left.
bool CanDoNextAction(const CCreature& actor, int32_t skillId);
/// Announces the cast to its view; the caster stays free of actions. `actionTime` is not used.
bool RegisterInstantActionForSkill(const std::shared_ptr<LogicView>& view, CCreature& actor, int32_t skillId,
                                   int32_t actionTime);
/// Starts a channel; a continuance below 200 ms or an interval below 32 ms is raised to that, logged.
bool RegisterChannelActionForSkill(const std::shared_ptr<LogicView>& view, CCreature& actor, int32_t skillId,
                                   int32_t continuance, int32_t interval, int32_t delayTime,
                                   const std::shared_ptr<CSkillObjectBase>& skillObject);
bool registerChargeActionForSkill(CCreature& actor, int32_t skillId, int32_t continuance);
void broadcastUnitStartInstantAction(const std::shared_ptr<LogicView>& view, CCreature& me, int32_t skillId,
                                     float height);
void BroadcastUnitStartChannelAction(const std::shared_ptr<LogicView>& view, CCreature& me, int32_t skillId);
void broadcastUnitStartChargeAction(CCreature& actor, int32_t skillId, int32_t continuance);
bool OnHeartBeat(CCreature& actor, int32_t frameIndex);
bool InterruptCurrentAction(CCreature& actor);
bool CurrentActionFinished(CCreature& actor);
void resetForNextAction(CCreature& actor);
/// Raises the boss's cast interruption for a skill that shows its progress.
void CheckInterruptCastProgress(const CActionParams& params);
bool isPerformingTheSpecificSkill(CCreature& actor, int32_t skillId);
/// Never true.
inline bool isChanneling(const CCreature& /*actor*/) {
    return false;
}
inline void broadcastUnitChargeTimeChanged(CCreature& /*actor*/, int32_t /*deltaTime*/) {}
inline void broadcastUnitChannelTimeChanged(CCreature& /*actor*/, int32_t /*deltaTime*/) {}

}  // namespace CActionMgr
}  // namespace kavo
