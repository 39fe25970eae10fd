#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_thing.h"

namespace kavo {
class CCreature;
}

namespace kavo::KavoGame {

class CImpact;

/// What an impact does, by the logic id of its row; one shared object serves every impact of that id.
class CImpactLogic {
public:
    virtual ~CImpactLogic() = default;
    virtual void onActive(CImpact& /*impact*/, CCreature& /*target*/) {}
    virtual void onFadeOut(CImpact& /*impact*/, CCreature& /*target*/) {}
    /// Counts the impact's interval and duration; fades it out when its time is up.
    virtual void EnterFrame(int32_t /*frame*/, CImpact& /*impact*/, CCreature& /*target*/) {}
    virtual void onDamage(CImpact& /*impact*/, CCreature& /*self*/, CCreature* /*attacker*/, int32_t& /*damage*/,
                          int32_t /*skillId*/, CImpact* /*damageImpact*/) {}
    virtual void onDamageTarget(CImpact& /*impact*/, CCreature& /*self*/, CCreature* /*target*/, int32_t& /*damage*/,
                                int32_t /*skillId*/) {}
    virtual bool IsDamagesImpact() const { return false; }
    /// Stores the damage that the impact is to deal.
    virtual void SetDamageNew(CImpact& /*impact*/, int32_t /*damage*/) {}
    virtual int32_t getLogicId() const { return -1; }
};

/// One effect applied to a creature: its row, its caster and skill, its timers and parameters. The caster is held
/// sideways: one that has died or left leaves the impact without caster.
class CImpact {
public:
    static constexpr int32_t MaxParams = 10;
    static constexpr int32_t kFadeOutFlag = 1;

    /// Null without a row or without a logic for the row's logic id.
    CImpactLogic* GetLogic() const { return m_row ? m_logic.get() : nullptr; }
    bool IsOvertimed() const { return m_row && m_row->IsCont; }
    bool IsFaintDisPlay() const { return m_row && m_row->IsLoop; }
    int32_t GetStandFlag() const { return m_row ? m_row->Stand : -1; }
    int32_t GetEffectId() const { return m_row ? m_row->EffectId : -1; }
    int32_t GetEffectBone() const { return m_row ? static_cast<int32_t>(m_row->EffectBind) : -1; }
    bool IsFadeOut() const { return (m_flags & kFadeOutFlag) != 0; }
    void MarkFadeOutFlag() { m_flags |= kFadeOutFlag; }
    bool IsMiss() const { return m_isMiss; }
    int32_t GetOwnParamByIndex(int32_t index) const { return m_params.at(static_cast<size_t>(index)); }
    void SetOwnParamByIndex(int32_t index, int32_t value) { m_params.at(static_cast<size_t>(index)) = value; }
    void SetCaster(CCreature& caster);

    /// A copy of the impact table's row; none for an impact not filled from the table.
    std::optional<CImpactBuffCsvInfo> m_row;
    std::shared_ptr<CImpactLogic> m_logic;

    int32_t m_nImpactId = 0;
    int32_t m_nSkillId = 0;
    int32_t m_serialNo = 0;
    int32_t m_typeId = 0;
    int32_t m_kindId = 0;
    int32_t m_skillDataId = 0;
    int32_t m_continuanceElapsed = 0;
    int32_t m_intervalElapsed = 0;
    /// Bit 0: faded out; bit 4: cast by a player.
    int32_t m_flags = 0;
    bool m_isRelease = false;
    bool m_isMiss = false;
    std::weak_ptr<CCreature> m_caster;
    EThingType m_casterType = EThingType::THINGCLASS_NONE;
    int64_t m_casterId = -1;
    std::array<int32_t, MaxParams> m_params{};
};

}  // namespace kavo::KavoGame
