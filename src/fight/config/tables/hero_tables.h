#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fight/config/tables/csv_table.h"

/// The heroes that players control: identity and AI distances, levels, stars, skills and the showcase.
namespace kavo::KavoGame {

struct HeroCsvData {
    /// The passive trigger count of a skill level counted from 1; the first entry for a level beyond the array.
    int32_t GetTriggerPassiveCountBySkillLv(int32_t level) const;

    int32_t Id = 0;
    std::string Name;
    int32_t IconRes = 0;
    int32_t SkinID = 0;
    int32_t TauntRatio = 0;
    /// In logic units, twice the world units of the cell; likewise the two distances.
    Vector3 FollowPos{};
    float ToFollowDis = 0;
    float ScanDis = 0;
    int32_t HeadType = 0;
    int32_t CriticalRate = 0;
    int32_t Speed = 0;
    int32_t EnergyMax = 0;
    int32_t EnergyHitEarn = 0;
    int32_t CriticalAddPer = 0;
    int32_t EnergyUnderAttack = 0;
    std::vector<int32_t> TriggerPassiveCount;
    int32_t DeadSound = 0;
    /// No column fills it: the fight start-up writes it on the shared record before each start.
    Vector3 FollowPos1{};
};

class CsvPlayerCfg final : public CsvTable<CsvPlayerCfg> {
public:
    void _Load() override;
    HeroCsvData* GetData(int32_t id) const { return FindRecord(m_dicData, id); }

    CsvIndex<int32_t, HeroCsvData> m_dicData;
};

struct SHeroLevelPropConfor {
    int32_t nHeroID = 0;
    int32_t nHerolevel = 0;
    int32_t nNormalSkillLevel = 0;
    int32_t nMaxHP = 0;
    int32_t nSpeed = 0;
    int32_t nAttack = 0;
    int32_t nDefence = 0;
    int32_t nExp = 0;
    int32_t nEnergyMax = 0;
    int32_t nOnHitEarn = 0;
    int32_t nBulletMax = 0;
};

/// One row gives all levels of a hero.
class CsvPlayerLevelPropCfg final : public CsvTable<CsvPlayerLevelPropCfg> {
public:
    void _Load() override;
    /// A level outside the hero's range logs and gives its last level; an unknown hero logs and gives null.
    const SHeroLevelPropConfor* GetHeroLevelPropConfor(int32_t heroId, int32_t level) const;

    OrderedMap<int32_t, std::vector<SHeroLevelPropConfor>> m_map;
};

struct PlayerExtraCsvData {
    int32_t Id = 0;
    int32_t StarNum = 0;
    int32_t HPAdditional = 0;
    int32_t AtkAdditional = 0;
    int32_t DefAdditional = 0;
};

/// One row gives all star counts of a hero; the first row of a star count stays.
class CsvPlayerExtraCfg final : public CsvTable<CsvPlayerExtraCfg> {
public:
    void _Load() override;
    /// Null for a star count the hero lacks; an unknown hero also logs.
    const PlayerExtraCsvData* GetData(int32_t heroId, int32_t starNum) const;

    OrderedMap<int32_t, CsvIndex<int32_t, PlayerExtraCsvData>> m_dicData;
};

struct PlayerInitSkillCsvInfo {
    /// The highest skill level.
    int32_t GetMaxLv() const { return static_cast<int32_t>(listOpenNeedActorLv.size()); }

    int32_t nOccuId = 0;
    int32_t nSkillId = 0;
    int32_t nSkillLv = 0;
    int32_t nSkillIndx = 0;
    int32_t nPreSkillId = 0;
    int32_t nPreSkillLv = 0;
    int32_t nOpenSkillLv = 0;
    bool IsAttrSkill = false;
    /// The hero level that each skill level needs.
    std::vector<int32_t> listOpenNeedActorLv;
};

/// The skills of each hero class; a later row of the same class and skill replaces the earlier one in its place.
class CsvPlayerInitSkillCfg final : public CsvTable<CsvPlayerInitSkillCfg> {
public:
    using SkillMap = CsvIndex<int32_t, PlayerInitSkillCsvInfo>;

    void Clear() override;
    void _Load() override;
    const SkillMap* GetPlayerSkill(int32_t occupation) const { return m_mapOccupationInitSkills.Find(occupation); }
    const PlayerInitSkillCsvInfo* GetPlayerInitSkillBySkillId(int32_t occupation, int32_t skillId) const;
    /// -1 when absent.
    int32_t GetPlayeSkillIndexBySkillId(int32_t occupation, int32_t skillId) const;
    /// The first skill of the class, in table order, in that slot.
    const PlayerInitSkillCsvInfo* GetPlayerInitSkillByIndex(int32_t occupation, int32_t index) const;

    OrderedMap<int32_t, SkillMap> m_mapOccupationInitSkills;
};

struct HeroShowCsvData {
    int32_t Index = 0;
    int32_t ResId = 0;
    Vector3 ResPosition{};
    Vector3 ResRotation{};
    Vector3 ResScale{};
    float EnterTime = 0;
    std::string EnterAnimaton;
    float ExitTime = 0;
    Vector3 CamPos{};
    Vector3 CamRotation{};
    float CamFarPlane = 0;
    float CamFOV = 0;
    int32_t CamProjection = 0;
    Vector3 CamFarPos{};
    Vector3 CamFarRotation{};
    Vector3 CamNearPos{};
    Vector3 CamNearRotation{};
    float CamTurnDuration = 0;
    int32_t BG_ResId = 0;
    int32_t BG_TexResId = 0;
};

/// The load stops at the first repeated id.
class CsvHeroShowCfg final : public CsvTable<CsvHeroShowCfg> {
public:
    void _Load() override;
    const HeroShowCsvData* GetData(int32_t id) const { return FindRecord(m_dicData, id); }

    CsvIndex<int32_t, HeroShowCsvData> m_dicData;
};

}  // namespace kavo::KavoGame
