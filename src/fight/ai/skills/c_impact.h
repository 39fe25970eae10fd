#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/logic/vector2d.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_thing.h"

namespace kavo {
class CCreature;
class CObject;
}  // namespace kavo

namespace kavo::KavoGame {

class CImpact;

/// Why an impact faded out.
enum class FadeOutResult : int32_t { None = 0, Time = 1, Damages = 2, ReachPos = 3, Skill = 4 };

/// What an impact does, by the logic id of its row; one shared object serves every impact of that id.
class CImpactLogic {
public:
    virtual ~CImpactLogic() = default;
    virtual int32_t getLogicId() const { return -1; }
    /// Fires the interval hook when the row's interval has been counted off, at most once a frame.
    virtual void IntervalCalc(CImpact& impact, CCreature& me, int32_t frameIndex);
    virtual bool initFromData(CImpact& /*impact*/, const CImpactBuffCsvInfo& /*data*/) { return true; }
    virtual void onActive(CImpact& /*impact*/, CCreature& /*me*/) {}
    virtual void onDamage(CImpact& /*impact*/, CCreature& /*me*/, CCreature* /*attacker*/, int32_t& /*damage*/,
                          int32_t /*skillId*/, CImpact* /*damageImpact*/) {}
    virtual void onDamageTarget(CImpact& /*impact*/, CCreature& /*me*/, CCreature* /*target*/, int32_t& /*damage*/,
                                int32_t /*skillId*/) {}
    virtual void onFadeOut(CImpact& /*impact*/, CCreature& /*me*/) {}
    virtual void OnIntervalOver(CImpact& /*impact*/, CCreature& /*me*/) {}
    /// False ends the impact at this tick.
    virtual bool specialHeartbeatCheck(CImpact& /*impact*/, CCreature& /*me*/) { return true; }
    virtual bool IsDamagesImpact() const { return false; }
    virtual int32_t GetDamageNew(const CImpact& /*impact*/) const { return 0; }
    /// Stores the damage that the impact is to deal.
    virtual void SetDamageNew(CImpact& /*impact*/, int32_t /*damage*/) {}

    /// One logic frame of the impact: its heartbeat, then, for a continuous row, its interval and its duration.
    virtual void EnterFrame(int32_t frameIndex, CImpact& impact, CCreature& me);
    /// Fades the impact out once more than its duration has been counted; endless ones never.
    void ContinuanceCalc(CImpact& impact, CCreature& me, int32_t frameIndex);
    /// Scales the duration of a continuous impact by (100 + rate) percent.
    bool refixContinuanceByRate(CImpact& impact, int32_t rate);
    /// Whether the caster is channelling.
    bool isSupportStillOn(CImpact& impact, CCreature& me);
};

/// One effect applied to a creature: its row, its caster and skill, its timers and parameters. The caster is held
/// sideways: one that has died or left leaves the impact without caster.
class CImpact {
public:
    static constexpr int32_t MaxParams = 10;
    static constexpr int32_t kFadeOutFlag = 1;
    static constexpr int32_t kCriticalFlag = 2;
    static constexpr int32_t kCreateByPlayerFlag = 4;

    void cleanup();

    /// Null without a row or without a logic for the row's logic id.
    CImpactLogic* GetLogic() const { return m_row ? m_logic.get() : nullptr; }
    int32_t GetLogicId() const { return m_row ? m_row->LogicId : -1; }
    bool IsOvertimed() const { return m_row && m_row->IsCont; }
    bool IsIntervaled() const { return m_row && m_row->IsInterval; }
    bool IsFaintDisPlay() const { return m_row && m_row->IsLoop; }
    int32_t GetStandFlag() const { return m_row ? m_row->Stand : -1; }
    int32_t GetInterval() const { return m_row ? m_row->Interval : 0; }
    int32_t GetEffectId() const { return m_row ? m_row->EffectId : -1; }
    int32_t GetEffectBone() const { return m_row ? static_cast<int32_t>(m_row->EffectBind) : -1; }
    const CImpactBuffCsvInfo* GetBuffe() const { return m_row ? &*m_row : nullptr; }
    void InitData(const CImpactBuffCsvInfo& row);
    bool IsHeadShot() const { return false; }

