#pragma once

#include <array>

#include "base/arithmetic.h"
#include "base/logic/fixed_math.h"
#include "fight/ai/skills/c_impact.h"
#include "fight/core/c_creature.h"

namespace kavo::KavoGame {

/// A marker impact: it does nothing and its heartbeat always holds.
class CImpact000 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 0; }
};

/// Damage; a continuous row deals it again on each interval. Own parameter 0 keeps the damage × 1000, own
/// parameter 1 set to 1 ends the impact.
class CImpact001 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 1; }
    void onActive(CImpact& impact, CCreature& me) override;
    void OnIntervalOver(CImpact& impact, CCreature& me) override { onActive(impact, me); }
    bool specialHeartbeatCheck(CImpact& impact, CCreature& /*me*/) override {
        return impact.GetOwnParamByIndex(1) != 1;
    }
    bool IsDamagesImpact() const override { return true; }
    int32_t GetDamageNew(const CImpact& impact) const override { return impact.GetOwnParamByIndex(0) / 1000; }
    void SetDamageNew(CImpact& impact, int32_t damage) override;
    int32_t GetHeadShotDamage(const CCreature& me) const { return me.GetHP(); }
};

/// Reload: the user's hero gets its bullets back.
class CImpact002 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 2; }
    void onActive(CImpact& impact, CCreature& me) override;
};

/// A player jumps to its skill's target position, landing short of it where the ground is free; parameter 0 is the
/// pace of the jump. The player counts as jumping until the impact ends.
class CImpact006 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 6; }
    void onActive(CImpact& impact, CCreature& me) override;
    void onFadeOut(CImpact& impact, CCreature& me) override;
};

/// Summons the monster of parameter 0 at the map position of parameters 2 and 3, given in world units.
class CImpact016 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 16; }
    void onActive(CImpact& impact, CCreature& me) override;
};

/// Boss rage: a monster takes its after-rage skill sequence and the rage state.
class CImpact017 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 17; }
    void onActive(CImpact& impact, CCreature& me) override;
};

/// An effect on the holder's model, at the bind point its second parameter names.
class CImpact018 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 18; }
    void onActive(CImpact& impact, CCreature& me) override;
};

/// Control states while the impact lasts: each non-zero parameter sets its state.
class CImpact014 : public CImpactLogic {
public:
    static constexpr std::array<DState, 5> refixStates = {DState::State_Faint, DState::State_Silent,
                                                          DState::State_LimitMove, DState::State_Unbreakable,
                                                          DState::State_UnSealFlag};
    int32_t getLogicId() const override { return 14; }
    void onActive(CImpact& impact, CCreature& me) override;
    void onFadeOut(CImpact& impact, CCreature& me) override;

protected:
    virtual int32_t StateCount() const { return static_cast<int32_t>(refixStates.size()); }
    virtual DState StateOf(int32_t index) const { return refixStates[static_cast<size_t>(index)]; }
    /// Clearing the unseal state of a living creature holds it for a drawn time.
    virtual bool HoldsOnClear() const { return true; }
};

/// A property change by skill level, undone at the end; a further change on each interval stays.
class CImpact015 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 15; }
    void onActive(CImpact& impact, CCreature& me) override { ChangeProp(GetPropFirstValue(impact), impact, me); }
    void onFadeOut(CImpact& impact, CCreature& me) override {
        ChangeProp(WrappingSubtract(0, GetPropFirstValue(impact)), impact, me);
    }
    /// The interval's change, shown on the holder.
    void OnIntervalOver(CImpact& impact, CCreature& me) override;
    int32_t GetPropFirstValue(const CImpact& impact) const;
    void ChangeProp(int32_t propValue, const CImpact& impact, CCreature& me) const;
};

/// Charges at the skill's target and strikes every enemy around the holder on each interval; parameter 1 is the
/// strike radius. The holder counts as jumping while it lasts. Own parameter 0 keeps the damage × 1000.
class CImpact019 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 19; }
    void onActive(CImpact& impact, CCreature& me) override;
    void onFadeOut(CImpact& impact, CCreature& me) override;
    void OnIntervalOver(CImpact& impact, CCreature& me) override;
    int32_t GetDamageNew(const CImpact& impact) const override { return impact.GetOwnParamByIndex(0) / 1000; }
    void SetDamageNew(CImpact& impact, int32_t damage) override;
    /// Runs toward the target creature of the skill unless it is within 6 units.
    void DoMove(const CImpact& impact, CCreature& me) const;
};

/// A heal or property gain scaled by the skill's cure factors, on activation (parameter 2) and on each interval
/// (parameter 3); it is never undone.
class CImpact020 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 20; }
    void onActive(CImpact& impact, CCreature& me) override { ChangeProp(impact.GetImpactParam(2), impact, me, false); }
    /// The interval's change, shown at the holder's feet.
    void OnIntervalOver(CImpact& impact, CCreature& me) override;
    void ChangeProp(int32_t propValue, const CImpact& impact, CCreature& me, bool isInterval) const;
};

/// A shield worth a per-mille share of the holder's maximum HP.
class CImpact021 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 21; }
    void onActive(CImpact& impact, CCreature& me) override;
    void onFadeOut(CImpact& /*impact*/, CCreature& me) override { me.SetPropNum(CREATURE_SHIELD, 0); }
};

/// The blind state while the impact lasts.
class CImpact022 final : public CImpact014 {
public:
    static constexpr std::array<DState, 1> refixStates = {DState::State_Blind};
    int32_t getLogicId() const override { return 22; }

protected:
    int32_t StateCount() const override { return 1; }
    DState StateOf(int32_t /*index*/) const override { return DState::State_Blind; }
    bool HoldsOnClear() const override { return false; }
};

/// Summons two escorts behind the holder, one to each side, each with the escort's own impact.
class CImpact024 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 24; }
    void onActive(CImpact& impact, CCreature& me) override;
};

/// The holder casts the skill of parameter 0 on each interval, and at activation too when parameter 1 is above 0.
/// Own parameter 0 counts the casts of the skill that rises higher with each.
class CImpact030 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 30; }
    void onActive(CImpact& impact, CCreature& me) override;
    void OnIntervalOver(CImpact& impact, CCreature& me) override;
};

/// When the impact ends the holder dies.
class CImpact031 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 31; }
    void onFadeOut(CImpact& impact, CCreature& me) override;
};

/// Raises the current boss's defence while the impact lasts.
class CImpact032 final : public CImpactLogic {
public:
    int32_t getLogicId() const override { return 32; }
    void onActive(CImpact& impact, CCreature& me) override;
    void onFadeOut(CImpact& impact, CCreature& me) override;
};

}  // namespace kavo::KavoGame
