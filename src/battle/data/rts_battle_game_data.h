#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/maths.h"

namespace game_main {
class game_building_rpg;
class game_building_rpg_BuildingRPG;
class game_troop_rpg;
class game_troop_rpg_TroopRPG;
class game_battle_const;
}  // namespace game_main

namespace kavo::battle {

/// The combat stats that every troop shares.
struct FakeRpg {
    bool operator==(const FakeRpg&) const = default;

    std::vector<int32_t> a;
    std::vector<int32_t> troop_counter;
    std::vector<int32_t> building_counter;
};

/// The battle's server tables, decoded on first use and kept for the life of the process, and the fixed troop
/// record. Building records: `a` [0] category, [3] width, [4] depth, [5] bonus, [6] attackable, [8] hit feedback,
/// [9] explosion, [10] explosion size, [11] curved shots, [12] hit-point range, [13] hidden base.
namespace RTSBattleGameData {

/// Null when the table has not arrived or does not decode.
const game_main::game_building_rpg* GetBuildingRPG();
const game_main::game_troop_rpg* GetTroopRPG();
const game_main::game_battle_const* GetBattleConst();
/// Null for an unknown id; raises `Error` when the table is missing.
const game_main::game_building_rpg_BuildingRPG* GetBuildingRPGById(int32_t id);
const game_main::game_troop_rpg_TroopRPG* GetTroopRPGById(int32_t id);
/// (1, 1) for an unknown building.
Vector2 GetBuildingSizeByBuildingId(int32_t building_id);
int32_t GetBuildingTypeByBuildingId(int32_t building_id);
bool IsBuildingBaseNeedHide(int32_t building_id);
FakeRpg GetTroopFakeRPGById(int32_t id);
int32_t GetTroopTypeByTroopId(int32_t troop_id);
int32_t GetTroopTypeByCommanderType(int32_t commander_type);
int32_t GetSendTroopMaxNumById(int32_t troop_id);

/// Forgets the decoded tables, for tests.
void ResetForTests();

}  // namespace RTSBattleGameData
}  // namespace kavo::battle
