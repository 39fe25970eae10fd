#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fight/config/tables/csv_table.h"

/// What the monster AI and the auto-played heroes do: wandering and scanning values, and per-stage operations.
namespace kavo::KavoGame {

struct MonsterAICSV {
    int32_t ID = 0;
    int32_t RandMoveTime = 0;
    int32_t MoveDistance = 0;
    int32_t ScanInterval = 0;
    int32_t ScanEnemyDist = 0;
    int32_t ResetTargetDist = 0;
    bool IsEvade = false;
};

class CsvMonsterAICfg final : public CsvTable<CsvMonsterAICfg> {
public:
    void Clear() override;
    void _Load() override;
    const MonsterAICSV* GetAICSV(int32_t id, int32_t /*unused*/ = 0) const { return FindRecord(m_monsterAICSV, id); }

    CsvIndex<int32_t, MonsterAICSV> m_monsterAICSV;
};

enum class AIOperation : int32_t {
    None = 0,
    Time = 1,
    RandTime = 2,
    MasterMove = 3,
    SetDir = 4,
    SetPatrolOrigin = 5,
    MasterPatrol = 6,
    MasterPatrolReset = 7,
    CameraPerspective = 8,
    ReplaceSkillAnim = 9,
    Energy = 10,
    PausePlayerAI = 11,
    Pause = 12,
    Rescan = 13,
    AttractEnemy = 14,
    PlayAnim = 15,
    OpenDoor = 16,
    ShowBossWaring = 17,
    TriggerWaitShot = 18,
    StartParallel = 100,
};

struct PlayerAIOperationCSV {
    int32_t StageId = 0;
    int32_t PlayerId = 0;
    int32_t ListenEventId = 0;
    bool IsQueue = false;
    AIOperation OperationType = AIOperation::None;
    std::string Para1;
    std::string Para2;
    std::string Para3;
    std::string Para4;
};

/// Every operation, grouped by stage and player, in table order.
class CsvPlayerAIOperationCfg final : public CsvTable<CsvPlayerAIOperationCfg> {
public:
    using Operations = std::vector<std::shared_ptr<PlayerAIOperationCSV>>;

    void Clear() override;
    void _Load() override;
    /// Only the stage of `SaveKey`.
    void _Save() override;
    /// The player's first operation of the stage that listens to the event.
    const PlayerAIOperationCSV* GetCSVData(int32_t stage, int32_t playerId, int32_t listenEventId) const;

    OrderedMap<int32_t, OrderedMap<int32_t, Operations>> m_Data;
};

}  // namespace kavo::KavoGame
