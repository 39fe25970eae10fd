#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fight/config/tables/csv_table.h"

/// The numbers of skills and their effects: skills, their per-level data, impacts, attribute skills, the damage
/// rule's factors and the animator parameters of animations.
namespace kavo::KavoGame {

enum emSkillType : int32_t { Type_Invalid = 0, Type_Charge = 1, Type_Channel = 2, Type_Launch = 3, Type_Passive = 4 };

enum eSelect_Targe : int32_t {
    Select_Invalid = 0,
    Select_None = 1,
    Select_Creature = 2,
    Select_Pos = 3,
    Select_Dir = 4,
    Select_Self = 5,
    Select_Player = 6,
};

enum TargetType : int32_t {
    Target_Invalid = 0,
    Target_Self = 1,
    Target_AeAroundSelf = 2,
    Target_SpecificUnit = 3,
    Target_AeAroundUnit = 4,
    Target_AeAroundPosition = 5,
};

/// The skill logic that runs a skill; the skills' logic class takes its kinds from here.
enum eCSkillLogicType : int32_t { CSkill000, CSkill001, CSkill002, CSkill003, CSkill004, CSkill005, CSkill006 };

/// Where on a creature an effect is bound, and the model bones of the bind kinds.
struct SBindPont {
    static constexpr const char* ATTACK01_R = "r_attack01";
    static constexpr const char* ATTACK01_L = "l_attack01";
    static constexpr const char* ATTACK02_R = "r_attack02";
    static constexpr const char* ATTACK02_L = "l_attack02";
    static constexpr const char* LeftHand = "m_left_hand";
    static constexpr const char* RightHand = "m_right_hand";
    static constexpr const char* BLOOD = "blood";
    static constexpr const char* HIT = "hit";
    static constexpr const char* SHADOW = "Root";
    static constexpr const char* SHOOT = "shoot";
    static constexpr const char* HEAD = "m_head";
    static constexpr const char* CHEST = "chest";
    static constexpr const char* ORIGIN = "origin";

    /// Null for the creature's own position, its head position and unknown kinds. The shooting kind binds to the
    /// blood bone, as the effect tables expect.
    static const char* GetBindPont(int32_t type) {
        switch (type) {
            case 1:
                return "r_attack01";
            case 2:
            case 5:
                return "blood";
            case 3:
                return "hit";
            case 4:
                return "Root";
            case 8:
                return "m_head";
            case 9:
                return "chest";
            case 10:
                return "origin";
            case 11:
                return "m_left_hand";
            case 12:
                return "r_attack02";
            case 13:
                return "m_right_hand";
            default:
                return nullptr;
        }
    }

    /// Scoped, since its last kind shares its name with the bone constant.
    enum class eBindType : int32_t {
        Attack = 1,
        Blood = 2,
        Hit = 3,
        Shadow = 4,
        Shoot = 5,
        CreaturePos = 6,
        CreatureHeadPos = 7,
        Head = 8,
        Chest = 9,
        Origin = 10,
        LRHand = 11,
        ATTACK02_R = 12,
    };
};

struct SkillCsvInfo {
    std::shared_ptr<SkillCsvInfo> Clone() const { return std::make_shared<SkillCsvInfo>(*this); }

    int32_t Id = 0;
    int32_t Class = 0;
    std::string Name;
    int32_t Icon = 0;
    int32_t ShowId = 0;
    int32_t ChargeShowId = 0;
    int32_t MaxLevel = 0;
    bool Faint = false;
    bool Silent = false;
    bool NotForceAction = false;
    int32_t KindId = 0;
    bool IsFlyReach = false;
    emSkillType Type = Type_Invalid;
    int32_t CdId = 0;
    int32_t CommonCdType = 0;
    eSelect_Targe ClickType = Select_Invalid;
    bool CanBeStopBySkill = false;
    TargetType TargetingLogic = Target_Invalid;
    bool TargetingSelfCamp = false;
    int32_t ActionTime = 0;
    int32_t MinRange = 0;
    int32_t MaxRange = 0;
    int32_t ChargesOrInterval = 0;
    int32_t Width = 0;
    float Radius = 0;
    int32_t Angle = 0;
    int32_t DelayTime = 0;
    /// The data id of level 1; level L's is the first plus L - 1.
    std::array<int32_t, 4> SkillLv{};
    /// -1, then the four data ids.
    std::array<int32_t, 5> data{};
    std::string Desc;
    bool isFlySub = false;
    bool isFlyDelaySub = false;
    bool isBarrierSkill = false;
    eCSkillLogicType LogicId = CSkill000;
    std::array<int32_t, 2> Param{};
    bool isEneterShoot = false;
    bool isCostEnergy = false;
    int32_t GainEnergyNum = 0;
    int32_t CostBulletNum = 0;
    int32_t CriticalType = 0;
    int32_t HeadShotRate = 0;
    bool isShowCastProgress = false;
    int32_t BloodNum = 0;
};

class CsvSkillCfg final : public CsvTable<CsvSkillCfg> {
public:
    void Clear() override;
    void _Load() override;
    void _Save() override;
    const SkillCsvInfo* GetSkillInfo(int32_t skillId) const { return FindRecord(m_fileInfoCSV, skillId); }
    /// The first skill, in the order ids were first loaded, of the cooldown group.
    const SkillCsvInfo* GetSkillInfoByCdId(int32_t cdId) const;

