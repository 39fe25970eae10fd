#pragma once

#include <cstdint>
#include <memory>

namespace kavo {

class CCreature;
class CSkillObjectBase;
struct CActionParams;

/// The skill's side of a running action.
class CActionCallBackFunctor {
public:
    virtual ~CActionCallBackFunctor() = default;
    virtual bool CanDoThisActionInThisStatus(CActionParams& /*params*/) { return true; }
    /// False ends the action.
    virtual bool onActivateEachTick(CActionParams& /*params*/) { return true; }
    virtual bool onDisturbForChanneling(CActionParams& /*params*/) { return false; }
    virtual bool isPerformingSpecificSkill(CActionParams& /*params*/, int32_t /*skillId*/) { return false; }
    virtual void resetForNextAction() {}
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

/// True without an action, for a skill that may cut the running one, or when the running one has no time left.
bool CanDoNextAction(const CCreature& actor, int32_t skillId);
bool InterruptCurrentAction(CCreature& actor);
bool OnHeartBeat(CCreature& actor, int32_t frameIndex);

}  // namespace CActionMgr
}  // namespace kavo
