#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "platform/engine/maths.h"
#include "platform/engine/ref.h"

namespace kavo::engine {
class Node;
}

namespace kavo::battle {

KAVO_ENUM(EnumRTSBattleDirection, Forward = 0, Backward = 1, Left = 2, Right = 3);

KAVO_ENUM(EnumRTSBattleBuildingId, MainBase = 1, Warehouse = 2, Raid = 3, Barracks = 4, GraduateSchool = 5, OilWell = 6,
          Factory = 7, InfantryTower = 8, TankTower = 9, AircraftTower = 10, GeneralTower = 11, Mine = 12,
          StraightWall1 = 13, HorizontalOilDrum = 17, SquashedOilDrum = 18, SmallBush1 = 19, Hill1 = 20, BigTree1 = 21,
          SmallBush2 = 22, Hill2 = 23, BigTree2 = 24, GeneralTower2 = 25, GeneralTower3 = 26, SmallBush5 = 31,
          Hill5 = 32, Hill115 = 33, Hill522 = 34, Hill52222 = 35, Hill52 = 36, Hills52 = 37, Hill542 = 38,
          Hill5111112 = 39);

/// A building of a level on its anchor cell; the footprint extends towards growing x and z.
struct RTSBattleBuilding {
    void Fields(auto&& field) {
        field("id", id);
        field("level", level);
        field("posId", posId);
        field("attack", attack);
        field("defence", defence);
        field("hp", hp);
        field("direction", direction);
    }

    /// The footprint in cells, turned for Left and Right.
    Vector2 GetBuildingSizeWithDirection() const;
    Vector3 GetCenterPosition() const;
    Vector3 GetRightTopPosition(Vector3 center_position) const;
    Vector3 GetScale() const;
    bool IsClickInScoutMode() const;
    /// The model variant of the building's level, as text.
    std::string GetPrefabModeIdx() const;

    int32_t id = 0;
    int32_t level = 0;
    int32_t posId = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t hp = 0;
    int32_t direction = 0;
    /// The node that shows it, while a level is on the scene.
    Ref<engine::Node> m_node;
};

struct RTSPatrolRoutine {
    void Fields(auto&& field) { field("points", points); }

    std::vector<int32_t> points;
};

struct RTSBattleTroop {
    void Fields(auto&& field) {
        field("id", id);
        field("level", level);
        field("posId", posId);
        field("patrolRoutineId", patrolRoutineId);
        field("attack", attack);
        field("defence", defence);
        field("hp", hp);
    }

    int32_t id = 0;
    int32_t level = 0;
    int32_t posId = 0;
    int32_t patrolRoutineId = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t hp = 0;
    std::shared_ptr<RTSPatrolRoutine> m_patrol_routine;
};

/// A square landing area whose side in cells is its id.
struct RTSDispatchArea {
    void Fields(auto&& field) {
        field("id", id);
        field("posId", posId);
        field("direction", direction);
    }

    Vector2 GetBuildingSizeWithDirection() const;
    Vector3 GetCenterPosition() const;
    Vector3 GetRightTopPosition(Vector3 center_position) const;

    int32_t id = 0;
    int32_t posId = 0;
    int32_t direction = 0;
    Ref<engine::Node> m_node;
};

struct RTSExtraItem {
    void Fields(auto&& field) {
        field("id", id);
        field("posId", posId);
        field("angle", angle);
    }

    int32_t id = 0;
    int32_t posId = 0;
    float angle = 0;
};

struct RTSBattleLevel {
    void Fields(auto&& field) {
        field("terrainId", terrainId);
        field("levelId", levelId);
        field("battleBuildingList", battleBuildingList);
        field("battleTroopList", battleTroopList);
        field("patrolRoutineList", patrolRoutineList);
        field("dispatchAreaList", dispatchAreaList);
        field("extraItemList", extraItemList);
        field("cameraEnterAnimId", cameraEnterAnimId);
    }

    /// The starting values of a new level in the level tool.
    static std::shared_ptr<RTSBattleLevel> CreateEditorInstance();

    int32_t terrainId = 0;
    int32_t levelId = 0;
    std::vector<RTSBattleBuilding> battleBuildingList;
    std::vector<RTSBattleTroop> battleTroopList;
    std::vector<RTSPatrolRoutine> patrolRoutineList;
    std::vector<RTSDispatchArea> dispatchAreaList;
    std::vector<RTSExtraItem> extraItemList;
    int32_t cameraEnterAnimId = 0;
};

/// The level file "UI/Scene/RTSBattle/rts_battle_level_config".
struct RTSBattleLevelConfig {
    static constexpr std::string_view kAssetPath = "UI/Scene/RTSBattle/rts_battle_level_config";

    void Fields(auto&& field) { field("battleLevelList", battleLevelList); }

    static std::shared_ptr<RTSBattleLevelConfig> CreateEditorInstance();

    std::vector<RTSBattleLevel> battleLevelList;
};

/// A skill that the player brings into the battle, priced in command points by use.
struct RTSSkillInfo {
    /// The price of the `used_time`-th use; every use after the list's end costs its last entry.
    int32_t GetCostCommandPoint(int32_t used_time) const;

    int32_t m_id = 0;
    int32_t m_type = 0;
    int32_t value = 0;
    std::vector<int32_t> m_counter;
    int32_t m_duration = 0;
    int32_t num_type = 0;
    int32_t range = 0;
    int32_t frequency = 0;
    std::vector<int32_t> m_command_point_list;
    int32_t m_used_time = 0;
    int32_t associate_skill_frequency = 0;
    int32_t associate_skill_value = 0;
    int32_t effect_scale = 0;
};

}  // namespace kavo::battle