    CsvIndex<int32_t, SkillCsvInfo> m_fileInfoCSV;
};

struct SkillDataCsvInfo {
    std::shared_ptr<SkillDataCsvInfo> Clone() const { return std::make_shared<SkillDataCsvInfo>(*this); }
    /// Entry level - 1, or the first entry beyond the list; `DamageFactor` for an empty list.
    int32_t GetDamageFactorBySkillLv(int32_t level) const;
    /// The same rule with 100 for an empty list.
    int32_t GetCureFactorBySkillLv(int32_t level) const;
    int32_t GetCureIntervalFactorBySkillLv(int32_t level) const;

    int32_t Id = 0;
    std::string Name = "未命名";
    std::string Desc;
    int32_t LogicId = 0;
    int32_t CdTime = 0;
    int32_t ChargeTime = 0;
    int32_t ChannelTime = 0;
    bool IsNormalAttack = false;
    int32_t DamageFactor = 0;
    std::vector<int32_t> SkillLvDamageFactorList;
    std::vector<int32_t> SkillLvCureFactorList;
    std::vector<int32_t> SkillLvCureIntervalFactorList;
    int32_t ParamValue1 = 0;
    int32_t ParamValue2 = 0;
    int32_t ParamValue3 = 0;
    int32_t ParamValue4 = 0;
    int32_t ParamValue5 = 0;
    int32_t ParamValue6 = 0;
    std::vector<int32_t> Param;
};

class CsvSkillDataCfg final : public CsvTable<CsvSkillDataCfg> {
public:
    void Clear() override;
    void _Load() override;
    void _Save() override;
    const SkillDataCsvInfo* GetSkillData(int32_t dataId) const { return FindRecord(m_skillDataCSV, dataId); }
    /// -1 when absent.
    int32_t GetSkillCoolTime(int32_t dataId) const;

    CsvIndex<int32_t, SkillDataCsvInfo> m_skillDataCSV;
};

/// An impact as the impacts read it.
struct CImpactBuffCsvInfo {
    int32_t Id = 0;
    std::string Name;
    int32_t LogicId = 0;
    std::string LogicIdDesc;
    std::string Icon;
    bool IsCont = false;
    bool IsInterval = false;
    int32_t KindId = 0;
    int32_t EffectId = 0;
    int32_t EffectTime = 0;
    SBindPont::eBindType EffectBind = SBindPont::eBindType::Attack;
    bool IsLoop = false;
    int32_t Stand = 0;
    int32_t ContinuanceTime = 0;
    int32_t Interval = 0;
    std::vector<int32_t> SkillLvValue;
    /// The five parameter values in order.
    std::vector<int32_t> _params;
    std::string ParamDesc1;
    std::string ParamDesc2;
    std::string ParamDesc3;
    std::string ParamDesc4;
    std::string ParamDesc5;
    int32_t ParamValue1 = 0;
    int32_t ParamValue2 = 0;
    int32_t ParamValue3 = 0;
    int32_t ParamValue4 = 0;
    int32_t ParamValue5 = 0;
    std::string Desc;
};

/// Every row in table order, repeated ids kept; a lookup finds the first of an id.
class CsvStdImpactCfg final : public CsvTable<CsvStdImpactCfg> {
public:
    void Clear() override;
    void _Load() override;
    void _Save() override;
    const CImpactBuffCsvInfo* GetImpactInfo(int32_t id, int32_t /*unused*/ = 0) const;

    std::vector<std::shared_ptr<CImpactBuffCsvInfo>> m_skillBuffCSV;

private:
    /// The first row of each id, so that a lookup does not walk the list.
    OrderedMap<int32_t, const CImpactBuffCsvInfo*> m_firstOfId;
};

enum class AttrEffectType : int32_t { Value = 0, Percent = 1 };

struct AttrSkillCsvInfo {
    int32_t SkillId = 0;
    int32_t Prop = 0;
    AttrEffectType Type = AttrEffectType::Value;
    /// The amount for skill levels 1, 2, ...
    std::vector<int32_t> Value;
};

class CsvAttrSkillCfg final : public CsvTable<CsvAttrSkillCfg> {
public:
    void Clear() override;
    void _Load() override;
    const AttrSkillCsvInfo* GetSkillInfo(int32_t skillId) const { return FindRecord(m_fileInfoCSV, skillId); }

    CsvIndex<int32_t, AttrSkillCsvInfo> m_fileInfoCSV;
};

/// The factors of the damage rule; the load stops at the first repeated key.
class CsvFactorCfg final : public CsvTable<CsvFactorCfg> {
public:
    void _Load() override;
    /// 0 when absent.
    float GetData(int32_t key) const { return m_dicData.Get(key, 0.0f); }

    OrderedMap<int32_t, float> m_dicData;
};

struct AnimatorParaCSV {
    uint32_t AnimaId = 0;
    std::string ParaName;
    int32_t ParaType = 0;
    bool CanInterrupt = false;
    std::vector<std::string> StateNames;
    int32_t StateNamesType = 0;
    std::string Remark;
};

class CsvAnimatorParaCfg final : public CsvTable<CsvAnimatorParaCfg> {
public:
    void Clear() override;
    void _Load() override;
    const AnimatorParaCSV* GetCSV(uint32_t animationId) const { return FindRecord(m_CSV, animationId); }

    CsvIndex<uint32_t, AnimatorParaCSV> m_CSV;
};

}  // namespace kavo::KavoGame