    bool IsFadeOut() const { return (m_flags & kFadeOutFlag) != 0; }
    void MarkFadeOutFlag() { m_flags |= kFadeOutFlag; }
    void ClearFadeOutFlag() { m_flags &= ~kFadeOutFlag; }
    bool IsCriticalHit() const { return (m_flags & kCriticalFlag) != 0; }
    void MarkCriticalFlag() { m_flags |= kCriticalFlag; }
    void ClearCriticalFlag() { m_flags &= ~kCriticalFlag; }
    bool IsCreateByPlayer() const { return (m_flags & kCreateByPlayerFlag) != 0; }
    void MarkCreateByPlayerFlag() { m_flags |= kCreateByPlayerFlag; }
    void ClearCreateByPlayerFlag() { m_flags &= ~kCreateByPlayerFlag; }

    /// Custom parameters, once in use, replace all ten slots; otherwise the row's five, -1 without a row and 0
    /// beyond them.
    int32_t GetImpactParam(int32_t index) const;
    void SetImpactParam(int32_t index, int32_t value);
    void SetCustomParams(const std::vector<int32_t>& customParams);
    bool IsUseCustomParams() const { return m_useCustomParams; }
    int32_t GetOwnParamByIndex(int32_t index) const;
    void SetOwnParamByIndex(int32_t index, int32_t value);
    /// 0 without a row.
    int32_t GetSkillLvValue(int32_t skillLv, int32_t defaultValue) const;

    /// Heroes, monsters and troop creatures only; null once gone.
    std::shared_ptr<CCreature> GetCaster() const;
    void SetCaster(CCreature& caster);
    std::shared_ptr<CObject> GetTarget() const;
    void SetTarget(const CObject& target);
    bool IsMiss() const { return _miss; }
    void SetMiss(bool miss) { _miss = miss; }

    /// A copy of the impact table's row; none for an impact not filled from the table.
    std::optional<CImpactBuffCsvInfo> m_row;
    std::shared_ptr<CImpactLogic> m_logic;

    int32_t m_serialNo = 0;
    int32_t m_typeId = 0;
    int32_t m_kindId = 0;
    int32_t m_skillId = 0;
    int32_t m_skillDataId = 0;
    std::weak_ptr<CCreature> m_caster;
    EThingType m_casterType = EThingType::THINGCLASS_NONE;
    int64_t m_casterId = -1;
    int32_t mCasterLogicCount = 0;
    /// Milliseconds; -1 is endless.
    int32_t m_continuance = 0;
    int32_t m_continuanceElapsed = 0;
    int32_t m_intervalElapsed = 0;
    /// Bit 0 fading out, bit 1 critical, bit 2 made by a player.
    int32_t m_flags = 0;
    std::array<int32_t, MaxParams> m_ownParams{};
    bool m_useCustomParams = false;
    std::array<int32_t, MaxParams> m_customParams{};
    int32_t m_beginTime = 0;
    bool m_isLuckAttack = false;
    bool m_isTimeOver = false;
    FadeOutResult m_fadeResult = FadeOutResult::None;
    /// True while another impact replaces this one.
    bool m_isRelease = false;
    Vector2d m_pos1;
    Vector2d m_pos2;
    std::weak_ptr<CObject> m_target;
    EThingType m_targetType = EThingType::THINGCLASS_NONE;
    int64_t m_taretId = -1;
    bool _miss = false;
};

/// Makes impacts from the impact table.
namespace CImpactMgr {

/// Fills a fresh impact from the row of `typeId`; false, logged, without the table or the row, and false when the
/// row's logic is missing or refuses.
bool InitImpactFromData(int32_t typeId, int32_t skillId, CImpact& impact, CCreature* sender,
                        const std::vector<int32_t>& customParams, int32_t continuance);
/// The caster, or the holder for an impact a player made whose caster has gone; written back to the impact.
std::shared_ptr<CCreature> getCaster(CCreature& me, CImpact& impact);

}  // namespace CImpactMgr

/// The value of a skill level: entry level - 1, the first entry beyond the list, the default for an empty list
/// or a level below 1.
int32_t GetValueBySkilllv(const CImpactBuffCsvInfo& row, int32_t skillLv, int32_t defaultValue);

}  // namespace kavo::KavoGame
