#pragma once

#include <cstdint>
#include <memory>

namespace kavo {
class CSkillObjectBase;
}

namespace kavo::KavoGame {

struct SkillCsvInfo;
struct SkillDataCsvInfo;
class CSkillLogic;
class CSkillDataLogic;

/// The skill-data row of the id; a missing one is logged.
const SkillDataCsvInfo* CSkillDataRow(int32_t dataId);

/// A skill id and the reading of its row, afresh at every call. -1 is no skill.
class CSkillBase {
public:
    CSkillBase() { CSkillBase::Cleanup(); }
    virtual ~CSkillBase() = default;
    virtual void Cleanup() { mSkillId = -1; }

    int32_t GetSkillId() const { return mSkillId; }
    void SetSkillId(int32_t id) { mSkillId = id; }
    /// Null without a row; a missing table is logged.
    const SkillCsvInfo* GetDataBlock() const;

    int32_t GetShowId() const;
    int32_t GetClass() const;
    int32_t GetMaxLevel() const;
    bool GetFaintFlag() const;
    bool GetSilentFlag() const;
    bool IsNotForceAction() const;
    int32_t GetKindId() const;
    bool IsSkillReach() const;
    int32_t GetSkillType() const;
    int32_t GetCooldownId() const;
    bool IsNoCommonCd() const;
    int32_t GetCommonCdType() const;
    int32_t GetSelectType() const;
    int32_t GetTargetingLogic() const;
    int32_t GetPlayActionTime() const;
    int32_t GetOptimalRangeMin() const;
    int32_t GetOptimalRangeMax() const;
    int32_t GetChargesOrInterval() const;
    float GetRadius() const;
    bool IsTargetingSelfCamp() const;
    int32_t GetAngle() const;
    int32_t GetDelayTime() const;
    bool GetCostEnergy() const;
    int32_t GetGainEnergyNum() const;
    int32_t GetCriticalType() const;

    int32_t mSkillId = -1;
};

/// A skill that a creature owns.
class CSkill : public CSkillBase {
public:
    CSkill() = default;
    CSkill(int32_t skillId, int32_t level) : mSkillLevel(level) { mSkillId = skillId; }
    /// The experience and the points are not kept.
    CSkill(int32_t skillId, int32_t level, int32_t /*exp*/, int32_t /*points*/) : CSkill(skillId, level) {}

    /// Back to no skill, level 0, inactive.
    void Cleanup() override {
        mSkillId = -1;
        mSkillLevel = 0;
        mActive = false;
    }
    void setSkillLevel(int32_t level) { mSkillLevel = level; }
    int32_t getSkillLevel() const { return mSkillLevel; }
    bool isActive() const { return mActive; }
    void SetActiveNew(bool active) { mActive = active; }

    /// 1-based; 0 when unset.
    int32_t mSkillLevel = 0;
    bool mActive = false;
};

/// A creature's record of one skill while it is cast: the data row in force, its times, the object last launched
/// and whether the cast still waits for its effect.
class CSkillInfo : public CSkillBase {
public:
    CSkillInfo() { CSkillInfo::Cleanup(); }

    /// Keeps the skill object and the casting flag.
    void Cleanup() override;
    void AssignSkillInfo(const CSkillInfo& other);
    void AssignSkill(const SkillCsvInfo& row);
    void AssignSkillData(const SkillDataCsvInfo& row);

    int32_t GetSkillDataId() const { return m_instanceId; }
    int32_t GetCriticalRate() const { return m_Width; }
    void SetCriticalRate(int32_t rate) { m_Width = rate; }
    int32_t GetCooldownTime() const { return m_cooldownTime; }
    void SetCooldownTime(int32_t ms) { m_cooldownTime = ms; }
    int32_t GetChargeTime() const { return m_chargeTime; }
    void SetChargeTime(int32_t ms) { m_chargeTime = ms; }
    int32_t GetChannelTime() const { return m_channelTime; }
    void SetChannelTime(int32_t ms) { m_channelTime = ms; }
    std::shared_ptr<CSkillObjectBase> GetSkillObjectBase() const { return m_skillObject.lock(); }
    void SetSkillObjectBase(const std::shared_ptr<CSkillObjectBase>& object) { m_skillObject = object; }
    bool GetSkillState() const { return m_skillState; }
    void SetSkillState(bool state) { m_skillState = state; }

    /// The skill row must exist.
    int32_t GetClickType() const;
    /// Parameter `idx` of the data row in force: 0 outside the row's six, -1 without the row.
    int32_t GetDescriptorByIndex(int32_t idx) const;
    /// The movement logic of the skill row; null without a row or for logic -1.
    CSkillLogic* GetLogic() const;
    /// The logic id of the data row in force; -1 without it.
    int32_t GetLogicId() const;
    CSkillDataLogic* GetDataLogic() const;

    int32_t m_instanceId = -1;
    /// The skill's critical rate.
    int32_t m_Width = 0;
    int32_t m_cooldownTime = 0;
    int32_t m_chargeTime = 0;
    int32_t m_channelTime = 0;
    /// Owned by the skill-object registry.
    std::weak_ptr<CSkillObjectBase> m_skillObject;
    bool m_skillState = false;
};

}  // namespace kavo::KavoGame
