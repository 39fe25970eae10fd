#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/logic/vector2d.h"

namespace kavo {
class CCreature;
class CSkillObjectBase;
class LogicView;
}  // namespace kavo

namespace kavo::KavoGame {

class CImpact;

/// Carries one cast from its start to its effects: the launch, charge or channel, the view and skill object, the
/// targets, critical hits, movement and impacts. One shared object per logic id serves every creature; the cast's
/// data lives in the caster's record and target parameters.
class CSkillDataLogic {
public:
    using Targets = std::vector<std::shared_ptr<CCreature>>;

    virtual ~CSkillDataLogic() = default;
    /// The impacts on the caster before the cast: parameters 4 and 5.
    virtual bool EffectOnUnitOnceBefore(CCreature& me, int32_t skillId, int32_t skillDataId);
    virtual int32_t getLogicId() const { return -1; }
    virtual bool EffectOnUnitOnce(CCreature& /*me*/, CCreature& /*obj*/, bool /*criticalFlag*/, int32_t /*skillId*/,
                                  int32_t /*skillDataId*/) {
        return true;
    }
    virtual bool effectOnUnitEachTick(CCreature& /*me*/, CCreature& /*obj*/, bool /*criticalFlag*/,
                                      bool /*fristCallBack*/, int32_t /*skillId*/, int32_t /*skillDataId*/) {
        return true;
    }

    bool StartCharging(CCreature& me, int32_t skillId);
    /// The launch; also a charge without charge time.
    bool ActionActivateOnceHandler(CCreature& me, int32_t skillId);
    bool StartLaunching(CCreature& me, int32_t skillId) { return ActionActivateOnceHandler(me, skillId); }
    /// False with code 101 for a channel time below 1.
    bool StartChanneling(CCreature& me, int32_t skillId);

    bool ActivateOnce(const std::shared_ptr<CSkillObjectBase>& skillObject, CCreature& me, int32_t skillId);
    /// One channel tick; it never stops the channel.
    bool actionActivateEachTickHandler(CCreature& me, int32_t skillId, bool firstCallBack);
    bool activateEachTick(CCreature& me, int32_t skillId, bool fisrtCallBack);
    /// A bullet or reaching object hit `target`.
    bool ActivateOnceFly(CSkillObjectBase& skillObject, CCreature& me, CCreature& target, int32_t skillId);
    /// A delayed shot went off.
    bool ActivateOnceFlyDelay(CSkillObjectBase& skillObject, CCreature& me, int32_t skillId, bool isCriticalFlag);

    bool CalculateTargetList(CCreature& me, Targets& targets, int32_t skillId);
    bool ScanUnitForTarget(int32_t skillId, CCreature& me, Vector2d scanPos, Targets& targetLst);
    bool targetCheckForactivateOnce(CCreature& me, int32_t skillId);
    bool IsConditionSatisfied(CCreature& me, int32_t skillId) { return targetCheckForactivateOnce(me, skillId); }
    bool CommonConditionCheck(CCreature& me, int32_t skillId) { return targetCheckForactivateOnce(me, skillId); }
    bool targetCheckForEachTick(CCreature& /*me*/, int32_t /*skillId*/) { return true; }
    /// The request's target creature; null, with code 115, when it is gone or dead.
    std::shared_ptr<CCreature> GetTargetObj(CCreature& me, int32_t skillId);
    /// No draw for a friend; otherwise one draw in [0, 1000).
    bool CriticalHitThisTarget(CCreature& me, CCreature& obj, int32_t skillId);
    bool IsCriticalHit(CCreature& me, CCreature& obj, int32_t criticalRate);
    int32_t calculateActionTime(CCreature& me, int32_t skillId);
    void cooldownProcess(CCreature& me, int32_t skillId);
    void SetCooldown(CCreature& me, int32_t cdId, int32_t cooldownTime, int32_t skillId);
    /// The view of the cast, by the presentation row's show type; null, logged, without the row.
    static std::shared_ptr<LogicView> GetMtSkillbase(CCreature& me, int32_t skillId, int32_t showId);
    bool RegisterImpactEvent(CCreature& receiver, CCreature* sender, const std::shared_ptr<CImpact>& impact,
                             int32_t delayTime, bool criticalHit);
    bool RegisterBeSkillEvent(CSkillObjectBase* skillObject, CCreature& receiver, CCreature& sender);
    /// Parameter `index` of the data row `skillId`: 0, logged, outside the row's six; -1 without the row.
    int32_t getParamByIndex(int32_t skillId, int32_t index);

protected:
    /// A new impact of `impactId` made by `initSender`; null when it does not initialise.
    static std::shared_ptr<CImpact> MakeImpact(int32_t impactId, int32_t skillId, CCreature* initSender);
    static bool IsEmptySlot(int32_t impactId) { return impactId == 0 || impactId == -1; }
};

/// The same impacts on every target, and impacts on the caster before the cast.
class CSkillData000 final : public CSkillDataLogic {
public:
    static constexpr int32_t ImpactNumber = 3;
    enum DataDescriptorIndex : int32_t { IdxActivateOnceImpact = 0, IdxActivateEachTickImpact = 1 };

    int32_t getLogicId() const override { return 0; }
    /// Skips the faint impact on a raging boss or one at or below its faint share of its HP.
    bool EffectOnUnitOnce(CCreature& me, CCreature& obj, bool criticalFlag, int32_t skillId,
                          int32_t skillDataId) override;
    bool effectOnUnitEachTick(CCreature& me, CCreature& obj, bool criticalFlag, bool fristCallBack, int32_t skillId,
                              int32_t skillDataId) override;
    int32_t getActivateOnceImpactByIndex(int32_t skillId, int32_t index) { return getParamByIndex(skillId, index); }
    int32_t getActivateBeforeImpactByIndex(int32_t skillId, int32_t index) { return getParamByIndex(skillId, index); }
    int32_t getActivateEachTickImpactByIndex(int32_t skillId, int32_t index) {
        return getParamByIndex(skillId, index * 2 + 1);
    }

private:
    void ApplySlots(CCreature& me, CCreature& obj, bool criticalFlag, int32_t skillId, int32_t skillDataId,
                    bool bossException);
};

/// Impacts on the caster and impacts on the target, applied separately.
class CSkillData001 final : public CSkillDataLogic {
public:
    enum DataDescriptorIndex : int32_t {
        IdxActivateOnceImpactForSelf = 0,
        IdxActivateOnceImpactForTarget = 1,
        IdxActivateOnceImpactForSelf1 = 2,
        IdxActivateOnceImpactForTarget1 = 3
    };

    int32_t getLogicId() const override { return 1; }
    bool EffectOnUnitOnce(CCreature& me, CCreature& obj, bool criticalFlag, int32_t skillId,
                          int32_t skilldataId) override;
    int32_t getActivateOnceImpactForSelf(int32_t skillId) { return getParamByIndex(skillId, 0); }
    int32_t getActivateOnceImpactForTarget(int32_t skillId) { return getParamByIndex(skillId, 1); }
    int32_t getActivateOnceImpactForSelf1(int32_t skillId) { return getParamByIndex(skillId, 2); }
    int32_t getActivateOnceImpactForTarget1(int32_t skillId) { return getParamByIndex(skillId, 3); }
    int32_t getActivateBeforeImpactByIndex(int32_t skillId, int32_t index) { return getParamByIndex(skillId, index); }
};

}  // namespace kavo::KavoGame
