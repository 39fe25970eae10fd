/*
 * Reads a skill's configured values by id and keeps a caster's record of the data row in force.
 * The getters of the base fetch the row again at each call through GetDataBlock, so a changed id
 * takes effect at once and no row pointer can go stale. The record works with two ids: mSkillId
 * leads to the skill row and its movement logic, m_instanceId to the data row with its parameters
 * and data logic. AssignSkill sets the first and AssignSkillData the second, so a record filled
 * from rows needs both calls.
 */
#include "fight/ai/skills/c_skill.h"

#include "base/error.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"

namespace kavo::KavoGame {

namespace {

constexpr int32_t kDescriptorSlots = 16;

// The fallback also fixes the return type, because the column is cast to it: -1 yields int32_t,
// 0.0f yields float and false yields bool. A fallback of the wrong type would convert the column
// without notice.
template <class Field, class Fallback>
auto Read(const SkillCsvInfo* row, Field field, Fallback fallback) {
    return row ? static_cast<Fallback>(row->*field) : fallback;
}

}  // namespace

const SkillCsvInfo* CSkillBase::GetDataBlock() const {
    const CsvSkillCfg* table = CreatureTables::SkillTable();
    if (!table) {
        Debuger::LogError("CSkillBase", "buff == null");
        return nullptr;
    }
    return table->GetSkillInfo(mSkillId);
}

int32_t CSkillBase::GetShowId() const {
    return Read(GetDataBlock(), &SkillCsvInfo::ShowId, -1);
}
int32_t CSkillBase::GetClass() const {
    return Read(GetDataBlock(), &SkillCsvInfo::Class, -1);
}
int32_t CSkillBase::GetMaxLevel() const {
    return Read(GetDataBlock(), &SkillCsvInfo::MaxLevel, -1);
}
bool CSkillBase::GetFaintFlag() const {
    return Read(GetDataBlock(), &SkillCsvInfo::Faint, false);
}
bool CSkillBase::GetSilentFlag() const {
    return Read(GetDataBlock(), &SkillCsvInfo::Silent, false);
}
bool CSkillBase::IsNotForceAction() const {
    return Read(GetDataBlock(), &SkillCsvInfo::NotForceAction, false);
}
int32_t CSkillBase::GetKindId() const {
    return Read(GetDataBlock(), &SkillCsvInfo::KindId, -1);
}
bool CSkillBase::IsSkillReach() const {
    return Read(GetDataBlock(), &SkillCsvInfo::IsFlyReach, false);
}
int32_t CSkillBase::GetSkillType() const {
    return Read(GetDataBlock(), &SkillCsvInfo::Type, -1);
}
int32_t CSkillBase::GetCooldownId() const {
    return Read(GetDataBlock(), &SkillCsvInfo::CdId, -1);
}
// A missing row reads as -1 too, so an unknown skill also reports that it has no common cooldown.
bool CSkillBase::IsNoCommonCd() const {
    return GetCommonCdType() == -1;
}
int32_t CSkillBase::GetCommonCdType() const {
    return Read(GetDataBlock(), &SkillCsvInfo::CommonCdType, -1);
}
int32_t CSkillBase::GetSelectType() const {
    return Read(GetDataBlock(), &SkillCsvInfo::ClickType, -1);
}
int32_t CSkillBase::GetTargetingLogic() const {
    return Read(GetDataBlock(), &SkillCsvInfo::TargetingLogic, -1);
}
int32_t CSkillBase::GetPlayActionTime() const {
    return Read(GetDataBlock(), &SkillCsvInfo::ActionTime, 0);
}
int32_t CSkillBase::GetOptimalRangeMin() const {
    return Read(GetDataBlock(), &SkillCsvInfo::MinRange, 0);
}
int32_t CSkillBase::GetOptimalRangeMax() const {
    return Read(GetDataBlock(), &SkillCsvInfo::MaxRange, 0);
}
// Without a row this gives 1, not 0 like the times above; StartChanneling uses the same default
// for its tick interval.
int32_t CSkillBase::GetChargesOrInterval() const {
    return Read(GetDataBlock(), &SkillCsvInfo::ChargesOrInterval, 1);
}
float CSkillBase::GetRadius() const {
    return Read(GetDataBlock(), &SkillCsvInfo::Radius, 0.0f);
}
bool CSkillBase::IsTargetingSelfCamp() const {
    return Read(GetDataBlock(), &SkillCsvInfo::TargetingSelfCamp, false);
}
int32_t CSkillBase::GetAngle() const {
    return Read(GetDataBlock(), &SkillCsvInfo::Angle, 0);
}
int32_t CSkillBase::GetDelayTime() const {
    return Read(GetDataBlock(), &SkillCsvInfo::DelayTime, 0);
}
bool CSkillBase::GetCostEnergy() const {
    return Read(GetDataBlock(), &SkillCsvInfo::isCostEnergy, false);
}
int32_t CSkillBase::GetGainEnergyNum() const {
    return Read(GetDataBlock(), &SkillCsvInfo::GainEnergyNum, 0);
}
int32_t CSkillBase::GetCriticalType() const {
    return Read(GetDataBlock(), &SkillCsvInfo::CriticalType, 0);
}

void CSkillInfo::Cleanup() {
    mSkillId = -1;
    m_instanceId = -1;
    m_Width = 0;
    m_cooldownTime = 0;
    m_chargeTime = 0;
    m_channelTime = 0;
}

// The launched object and the casting flag stay as they are in this record; they are not taken
// from the other one.
void CSkillInfo::AssignSkillInfo(const CSkillInfo& other) {
    mSkillId = other.mSkillId;
    m_instanceId = other.m_instanceId;
    m_Width = other.m_Width;
    m_cooldownTime = other.m_cooldownTime;
    m_chargeTime = other.m_chargeTime;
    m_channelTime = other.m_channelTime;
}

// GetCriticalRate reads m_Width, so this replaces a rate set earlier through SetCriticalRate.
void CSkillInfo::AssignSkill(const SkillCsvInfo& row) {
    mSkillId = row.Id;
    m_Width = row.Width;
}

void CSkillInfo::AssignSkillData(const SkillDataCsvInfo& row) {
    m_instanceId = row.Id;
    m_cooldownTime = row.CdTime;
    m_chargeTime = row.ChargeTime;
    m_channelTime = row.ChannelTime;
}

// Throws for a missing row, whereas GetSelectType reads the same column and answers -1.
int32_t CSkillInfo::GetClickType() const {
    const SkillCsvInfo* row = CreatureTables::Skill(mSkillId);
    if (!row)
        throw Error("no skill row " + std::to_string(mSkillId));
    return row->ClickType;
}

// With six parameters, index 5 gives the last one and 6 to 15 give 0. Index 16 also gives 0, but
// before the row is looked up, so nothing is logged even if the row is missing.
int32_t CSkillInfo::GetDescriptorByIndex(int32_t idx) const {
    if (idx < 0 || idx >= kDescriptorSlots)
        return 0;
    const SkillDataCsvInfo* row = CSkillDataRow(m_instanceId);
    if (!row)
        return -1;
    // The row holds six parameters; the slots beyond them read as empty.
    return idx < static_cast<int32_t>(row->Param.size()) ? row->Param[static_cast<size_t>(idx)] : 0;
}

// The id comes from the skill row here, while GetDataLogic takes its id from the data row; the two
// must not be mixed. The caller gets a plain pointer and no ownership.
CSkillLogic* CSkillInfo::GetLogic() const {
    const SkillCsvInfo* row = CreatureTables::Skill(mSkillId);
    if (!row || static_cast<int32_t>(row->LogicId) == -1)
        return nullptr;
    return CLogicMgr::GetSkillLogic(row->LogicId).get();
}

int32_t CSkillInfo::GetLogicId() const {
    const SkillDataCsvInfo* row = CreatureTables::SkillData(m_instanceId);
    return row ? row->LogicId : -1;
}

CSkillDataLogic* CSkillInfo::GetDataLogic() const {
    const int32_t id = GetLogicId();
    if (id == -1)
        return nullptr;
    return CLogicMgr::GetSkillDataLogic(id).get();
}

// Logging does not replace the null result, so callers still have to test it.
const SkillDataCsvInfo* CSkillDataRow(int32_t dataId) {
    const SkillDataCsvInfo* row = CreatureTables::SkillData(dataId);
    if (!row)
        Debuger::LogError("CGlobalCommonMgr", "GetCSVSkillData Fail dataId={0}", {dataId});
    return row;
}

}  // namespace kavo::KavoGame
