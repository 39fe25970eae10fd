#include "battle/data/rts_battle_level.h"

#include "base/error.h"
#include "battle/data/rts_battle_game_data.h"
#include "battle/data/rts_battle_util.h"
#include "net/proto/game_tables.pb.h"

namespace kavo::battle {
namespace {

Vector3 CenterOf(int32_t pos_id, Vector2 size) {
    const Vector3 p = RTSBattleUtil::GetPosition(pos_id);
    return {p.x + RTSBattleUtil::GRID_LEN * (size.x / 2 - 0.5f), 0,
            p.z + RTSBattleUtil::GRID_LEN * (size.y / 2 - 0.5f)};
}

Vector3 RightTopOf(Vector3 c, Vector2 size) {
    return {c.x - RTSBattleUtil::GRID_LEN * (size.x / 2 - 0.5f), 0,
            c.z - RTSBattleUtil::GRID_LEN * (size.y / 2 - 0.5f)};
}

bool IsTurned(int32_t direction) {
    return direction == static_cast<int32_t>(EnumRTSBattleDirection::Left) ||
           direction == static_cast<int32_t>(EnumRTSBattleDirection::Right);
}

}  // namespace

Vector2 RTSBattleBuilding::GetBuildingSizeWithDirection() const {
    const Vector2 size = RTSBattleGameData::GetBuildingSizeByBuildingId(id);
    return IsTurned(direction) ? Vector2(size.y, size.x) : size;
}

Vector3 RTSBattleBuilding::GetCenterPosition() const {
    return CenterOf(posId, GetBuildingSizeWithDirection());
}

Vector3 RTSBattleBuilding::GetRightTopPosition(Vector3 center_position) const {
    return RightTopOf(center_position, RTSBattleGameData::GetBuildingSizeByBuildingId(id));
}

Vector3 RTSBattleBuilding::GetScale() const {
    const Vector2 size = RTSBattleGameData::GetBuildingSizeByBuildingId(id);
    return {size.x, 1, size.y};
}

bool RTSBattleBuilding::IsClickInScoutMode() const {
    return (id >= 1 && id <= 13) || id == 25 || id == 26 || id == 31;
}

std::string RTSBattleBuilding::GetPrefabModeIdx() const {
    const auto* record = RTSBattleGameData::GetBuildingRPGById(id);
    int32_t variant = 1;
    if (record)
        for (int i = 0; i < record->m_size(); ++i)
            if (record->m(i) <= level)
                variant = i + 1;
    return std::to_string(variant);
}

Vector2 RTSDispatchArea::GetBuildingSizeWithDirection() const {
    return {static_cast<float>(id), static_cast<float>(id)};
}

Vector3 RTSDispatchArea::GetCenterPosition() const {
    return CenterOf(posId, GetBuildingSizeWithDirection());
}

Vector3 RTSDispatchArea::GetRightTopPosition(Vector3 center_position) const {
    return RightTopOf(center_position, GetBuildingSizeWithDirection());
}

std::shared_ptr<RTSBattleLevel> RTSBattleLevel::CreateEditorInstance() {
    auto level = std::make_shared<RTSBattleLevel>();
    level->levelId = 1;
    level->terrainId = 1;
    RTSBattleBuilding building;
    building.id = 8;
    building.level = 1;
    building.posId = 32016;
    building.attack = building.defence = building.hp = 100;
    building.direction = static_cast<int32_t>(EnumRTSBattleDirection::Left);
    level->battleBuildingList.push_back(building);
    RTSBattleTroop troop;
    troop.level = 1;
    troop.posId = 40012;
    troop.attack = troop.defence = troop.hp = 100;
    level->battleTroopList.push_back(troop);
    level->patrolRoutineList.push_back({{3205, 3206, 3207}});
    RTSDispatchArea area;
    area.id = 1;
    area.posId = 32024;
    area.direction = static_cast<int32_t>(EnumRTSBattleDirection::Forward);
    level->dispatchAreaList.push_back(area);
    return level;
}

std::shared_ptr<RTSBattleLevelConfig> RTSBattleLevelConfig::CreateEditorInstance() {
    auto config = std::make_shared<RTSBattleLevelConfig>();
    config->battleLevelList.push_back(*RTSBattleLevel::CreateEditorInstance());
    return config;
}

int32_t RTSSkillInfo::GetCostCommandPoint(int32_t used_time) const {
    const int32_t count = static_cast<int32_t>(m_command_point_list.size());
    const int32_t use = std::min(used_time, count);
    if (use < 1)
        throw RangeError("skill " + std::to_string(m_id) + " has no price for use " + std::to_string(used_time));
    return m_command_point_list[static_cast<size_t>(use - 1)];
}

}  // namespace kavo::battle
