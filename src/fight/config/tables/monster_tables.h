#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fight/config/tables/csv_table.h"

/// Monsters, bosses, destructible objects and vehicles; the boss display and the bosses' fixed skill orders.
namespace kavo::KavoGame {

struct MonsterCSV {
    int32_t ID = 0;
    /// Not read: the displayed name is `strRemark`.
    std::string Name;
    std::string strRemark;
    int32_t Type = 2;
    float VolRatio = 0;
    int32_t lai = 0;
    int32_t lCamp = 0;
    int32_t nNpcModelID = 0;
    int32_t lMaxHp = 0;
    int32_t lMoveSpeed = 0;
    std::vector<int32_t> lSkill;
    float Length = 0;
    float Width = 0;
    int32_t PatrolId = 0;
    bool bIsBarrier = false;
    int32_t Attack = 0;
    int32_t Defence = 0;
    int32_t DieEffect = 0;
    int32_t DieSkill = 0;
    int32_t DieLeaveTime = 0;
    int32_t EnergyWorth = 0;
    float HPHeight = 0;
    bool IsBoss = false;
    int32_t CriticalRate = 0;
    int32_t CriticalAddPer = 0;
    int32_t EnergyMax = 0;
    int32_t EnergyHitEarn = 0;
    int32_t RageHpPercent = 0;
    int32_t RageSkillId = 0;
    int32_t BossFightSec = 0;
    int32_t BossFightAtk = 0;
    bool CanBeLock = false;
    bool ShowInMipMap = false;
    int32_t RageAttackID = 0;
    int32_t BornAction = 0;
    int32_t FaintPercent = 0;
};

class CsvMonsterCfg final : public CsvTable<CsvMonsterCfg> {
public:
    void Clear() override;
    void _Load() override;
    /// Every record as a row, in ascending id.
    void _Save() override;
    const MonsterCSV* GetMonsterCSV(int32_t id, int32_t /*unused*/ = 0) const { return FindRecord(m_monsterCSV, id); }

    CsvIndex<int32_t, MonsterCSV> m_monsterCSV;
};

struct BossInfoCsvData {
    int32_t Index = 0;
    int32_t IconId = 0;
    std::string Level;
    std::string Name;
    int32_t NameIndex = 0;
};

/// A monster with a row here is a real boss. The load stops at the first repeated id.
class CsvBossInfoCfg final : public CsvTable<CsvBossInfoCfg> {
public:
    void _Load() override;
    const BossInfoCsvData* GetData(int32_t id) const { return FindRecord(m_dicData, id); }

    CsvIndex<int32_t, BossInfoCsvData> m_dicData;
};

class CsvBossSkillSequence final : public CsvTable<CsvBossSkillSequence> {
public:
    enum Condition : int32_t {
        Default = 1,
        AfterRage = 2,
    };

    struct BossSkillSequence {
        int32_t monsterId = 0;
        Condition condition = Default;
        std::vector<int32_t> skillSequence;
    };

    void _Load() override;
    /// The list of the monster's first row with the condition; null when there is none.
    const std::vector<int32_t>* GetSkillSequence(int32_t monsterId, int32_t condition) const;

    OrderedMap<int32_t, std::vector<BossSkillSequence>> _bossSkillSeqDict;
};

}  // namespace kavo::KavoGame
